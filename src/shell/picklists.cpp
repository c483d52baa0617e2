// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/picklists.h"

#include "shell/drivelist.h"
#include "shell/filelist.h"
#include "shell/folderlist.h"

namespace velmora {

namespace {

// Links a drive, a folder and a file list so that a change in one moves the next, falling back to
// drive c: when a folder cannot be shown. Control passes from the drive list's Change to the
// folder list, and from the folder list's Change to the file list.
bool backToDriveC(DriveList& drive, FolderList& folders) {
    // Setting c: while the list shows it runs nothing, so the recovery cannot loop.
    if (!drive.setDrive(QStringLiteral("c:"))) return false;
    return folders.setPath(drive.drive() + QLatin1Char('\\'));
}

void showPickedDrive(DriveList& drive, FolderList& folders) {
    // After a successful fallback the drive is c:, so the root step below still follows.
    if (!folders.setPath(drive.drive()) && !backToDriveC(drive, folders)) return;
    if (drive.drive() == QLatin1String("c:")) {
        if (!folders.setPath(drive.drive() + QLatin1Char('\\'))) backToDriveC(drive, folders);
    }
}

}  // namespace

void wirePickLists(DriveList& drive, FolderList& folders, FileList& files) {
    files.setPattern(QStringLiteral("*.csv"));
    // The handlers hold references, so the lists they name must live as long as the handlers can
    // run.
    drive.Change = [&drive, &folders] { showPickedDrive(drive, folders); };
    folders.Change = [&folders, &files] { (void)files.setPath(folders.path()); };
}

void showFolderOrRoot(FolderList& folders, const QString& folder) {
    if (!folders.setPath(folder)) (void)folders.setPath(QStringLiteral("c:\\"));
}

}  // namespace velmora
