// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-check: tells authors what Velmora makes of their test files.
#include "check/checkcommand.h"
#include "storage/atomicwrite.h"
#include "storage/standardoutput.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace velmora;

int main(int argc, char** argv) {
    StandardOutput output;
    // Under a file-size limit the failed write is reported below instead of ending the run.
    ignoreFileSizeSignal();
    QTextStream err(stderr);
    auto cannotReport = [&err](const QString& why) {
        err << "velmora-check: the report could not be written to standard output: " << why << '\n';
        err.flush();
        return CheckUsageOrReadError;
    };
    if (output.failure()) return cannotReport(*output.failure());

    QCoreApplication app(argc, argv);
    const int status = runCheckCommand(QCoreApplication::arguments().mid(1), output.stream(), err);
    if (const auto why = output.finish()) return cannotReport(*why);
    return status;
}
