// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/drivelist.h"
#include "shell/filelist.h"
#include "shell/folderlist.h"
#include "shell/formwindow.h"
#include "shell/label.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

namespace velmora {

// The test file chooser: a drive, a folder and a "*.csv" file list, wired as wirePickLists
// gives them. A click on a file peeks at
// its first record, hides the chooser when the file is a test, and in every case hands the
// pick to the main window's loader, which reads Dir1's Path and File1's FileName.
class LoadTestFile {
    Q_DECLARE_TR_FUNCTIONS(LoadTestFile)

public:
    LoadTestFile(DriveMap& drives, std::function<void()> loader);
    FormWindow& form() { return *form_; }

    void Form_Load();
    void File1_Click();

    DriveList Drive1;
    FolderList Dir1;
    Label Label1;  // "Test File Listings (*.csv)", above File1
    FileList File1;
    QString testlocation;

private:
    DriveMap& drives_;
    std::function<void()> loader_;
    std::unique_ptr<FormWindow> form_;
};

}  // namespace velmora
