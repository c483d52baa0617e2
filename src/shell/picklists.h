// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace velmora {

class DriveList;
class FileList;
class FolderList;

// The drive, folder and file lists of a window that picks test files, wired once for the test
// file chooser and the combine-tests window. The file list shows "*.csv" files; the folder
// list's Change shows its folder in the file list; the drive list's Change moves the folder
// list to the drive's current folder, and for drive c: to its root. When a step fails (a drive
// that is not ready), the drive list goes back to c: (which runs its Change again, nested) and
// the folder list to "c:\", and the next step follows; when even c: cannot be read, the lists
// stay where they are. The file list's Click stays the window's own.
void wirePickLists(DriveList& drive, FolderList& folders, FileList& files);

// Shows `folder` in the folder list, or "c:\" when it cannot be shown (a file may stand in its
// place).
void showFolderOrRoot(FolderList& folders, const QString& folder);

}  // namespace velmora
