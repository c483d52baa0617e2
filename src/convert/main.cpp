// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-convert: questions between Velmora's test files and other question formats.
#include "convert/convertcommand.h"
#include "storage/atomicwrite.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace velmora;

int main(int argc, char** argv) {
    // Under a file-size limit the failed write is reported instead of ending the run.
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runConvertCommand(QCoreApplication::arguments().mid(1), out, err);
}
