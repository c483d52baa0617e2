// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/runprogram.h"

#include "app/appearance.h"
#include "app/program.h"
#include "storage/atomicwrite.h"

#include <QApplication>

namespace velmora {

int runProgram(int argc, char* argv[], const std::function<void(Program&)>& started) {
    // Under a file-size limit a write that passes it fails with an error, which the program
    // reports and offers to retry, instead of ending the program with everything typed lost.
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    setUpAppearance();

    DriveMap drives = DriveMap::forThisSystem();
    SystemClock clock;
    SystemRandom random;
    ImmediateProgramEnd end;
    Program program(drives, clock, random, end);
    program.start();
    if (started) started(program);
    return QApplication::exec();
}

}  // namespace velmora
