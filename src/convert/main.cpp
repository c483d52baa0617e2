// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-convert: questions between Velmora's test files and other question formats.
#include "convert/convertcommand.h"
#include "storage/atomicwrite.h"
#include "storage/standardoutput.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace velmora;

int main(int argc, char** argv) {
    StandardOutput output;
    // Under a file-size limit the failed write is reported instead of ending the run.
    ignoreFileSizeSignal();
    QTextStream err(stderr);
    auto cannotReport = [&err](const QString& why) {
        err << "velmora-convert: the report could not be written to standard output: " << why
            << '\n';
        err.flush();
        return ConvertFailed;
    };
    if (output.failure()) return cannotReport(*output.failure());

    QCoreApplication app(argc, argv);
    const int status =
        runConvertCommand(QCoreApplication::arguments().mid(1), output.stream(), err);
    if (const auto why = output.finish()) return cannotReport(*why);
    return status;
}
