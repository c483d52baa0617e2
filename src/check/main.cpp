// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-check: tells authors what Velmora makes of their test files.
#include "check/checkcommand.h"
#include "terminal/standardoutput.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace velmora;

int main(int argc, char** argv) {
    return runWithCheckedOutput(
        "velmora-check", CheckUsageOrReadError, [&](QTextStream& out, QTextStream& err) {
            QCoreApplication app(argc, argv);
            return runCheckCommand(QCoreApplication::arguments().mid(1), out, err);
        });
}
