// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs made to cost the teacher's tools, each against an ordinary input of the same size read
// the same way in the same iteration: a results line of "BOR," pieces, none of them a record,
// against a question line of as many other fields; question-bank HTML of unclosed <script> tags
// against paragraphs of words. A reading that is linear keeps the ratio flat as the size grows.
#include "convert/htmltext.h"
#include "pairedtimes.h"
#include "results/resultsreader.h"

#include <benchmark/benchmark.h>

namespace velmora {

namespace {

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
