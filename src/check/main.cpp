// velmora-check: tells authors what Velmora makes of their test files.
#include "check/checkcommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCheckCommand(QCoreApplication::arguments().mid(1), out, err);
}
