// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's steps as a student waits for them, each with the window shown and its
// repaint included: the first Take Test (the chooser built and its folder listed), picking the
// largest test, each answer step, and a whole automatic run from START to the results file;
// against the bare cost of reading the same file and splitting it into lines.
#include "benchwindow.h"
#include "paintwatch.h"
#include "storage/datafolders.h"
#include "support/velmoraprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace velmora {

namespace {

QByteArray largestTest() {
    QByteArray t = "\"BOT\",\"Big\",\"Question\",\"Answer\"\r\n";
    for (int i = 1; i <= 498; ++i) {
        t += QStringLiteral("\"%1\",\"The capital of :\",\"Place number %1\",\"Capital %1\"\r\n")
                 .arg(i)
                 .toUtf8();
    }
    return t + "\"EOT\",,,\r\n";
}

// A user's click in the middle of a button.
void click(Control& c) {
    QTest::mouseClick(c.widget(), Qt::LeftButton);
}

// A user's click on an option button's circle, the part its choice box leaves uncovered.
void clickCircle(OptionButton& o) {
    auto* radio = static_cast<QRadioButton*>(o.widget());
    QStyleOptionButton opt;
    opt.initFrom(radio);
    opt.text = radio->text();
    const QRect circle =
        radio->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opt, radio);
    QTest::mouseClick(radio, Qt::LeftButton, {}, circle.center());
}

// The main window over a temporary data tree holding the 498-question test, shown and painted.
struct Bench {
    QTemporaryDir home;
    BenchWindow main{home.path()};
    Velmora& w = main.w;
    DriveMap& drives = main.drives;
    PaintWatch watch;

    Bench() {
        CreateDataFolders(drives);
        QFile f(*drives.nativePath(QStringLiteral("c:\\Test\\Tests\\big.csv")));
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the test");
        f.write(largestTest());
        f.close();
        w.Form_Load();
        w.form().setShown(true);
        if (!watch.settle(&w.form())) throw std::runtime_error("the main window did not paint");
    }
    // Name, order and the chooser shown, with the main window painted: the step before a pick.
    void readyToPick(const QString& name) {
        w.Form_Load();
        w.Text1[0].setText(name);
        w.Option6.setValue(true);
        w.mnuOpenTestItem_Click();
        settle(VelmoraProbe::loadTestFile(w).get().form());
    }
    void pick(const QString& name) {
        readyToPick(name);
        VelmoraProbe::loadTestFile(w).get().File1.clickName(QStringLiteral("big.csv"));
        settle(w.form());
    }
    void settle(const QWidget& window) {
        if (!watch.settle(&window)) {
            throw std::runtime_error(
                ("a window did not paint: " + window.windowTitle()).toStdString());
        }
    }
    QString realPath() const {
        return *drives.nativePath(QStringLiteral("c:\\Test\\Tests\\big.csv"));
    }
    void dropResults() {
        QDir(*drives.nativePath(QStringLiteral("c:\\Test\\Results"))).removeRecursively();
        CreateDataFolders(drives);
    }
};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// File > Take Test with the chooser not yet loaded: it is built, loaded, listed and painted.
// The chooser is closed with its close button's path between runs.
void BM_FirstTakeTest(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        VelmoraProbe::loadTestFile(b.w).discard();
        b.watch.drain();
        state.ResumeTiming();
        b.w.mnuOpenTestItem_Click();
        b.settle(VelmoraProbe::loadTestFile(b.w).get().form());
    }
}
BENCHMARK(BM_FirstTakeTest)->Unit(benchmark::kMillisecond);

// A click on the 498-question test in the chooser: the chooser hidden, the test loaded, the
// main window repainted.
void BM_PickLargestTest(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        b.readyToPick(QStringLiteral("Jane"));
        state.ResumeTiming();
        VelmoraProbe::loadTestFile(b.w).get().File1.clickName(QStringLiteral("big.csv"));
        b.settle(b.w.form());
    }
    if (VelmoraProbe::state(b.w).LastQuestion != 497) state.SkipWithError("the test did not load");
}
BENCHMARK(BM_PickLargestTest)->Unit(benchmark::kMillisecond);

