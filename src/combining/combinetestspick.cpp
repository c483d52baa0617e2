// SPDX-License-Identifier: GPL-3.0-or-later
// Picking test files: the drive, folder and file lists of the combine-tests window.
#include "combining/combinetests.h"

#include "platform/language.h"
#include "testfile/testfile.h"

namespace velmora {

void CombineTests::File1_Click() {
    // The backslash is added even after a drive root; the path texts join doubled ones.
    const QString path = File1.path() + QLatin1Char('\\') + File1.fileName();
    if (!isTestFile(drives_, path)) return;
    TestsAdded.setItem(FileCount, path);
    FileCount = FileCount + 1;
    announcer_.say(withShownDigits(tr("%1 added: %n test(s) in the list", nullptr, int(FileCount)))
                       .arg(File1.fileName()));
}

}  // namespace velmora
