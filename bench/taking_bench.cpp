// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's steps as a student waits for them, each with the window shown and its
// repaint included: the first Take Test (the chooser built and its folder listed), picking the
// largest test, each answer step, and a whole automatic run from START to the results file;
// against the bare cost of reading the same file and splitting it into lines.
#include "benchwindow.h"
#include "files/datafolders.h"
#include "paintwatch.h"
#include "support/velmoraprobe.h"
#include "xroundtrips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <vector>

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

// In a real X window: makes `window` the active window, as the window a user works in is, with
// the mouse pointer resting over it, as after a click on START. (The offscreen platform has no
// pointer and no active window.)
void makeActive(QWidget& window) {
    if (!onX()) return;
    window.raise();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        throw std::runtime_error("the window did not become active");
    QCursor::setPos(window.mapToGlobal(window.rect().center()));
    QTest::qWait(20);
    QCoreApplication::processEvents();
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
        makeActive(w.form());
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
        makeActive(w.form());
        watch.drain();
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
// "x_round_trips": the X round trips of the step, on average (0 off X).
void BM_AnswerStep(benchmark::State& state) {
    const int step = int(state.range(0));
    Bench b;
    b.pick(QStringLiteral("Jane"));
    double worst = 0;
    double finish = 0;
    double took[3] = {};
    std::int64_t trips[3] = {};
    std::int64_t allTrips = 0;
    auto timed = [&](int which, auto&& doIt) {
        const std::int64_t tripsBefore = xRoundTrips();
        const auto start = std::chrono::steady_clock::now();
        doIt();
        b.settle(b.w.form());
        took[which] = seconds(std::chrono::steady_clock::now() - start);
        trips[which] = xRoundTrips() - tripsBefore;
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
        allTrips += trips[step];
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["x_round_trips"] =
        benchmark::Counter(double(allTrips), benchmark::Counter::kAvgIterations);
    state.counters["finish_ms"] = finish * 1000;
}
BENCHMARK(BM_AnswerStep)
    ->ArgName("step")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The yardstick of the automatic run: a window of plain Qt widgets of the main window's size,
// with the kinds of controls a question shows (labels, four option buttons, a button), stepped
// through 498 questions, each step's texts and choice set and the window painted at once.
struct PlainSteps {
    QWidget window;
    QLabel number{&window};
    QLabel stationary{&window};
    QLabel fluid{&window};
    std::array<QRadioButton*, 4> choices{};
    QPushButton next{&window};

    explicit PlainSteps(QSize size) {
        window.setFixedSize(size);
        number.setGeometry(20, 20, 80, 30);
        stationary.setGeometry(20, 60, size.width() / 2 - 30, 60);
        fluid.setGeometry(size.width() / 2, 60, size.width() / 2 - 30, 60);
        for (int i = 0; i < 4; ++i) {
            choices[size_t(i)] = new QRadioButton(&window);
            choices[size_t(i)]->setGeometry(20, 140 + 50 * i, size.width() - 200, 40);
        }
        next.setGeometry(size.width() - 160, 140, 140, 60);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            throw std::runtime_error("the plain window was not shown");
    }
    // The 498 steps; returns their time in seconds.
    double run() {
        const auto start = std::chrono::steady_clock::now();
        for (int q = 1; q <= 498; ++q) {
            number.setText(QString::number(q));
            stationary.setText(QStringLiteral("The capital of :"));
            fluid.setText(QStringLiteral("Place number %1").arg(q));
            for (int i = 0; i < 4; ++i)
                choices[size_t(i)]->setText(QStringLiteral("Capital %1").arg(q + i));
            choices[size_t(q % 4)]->setChecked(true);
            next.setText(q % 2 ? QStringLiteral("NEXT") : QString());
            window.repaint();
        }
        return seconds(std::chrono::steady_clock::now() - start);
    }
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The automatic run of the 498-question test: from the click on START to the results file
// written and the window in review painted. In each iteration the plain-Qt yardstick above
// runs right before it, in the same conditions (in a real X window: active, the pointer
// over it): "vs_plain_steps" is the median of the paired ratios, "plain_steps_ms" the
// yardstick's median. "x_round_trips": the X round trips of one run (0 off X).
void BM_DemoPlayerRun(benchmark::State& state) {
    Bench b;
    PlainSteps plain(b.w.form().size());
    qint64 paints = 0;
    std::int64_t trips = 0;
    std::vector<double> ratios;
    std::vector<double> yardstick;
    for (auto _ : state) {
        state.PauseTiming();
        b.dropResults();
        makeActive(plain.window);
        const double plainSeconds = plain.run();
        b.pick(QStringLiteral("demo player"));
        const qint64 before = b.watch.paints(&b.w.form());
        const std::int64_t tripsBefore = xRoundTrips();
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        click(b.w.StartNext);
        while (VelmoraProbe::state(b.w).TestFinished == 0) QCoreApplication::processEvents();
        b.settle(b.w.form());
        state.PauseTiming();
        const double runSeconds = seconds(std::chrono::steady_clock::now() - start);
        trips = xRoundTrips() - tripsBefore;
        ratios.push_back(runSeconds / plainSeconds);
        yardstick.push_back(plainSeconds);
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
    state.counters["x_round_trips"] = double(trips);
    state.counters["vs_plain_steps"] = median(ratios);
    state.counters["plain_steps_ms"] = median(yardstick) * 1000;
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
