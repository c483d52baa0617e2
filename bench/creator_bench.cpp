// SPDX-License-Identifier: GPL-3.0-or-later
// The test creator's DONE after 2,000 questions typed: the test cleaned and written, the
// window reset and hidden, and the events that follow handled.
#include "authoring/testcreator.h"
#include "benchprompt.h"
#include "files/datafolders.h"
#include "paintwatch.h"
#include "shell/about.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace velmora {

namespace {

// Fills the creator's fields in code while the clock is paused, then times one mouse click on Done
// and the events after it. One window serves all five passes, so each depends on the click before
// it having reset the form. A warning or question from the window fails the run through the
// prompt.
constexpr int Questions = 2000;

void BM_CreatorDoneAfter2000(benchmark::State& state) {
    QTemporaryDir home;
    const DriveMap drives = DriveMap::withHome(home.path());
    CreateDataFolders(drives);
    WindowSlot<About> about{[] { return std::make_unique<About>(); }};
    BenchPrompt prompt([&state](const QString& text) { state.SkipWithError(qPrintable(text)); });
    TestCreator w(drives, prompt, about, [] {});
    PaintWatch watch;
    w.Form_Load();
    for (auto _ : state) {
        state.PauseTiming();
        w.form().setShown(true);
        w.TestName.setText(QStringLiteral("Two thousand"));
        w.Check1.setValue(1);
        w.QuestionStationary.setText(QStringLiteral("(The Capital of : )"));
        for (int q = 1; q <= Questions; ++q) {
            w.QuestionFluid.setText(QStringLiteral("(Place \"number\" %1)").arg(q));
            w.Answer.setText(QStringLiteral("Capital %1").arg(q));
            w.NextQuestion_Click();
        }
        // Repaints caused by the typing finish here, so they do not count towards the click's
        // time.
        watch.settle(&w.form());
        // Questions left over from the pass before would show here as 4,000 on the second pass.
        if (w.QuestionCount != Questions) state.SkipWithError("the questions were not stored");
        state.ResumeTiming();

        QTest::mouseClick(w.Done.widget(), Qt::LeftButton);
        // A hidden window is not painted, so events are drained rather than settling on the form.
        watch.drain();

        if (w.form().isVisible()) state.SkipWithError("DONE did not save and hide");
    }
    // One file of any name is enough here; files are not counted per pass.
    if (QDir(*drives.nativePath(QStringLiteral("c:\\Test\\Tests\\NewTest")))
            .entryList(QDir::Files)
            .isEmpty()) {
        state.SkipWithError("no test file was written");
    }
}
BENCHMARK(BM_CreatorDoneAfter2000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

}  // namespace velmora