// One answer step by the mouse, with its repaint: 0 a choice's circle, 1 the answer button,
// 2 NEXT (START for the first question). The time is that of the step named; "worst_ms" is
// the slowest such step seen. The answer to the last question also ends the test (the results
// file written and synced, the review shown): that answer is timed on its own, as
// "finish_ms" (the slowest seen, 0 when the run never got there), and a fresh start follows.
void BM_AnswerStep(benchmark::State& state) {
    const int step = int(state.range(0));
    Bench b;
    b.pick(QStringLiteral("Jane"));
    double worst = 0;
    double finish = 0;
    double took[3] = {};
    auto timed = [&](int which, auto&& doIt) {
        const auto start = std::chrono::steady_clock::now();
        doIt();
        b.settle(b.w.form());
        took[which] = seconds(std::chrono::steady_clock::now() - start);
    };
    // A question from NEXT (or START) to its answer.
    auto answerQuestion = [&] {
        timed(2, [&] { click(b.w.StartNext); });
        timed(0, [&] { clickCircle(b.w.Option1[1]); });
        timed(1, [&] { click(b.w.SelectDone); });
    };
    for (auto _ : state) {
        if (VelmoraProbe::state(b.w).CurrentQuestion == VelmoraProbe::state(b.w).LastQuestion) {
            answerQuestion();
            if (VelmoraProbe::state(b.w).TestFinished != 1)
                state.SkipWithError("the last answer did not end the test");
            finish = std::max(finish, took[1]);
            b.pick(QStringLiteral("Jane"));
        }
        answerQuestion();
        state.SetIterationTime(took[step]);
        worst = std::max(worst, took[step]);
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["finish_ms"] = finish * 1000;
}
BENCHMARK(BM_AnswerStep)
    ->ArgName("step")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The automatic run of the 498-question test: from the click on START to the results file
// written and the window in review painted.
void BM_DemoPlayerRun(benchmark::State& state) {
    Bench b;
    qint64 paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.dropResults();
        b.pick(QStringLiteral("demo player"));
        const qint64 before = b.watch.paints(&b.w.form());
        state.ResumeTiming();
        click(b.w.StartNext);
        while (VelmoraProbe::state(b.w).TestFinished == 0) QCoreApplication::processEvents();
        b.settle(b.w.form());
        state.PauseTiming();
        paints = b.watch.paints(&b.w.form()) - before;
        if (QDir(*b.drives.nativePath(QStringLiteral("c:\\Test\\Results")))
                .entryList(QDir::Files)
                .isEmpty()) {
            state.SkipWithError("no results file was written");
        }
        state.ResumeTiming();
    }
    if (VelmoraProbe::state(b.w).CorrectCount != 498)
        state.SkipWithError("the run did not answer every question");
    // How often the window was painted during the last run: the questions seen going by.
    state.counters["paints"] = double(paints);
    b.dropResults();
}
BENCHMARK(BM_DemoPlayerRun)->Unit(benchmark::kMillisecond);

// START in order on the 498-question test whose first question's fluid part is the usual
// text (0) or a megabyte without a space (1): the question shown in its box and painted.
void BM_StartWithLongQuestion(benchmark::State& state) {
    Bench b;
    QByteArray test = largestTest();
    if (state.range(0) == 1) test.replace("Place number 1\"", QByteArray(1 << 20, 'x') + '"');
    QFile f(b.realPath());
    if (!f.open(QIODevice::WriteOnly) || f.write(test) != test.size()) {
        state.SkipWithError("cannot write the test");
        return;
    }
    f.close();
    for (auto _ : state) {
        state.PauseTiming();
        b.pick(QStringLiteral("Jane"));
        b.w.Option5.setValue(true);
        b.settle(b.w.form());
        state.ResumeTiming();
        click(b.w.StartNext);
        b.settle(b.w.form());
    }
    if (b.w.Text3.text().size() != (state.range(0) == 1 ? 1 << 20 : 14)) {
        state.SkipWithError("the first question was not shown");
    }
}
BENCHMARK(BM_StartWithLongQuestion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadAndSplitLinesYardstick(benchmark::State& state) {
    Bench b;
    const QString path = b.realPath();
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read");
        const QByteArray bytes = f.readAll();
        const char* p = bytes.constData();
        const char* end = p + bytes.size();
        long lines = 0;
        while (const void* nl = std::memchr(p, '\n', size_t(end - p))) {
            ++lines;
            p = static_cast<const char*>(nl) + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReadAndSplitLinesYardstick)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace velmora
