// SPDX-License-Identifier: GPL-3.0-or-later
// The combine-tests window's memory over one combination of ten tests, one of them about
// 50 MB: the peak above what the process held before "Load", and what it still holds after
// "DONE", against the size of the file written. Best run alone in a fresh process
// (bench/firstrun.sh), so that nothing measured before it shapes the heap.
#include "benchprompt.h"
#include "bigfiles.h"
#include "combining/combinetests.h"
#include "paintwatch.h"
#include "procstatus.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <benchmark/benchmark.h>

namespace velmora {

namespace {

void BM_CombineMemory(benchmark::State& state) {
    const DriveMap drives = DriveMap::withHome(bigfiles::home());
    (void)bigfiles::bigFileFolder();
    BenchPrompt prompt([&state](const QString& text) { state.SkipWithError(qPrintable(text)); });
    CombineTests w{const_cast<DriveMap&>(drives), prompt};
    PaintWatch watch;
    w.Form_Load();
    w.open();
    watch.settle(&w.form());
    // Nine ordinary tests and the big one.
    (void)w.Dir1.setPath(bigfiles::manyFolder());
    const QStringList names = w.File1.names();
    for (int i = 0; i < 9 && i < names.size(); ++i) w.File1.clickName(names[i]);
    (void)w.Dir1.setPath(bigfiles::bigFileFolder());
    w.File1.clickName(QLatin1String(bigfiles::bigFileName()));
    w.TestName.setText(QStringLiteral("Memory"));
    watch.settle(&w.form());
    if (w.FileCount != 10) state.SkipWithError("the ten tests were not listed");

    double peak = 0, kept = 0;
    for (auto _ : state) {
        const long before = statusKib("VmRSS");
        if (!resetPeakMemory()) state.SkipWithError("cannot reset the peak resident size");
        QTest::mouseClick(w.DoneButton.widget(), Qt::LeftButton);  // "Load"
        watch.settle(&w.form());
        peak = double(statusKib("VmHWM") - before) / 1024;
        QTest::mouseClick(w.DoneButton.widget(), Qt::LeftButton);  // "DONE"
        watch.drain();
        kept = double(statusKib("VmRSS") - before) / 1024;
    }
    const QString written =
        *drives.nativePath(QStringLiteral("c:\\Test\\Tests\\NewTest\\Memory.csv"));
    const double output = double(QFile(written).size()) / (1024 * 1024);
    if (output <= 0) state.SkipWithError("no combined test was written");
    state.counters["output_MiB"] = output;
    state.counters["peak_MiB"] = peak;
    state.counters["kept_MiB"] = kept;
    state.counters["peak_per_output"] = output > 0 ? peak / output : 0;
    QFile::remove(written);
}
BENCHMARK(BM_CombineMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velmora
