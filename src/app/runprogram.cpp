// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/runprogram.h"

#include "app/appearance.h"
#include "app/program.h"

#include <QApplication>

int runProgram(int argc, char* argv[], const std::function<void(Program&)>& started) {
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
