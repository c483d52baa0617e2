// SPDX-License-Identifier: GPL-3.0-or-later
// A second program that writes through the program's own write functions, so tests can write
// from other processes and as other users.
//   writehelper append ROOT TAG COUNT     appends COUNT blocks to c:\blocks.csv under ROOT
//   writehelper replace ROOT PATH TEXT    replaces the file at the path text with TEXT
//   writehelper add ROOT PATH TEXT        appends TEXT to the file at the path text
//   writehelper report ROOT PATH TEXT     writes TEXT as a report to the path text or real path
// Prints the reason of each failed write on a line; exits 0 when every write worked.
#include "files/atomicwrite.h"
#include "files/drivemap.h"
#include "support/blocks.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace velmora;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) return 2;
    const DriveMap drives = DriveMap::withHome(args[2]);
    int failures = 0;
    auto report = [&failures](const WriteOutcome& w) {
        if (w.ok) return;
        ++failures;
        std::printf("%s\n", w.reason.toUtf8().constData());
    };
    if (args[1] == QLatin1String("append")) {
        const int count = args[4].toInt();
        for (int i = 0; i < count; ++i) {
            report(appendToFile(drives, QStringLiteral("c:\\blocks.csv"), block(args[3], i)));
        }
    } else if (args[1] == QLatin1String("replace")) {
        report(replaceFile(drives, args[3], args[4].toUtf8()));
    } else if (args[1] == QLatin1String("add")) {
        report(appendToFile(drives, args[3], args[4].toUtf8()));
    } else if (args[1] == QLatin1String("report")) {
        // A real path (/dev/stdout, say) is taken as it is.
        const QString path = args[3].startsWith(QLatin1Char('/'))
                                 ? args[3]
                                 : drives.nativePath(args[3]).value_or(QString());
        report(writeReportFile(path, args[4].toUtf8()));
    } else {
        return 2;
    }
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
