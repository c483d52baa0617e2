// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/runprogram.h"

#include "access/lineeditaccessible.h"
#include "access/screenfit.h"
#include "app/appearance.h"
#include "app/program.h"
#include "files/atomicwrite.h"
#include "files/nativenames.h"
#include "platform/language.h"
#include "shell/dialogprompt.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <optional>

namespace velmora {

int runProgram(int argc, char* argv[], const std::function<void(Program&)>& started) {
    // Under a file-size limit a write that passes it fails with an error, which the program
    // reports and offers to retry, instead of ending the program with everything typed lost.
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    // Before any window, the dialogs and their boxes included: see each of the two.
    installLineEditAccessible();
    installScreenFit();
    loadDesktopLanguage();
    setUpAppearance();

    std::optional<DriveMap> found = DriveMap::forThisSystem();
    if (!found) {
        // Without a home folder there is no "c:" for the data tree; the file system's root
        // must not stand in for it.
        const QString why = QCoreApplication::translate("Program", "Velmora cannot start: %1.")
                                .arg(noHomeFolderText());
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        installWindowIcon();
        QMessageBox::critical(nullptr, QStringLiteral("Velmora"), why);
        return 1;
    }
    DriveMap& drives = *found;
    SystemClock clock;
    SystemRandom random;
    ImmediateProgramEnd end;
    DialogPrompt prompt;
    Program program(drives, clock, random, end, prompt);
    program.start();
    if (started) started(program);
    return QApplication::exec();
}

}  // namespace velmora
