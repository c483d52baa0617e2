// SPDX-License-Identifier: GPL-3.0-or-later
// The chooser and the combine-tests window over large folders and files, each step with its
// window shown and repainted: moving into a folder of 10,000 ".csv" files, and a click on a
// test file of about 50 MB.
#include "benchprompt.h"
#include "benchwindow.h"
#include "bigfiles.h"
#include "combining/combinetests.h"
#include "paintwatch.h"
#include "support/velmoraprobe.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace velmora {

namespace {

// The main window and its chooser, shown, over the benchmark data tree.
struct Chooser {
    BenchWindow main{bigfiles::home()};
    Velmora& w = main.w;
    PaintWatch watch;

    Chooser() {
        w.Form_Load();
        w.form().setShown(true);
        w.mnuOpenTestItem_Click();
        settle();
    }
    LoadTestFile& get() { return VelmoraProbe::loadTestFile(w).get(); }
    void settle() {
        if (!watch.settle(&get().form())) throw std::runtime_error("the chooser did not paint");
    }
};

// The combine-tests window, shown, over the benchmark data tree.
struct Combiner {
    DriveMap drives = DriveMap::withHome(bigfiles::home());
    BenchPrompt prompt{[](const QString& text) { throw std::runtime_error(qPrintable(text)); }};
    CombineTests w{drives, prompt};
    PaintWatch watch;

    Combiner() {
        w.Form_Load();
        w.open();
        settle();
    }
    void settle() {
        if (!watch.settle(&w.form())) throw std::runtime_error("the window did not paint");
    }
};

// Dir1 moved from the tests folder into the folder of 10,000 files; File1 lists them.
template <class Window>
void moveIntoMany(benchmark::State& state, Window& b, FolderList& dir, FileList& files) {
    const QString many = bigfiles::manyFolder();
    for (auto _ : state) {
        state.PauseTiming();
        (void)dir.setPath(QStringLiteral("c:\\Test\\Tests"));
        b.watch.drain();
        state.ResumeTiming();
        if (!dir.setPath(many)) state.SkipWithError("cannot move into the folder");
        b.settle();
    }
    if (files.names().size() != 10000) state.SkipWithError("the files are not all listed");
}

void BM_ChooserMoveIntoManyFiles(benchmark::State& state) {
    Chooser b;
    moveIntoMany(state, b, b.get().Dir1, b.get().File1);
}
BENCHMARK(BM_ChooserMoveIntoManyFiles)->Unit(benchmark::kMillisecond);

void BM_CombineMoveIntoManyFiles(benchmark::State& state) {
    Combiner b;
    moveIntoMany(state, b, b.w.Dir1, b.w.File1);
}
BENCHMARK(BM_CombineMoveIntoManyFiles)->Unit(benchmark::kMillisecond);

// A click on the 50 MB test in the chooser: the chooser hides, the loader reads the test and
// the main window repaints.
void BM_ChooserPickBigFile(benchmark::State& state) {
    Chooser b;
    for (auto _ : state) {
        state.PauseTiming();
        b.w.Form_Load();
        b.w.mnuOpenTestItem_Click();
        (void)b.get().Dir1.setPath(bigfiles::bigFileFolder());
        b.settle();
        state.ResumeTiming();
        if (!b.get().File1.clickName(QLatin1String(bigfiles::bigFileName()))) {
            state.SkipWithError("the big test is not listed");
        }
        if (!b.watch.settle(&b.w.form())) state.SkipWithError("the main window did not paint");
    }
    if (!VelmoraProbe::state(b.w).TestLoaded.isSet()) state.SkipWithError("the test did not load");
}
BENCHMARK(BM_ChooserPickBigFile)->Unit(benchmark::kMillisecond);

// A click on the 50 MB test in the combine-tests window: it is peeked at and listed.
void BM_CombinePickBigFile(benchmark::State& state) {
    Combiner b;
    (void)b.w.Dir1.setPath(bigfiles::bigFileFolder());
    b.settle();
    for (auto _ : state) {
        if (!b.w.File1.clickName(QLatin1String(bigfiles::bigFileName()))) {
            state.SkipWithError("the big test is not listed");
        }
        b.settle();
        if (b.w.FileCount > 20) {
            state.PauseTiming();
            while (b.w.FileCount > 0) {
                b.w.TestsAdded.setListIndex(0);
                b.w.RemoveSelected_Click();
            }
            b.settle();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CombinePickBigFile)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velmora
