// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-check: tells authors what Velmora makes of their test files.
#include "check/checkcommand.h"
#include "storage/atomicwrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

#ifndef Q_OS_WIN
#include <fcntl.h>
#endif

using namespace velmora;

namespace {

// Whether standard output is open at all: started with it closed, the report would go
// nowhere (or into whatever file is opened next on its number).
bool standardOutputIsOpen() {
#ifdef Q_OS_WIN
    return true;
#else
    return ::fcntl(1, F_GETFD) != -1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit the failed write is reported below instead of ending the run.
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    auto cannotReport = [&err](const QString& why) {
        err << "velmora-check: the report could not be written to standard output: " << why << '\n';
        err.flush();
        return CheckUsageOrReadError;
    };
    if (!standardOutputIsOpen()) return cannotReport(QStringLiteral("it is closed"));

    // Unbuffered, so every failed write shows in the device's error and nothing waits in a
    // buffer after the check below.
    QFile output;
    if (!output.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return cannotReport(output.errorString());
    }
    QTextStream out(&output);
    const int status = runCheckCommand(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    if (out.status() != QTextStream::Ok || output.error() != QFileDevice::NoError) {
        return cannotReport(output.errorString());
    }
    return status;
}
