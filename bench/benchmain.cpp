// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks inside a QApplication on the offscreen platform, so windows can be
// built and driven without a display; QT_QPA_PLATFORM=xcb runs them in a real X window
// (for instance under xvfb-run) instead.
#include "shell/programstyle.h"
#include "support/offscreenwarnings.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    velmora::dropOffscreenRaiseWarning();
    QApplication::setStyle(new velmora::ProgramStyle);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
