// Picking test files: the drive, folder and file lists of the combine-tests window.
#include "combining/combinetests.h"

#include "storage/testfile.h"

void CombineTests::Dir1_Change() {
    (void)File1.setPath(Dir1.path());
}

void CombineTests::Drive1_Change() {
    if (!Dir1.setPath(Drive1.drive()) && !recoverDrive()) return;
    // Drive c: opens at its root rather than at its current folder.
    if (Drive1.drive() == QLatin1String("c:")) {
        if (!Dir1.setPath(Drive1.drive() + QLatin1Char('\\'))) recoverDrive();
    }
}

bool CombineTests::recoverDrive() {
    // Setting the drive to c: runs the drive change again, nested, when the list was on
    // another drive; on c: itself it runs nothing, so the recovery cannot loop.
    if (!Drive1.setDrive(QStringLiteral("c:"))) return false;
    return Dir1.setPath(Drive1.drive() + QLatin1Char('\\'));
}

void CombineTests::File1_Click() {
    // The backslash is added even after a drive root; the path texts join doubled ones.
    const QString path = File1.path() + QLatin1Char('\\') + File1.fileName();
    if (!isTestFile(drives_, path)) return;
    TestsAdded.setItem(FileCount, path);
    FileCount = FileCount + 1;
}
