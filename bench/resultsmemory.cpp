// SPDX-License-Identifier: GPL-3.0-or-later
// One reading of a results folder in a fresh process, for its peak memory:
// velmora_resultsmemory STEP FOLDER runs STEP ("none"; "yardstick", which reads the bytes of
// every results file in the folder 256 KiB at a time; "results", velmora-results on the
// folder with its tables printed to nowhere) and prints the process's peak resident memory
// in KiB.
#include "procstatus.h"
#include "results/resultscommand.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace velmora;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora_resultsmemory STEP FOLDER\n");
        return 2;
    }
    const QString step = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (step == QLatin1String("yardstick")) {
        QDirIterator it(folder, {QStringLiteral("*Results.csv")}, QDir::Files,
                        QDirIterator::Subdirectories);
        qint64 bytes = 0;
        QByteArray piece(256 * 1024, Qt::Uninitialized);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) return 1;
            for (qint64 n; (n = f.read(piece.data(), piece.size())) > 0;) bytes += n;
        }
        if (bytes == 0) return 1;
    } else if (step == QLatin1String("results")) {
        QString none;
        QTextStream out(&none), err(&none);
        QFile null(QStringLiteral("/dev/null"));
        if (!null.open(QIODevice::WriteOnly)) return 1;
        out.setDevice(&null);
        err.setDevice(&null);
        if (runResultsCommand({folder}, {}, out, err) != ResultsAllRead) return 1;
    } else if (step != QLatin1String("none")) {
        std::fprintf(stderr, "velmora_resultsmemory: unknown step\n");
        return 2;
    }
    std::printf("%ld\n", statusKib("VmHWM"));
    return 0;
}
