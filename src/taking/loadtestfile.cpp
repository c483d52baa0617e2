// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/loadtestfile.h"

#include "files/datafolders.h"
#include "shell/layout.h"
#include "shell/picklists.h"
#include "testfile/testfile.h"

namespace velmora {

// The drive map is kept by reference and must outlive the chooser. The loader may be empty;
// File1_Click checks before calling it.
LoadTestFile::LoadTestFile(DriveMap& drives, std::function<void()> loader)
    : Drive1(drives),
      Dir1(drives),
      File1(drives),
      drives_(drives),
      loader_(std::move(loader)),
      form_(std::make_unique<FormWindow>(tr("Load Test File"), 3735, 5940, TitleButtons::Close)) {
    // clang-format off
    applyLayout(form_->client(), "LoadTestFile", {
        // control frame    left top   width height caption                         font             look
        {&Drive1,  nullptr, 0,   0,    3735, 315,  nullptr,                        {},              ButtonFaceBack},
        {&Dir1,    nullptr, 0,   360,  3735, 2340, nullptr,                        {},              ButtonFaceBack},
        {&Label1,  nullptr, 0,   2760, 3735, 375,  QT_TRANSLATE_NOOP("LoadTestFile", "Test File Listings (*.csv)"), msSans(12, true), Centred},
        {&File1,   nullptr, 0,   3120, 3735, 2820, nullptr,                        {},              ButtonFaceBack},
    });
    // clang-format on
    form_->closeOnEscape();
    wirePickLists(Drive1, Dir1, File1);
    QWidget::setTabOrder(Drive1.widget(), Dir1.widget());
    QWidget::setTabOrder(Dir1.widget(), File1.widget());
    File1.Click = [this] { File1_Click(); };
}

void LoadTestFile::Form_Load() {
    showFolderOrRoot(Dir1, QString::fromLatin1(TestsFolder));
    Dir1.setEnabled(true);
    // Taken from Dir1 rather than from TestsFolder, so the file list follows the folder really
    // shown when the root had to stand in.
    testlocation = Dir1.path() + QLatin1Char('\\');
    File1.setEnabled(true);
    (void)File1.setPath(testlocation);
}

// Runs on every pick, test or not.
void LoadTestFile::File1_Click() {
    const QString path = File1.path() + QLatin1Char('\\') + File1.fileName();
    if (isTestFile(drives_, path)) {
        // The window is hidden, not destroyed, and stays disabled; mnuOpenTestItem_Click shows and
        // enables this same one again.
        form_->setEnabled(false);
        form_->setShown(false);
    }
    // Called last, when the chooser has already been hidden for a test; the loader reads the pick
    // from Dir1 and File1, which keep their values.
    if (loader_) loader_();
}

}  // namespace velmora
