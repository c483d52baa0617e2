#pragma once

class DriveList;
class FolderList;

// What a drive list's Change does in the windows that pick files: the folder list goes to the
// drive's current folder, and for drive c: to its root. When a step fails (a drive that is not
// ready), the drive list goes back to c: (which runs its Change again, nested) and the folder
// list to "c:\", and the next step follows. When even c: cannot be read, the lists stay where
// they are.
void showPickedDrive(DriveList& drive, FolderList& folders);
