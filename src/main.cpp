#include "app/appearance.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpAppearance();

    DriveMap drives = DriveMap::forThisSystem();
    SystemClock clock;
    SystemRandom random;
    ImmediateProgramEnd end;
    Program program(drives, clock, random, end);
    program.start();
    return QApplication::exec();
}
