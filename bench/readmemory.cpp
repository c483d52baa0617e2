// SPDX-License-Identifier: GPL-3.0-or-later
// One reading step in a fresh process, for its peak memory: velmora_readmemory STEP HOME NAME
// reads the test file HOME/Test/Tests/NAME ("c:\Test\Tests\NAME" to the program) as STEP
// ("none", "yardstick", "loader", "check" or "chooser") and prints the process's peak
// resident memory in KiB.
#include "procstatus.h"
#include "readingsteps.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velmora;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: velmora_readmemory STEP HOME NAME\n");
        return 2;
    }
    const QString step = QString::fromLocal8Bit(argv[1]);
    const DriveMap drives = DriveMap::withHome(QString::fromLocal8Bit(argv[2]));
    const QString pathText = QStringLiteral("c:\\Test\\Tests\\") + QString::fromLocal8Bit(argv[3]);
    const QString native = *drives.nativePath(pathText);
    qsizetype result = 0;
    if (step == QLatin1String("yardstick")) {
        result = readingsteps::countLines(native);
    } else if (step == QLatin1String("loader")) {
        result = readingsteps::load(drives, pathText);
    } else if (step == QLatin1String("check")) {
        result = readingsteps::check(native);
    } else if (step == QLatin1String("chooser")) {
        result = readingsteps::peek(drives, pathText) ? 1 : 0;
    } else if (step != QLatin1String("none")) {
        std::fprintf(stderr, "velmora_readmemory: unknown step\n");
        return 2;
    }
    std::printf("%ld %lld\n", statusKib("VmHWM"), static_cast<long long>(result));
    return 0;
}
