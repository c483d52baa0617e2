#include "shell/drivechange.h"

#include "shell/drivelist.h"
#include "shell/folderlist.h"

namespace {

bool backToDriveC(DriveList& drive, FolderList& folders) {
    // Setting c: while the list shows it runs nothing, so the recovery cannot loop.
    if (!drive.setDrive(QStringLiteral("c:"))) return false;
    return folders.setPath(drive.drive() + QLatin1Char('\\'));
}

}  // namespace

void showPickedDrive(DriveList& drive, FolderList& folders) {
    if (!folders.setPath(drive.drive()) && !backToDriveC(drive, folders)) return;
    if (drive.drive() == QLatin1String("c:")) {
        if (!folders.setPath(drive.drive() + QLatin1Char('\\'))) backToDriveC(drive, folders);
    }
}
