/*
 * Lets the student pick a test file through three linked lists: the picked drive leads to its
 * folders, the picked folder to its .csv files, and a click on a file starts the load. The
 * constructor lays out the lists and wires their events, while Form_Load sets the starting folder.
 * A click hides the window only for a file that isTestFile accepts.
 */
#include "taking/testfilechooser.h"

#include "shell/drivechange.h"
#include "shell/layout.h"
#include "storage/datafolders.h"
#include "storage/testfile.h"

LoadTestFile::LoadTestFile(DriveMap& drives, std::function<void()> loader)
    : Drive1(drives),
      Dir1(drives),
      File1(drives),
      drives_(drives),
      loader_(std::move(loader)),
      form_(std::make_unique<FormWindow>(QStringLiteral("Load Test File"), 3735, 5940,
                                         TitleButtons::Close)) {
    // clang-format off
    applyLayout(form_->client(), {
        // control frame    left top   width height caption                         font             look
        {&Drive1,  nullptr, 0,   0,    3735, 315,  nullptr,                        {},              ButtonFaceBack},
        {&Dir1,    nullptr, 0,   360,  3735, 2340, nullptr,                        {},              ButtonFaceBack},
        {&Label1,  nullptr, 0,   2760, 3735, 375,  "Test File Listings (*.csv)",   msSans(12, true), Centred},
        {&File1,   nullptr, 0,   3120, 3735, 2820, nullptr,                        {},              ButtonFaceBack},
    });
    // clang-format on
    form_->closeOnEscape();
    File1.setPattern(QStringLiteral("*.csv"));
    // Qt links the tab order pair by pair, so the second call must start from the widget the first
    // one ended on.
    QWidget::setTabOrder(Drive1.widget(), Dir1.widget());
    QWidget::setTabOrder(Dir1.widget(), File1.widget());
    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    File1.Click = [this] { File1_Click(); };
}

void LoadTestFile::Form_Load() {
    if (!Dir1.setPath(QString::fromLatin1(TestsFolder))) {
        // The tests folder cannot be shown (a file may stand in its place): start at c:\.
        (void)Dir1.setPath(QStringLiteral("c:\\"));
    }
    Dir1.setEnabled(true);
    // Read back from Dir1, so the file list follows whichever folder was really opened.
    testlocation = Dir1.path() + QLatin1Char('\\');
    File1.setEnabled(true);
    (void)File1.setPath(testlocation);
}

void LoadTestFile::Dir1_Change() {
    (void)File1.setPath(Dir1.path());
}

void LoadTestFile::Drive1_Change() {
    showPickedDrive(Drive1, Dir1);
}

void LoadTestFile::File1_Click() {
    const QString path = File1.path() + QLatin1Char('\\') + File1.fileName();
    if (isTestFile(drives_, path)) {
        form_->setEnabled(false);
        form_->setShown(false);
    }
    // Called for refused files too, with the window still open; it gets no arguments, so the
    // callee has to look up the picked file itself.
    if (loader_) loader_();
}
