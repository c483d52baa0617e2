// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-convert: questions between Velmora's test files and other question formats.
#include "convert/convertcommand.h"
#include "terminal/standardoutput.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace velmora;

int main(int argc, char** argv) {
    return runWithCheckedOutput(
        "velmora-convert", ConvertFailed, [&](QTextStream& out, QTextStream& err) {
            QCoreApplication app(argc, argv);
            return runConvertCommand(QCoreApplication::arguments().mid(1), out, err);
        });
}
