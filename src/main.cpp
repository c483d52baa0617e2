#include "app/program.h"
#include "shell/fonts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    installFontSubstitutes();

    DriveMap drives = DriveMap::forThisSystem();
    SystemClock clock;
    SystemRandom random;
    ImmediateProgramEnd end;
    Program program(drives, clock, random, end);
    program.start();
    return QApplication::exec();
}
