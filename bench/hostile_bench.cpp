// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs made to cost the teacher's tools, each against an ordinary input of the same size read
// the same way in the same iteration: a results line of "BOR," pieces, none of them a record,
// against a question line of as many other fields; question-bank HTML of unclosed <script> tags
// against paragraphs of words. A reading that is linear keeps the ratio flat as the size grows.
#include "convert/htmltext.h"
#include "results/resultsreader.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace velmora {

namespace {

// Times `usual` and `hostile` one after the other in each iteration; the hostile one is the
// iteration's time, and `ratio` the hostile time over the usual one.
void paired(benchmark::State& state, const std::function<bool()>& usual,
            const std::function<bool()>& hostile) {
    double h = 0, u = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const bool usualRead = usual();
        const qint64 tu = clock.nsecsElapsed();
        clock.restart();
        const bool hostileRead = hostile();
        const qint64 th = clock.nsecsElapsed();
        if (!usualRead || !hostileRead) {
            state.SkipWithError("an input was not read as it should be");
            break;
        }
        state.SetIterationTime(double(th) / 1e9);
        h += double(th);
        u += double(tu);
    }
    state.counters["usual_ms"] = benchmark::Counter(u / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = u > 0 ? h / u : 0;
}

// A results block whose one question line holds `line` in its chosen answer.
QString blockWith(const QString& line) {
    return QStringLiteral(
               "BOR,100 %,Eve,3-15-2024_2 05 09_PM,T\r\n"
               "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,"
               "Choice 2,Choice 3,Choice 4\r\n"
               "1,Correct,s,q,a,a,a,b,c,") +
           line + QStringLiteral("\r\nEOR\r\n");
}

bool readsOneAttempt(const QString& text) {
    ResultsRead read;
    readResultsText(text, QStringLiteral("f"), read);
    return read.attempts.size() == 1;
}

void BM_GluedBlockSearch(benchmark::State& state) {
    const qsizetype bytes = state.range(0);
    const QString hostile = blockWith(QStringLiteral("xBOR,").repeated(bytes / 5));
    const QString usual = blockWith(QStringLiteral("xyzw,").repeated(bytes / 5));
    paired(
        state, [&] { return readsOneAttempt(usual); }, [&] { return readsOneAttempt(hostile); });
    state.counters["KB"] = double(hostile.size()) / 1000;
}

void BM_TagStripping(benchmark::State& state) {
    const qsizetype bytes = state.range(0);
    const QString hostile = QStringLiteral("<script>").repeated(bytes / 8);
    const QString usual = QStringLiteral("<p>ab</p>x").repeated(bytes / 10);
    paired(
        state, [&] { return !htmlToPlain(usual).isEmpty(); },
        [&] { return htmlToPlain(hostile).size() < hostile.size(); });
    state.counters["KB"] = double(hostile.size()) / 1000;
}

}  // namespace

BENCHMARK(BM_GluedBlockSearch)
    ->Arg(80000)
    ->Arg(320000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_TagStripping)
    ->Arg(275000)
    ->Arg(1100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace velmora
