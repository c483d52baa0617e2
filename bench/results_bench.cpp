// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-results reading results blocks (30 students, 50 tests of 20 questions, one file per
// student and test) against the yardstick of reading the same files' bytes. Each iteration
// times both, one after the other, so the ratio comes from paired runs on the same machine
// state. The sizes show whether the time grows linearly with the bytes; the memory benchmark
// runs each reading in a fresh process for its peak; the comma benchmark sets a file of lines
// that split in tens of thousands of ways against a usual file of as many lines.
#include "pairedtimes.h"
#include "results/classsummary.h"
#include "results/resultsreader.h"
#include "resultstree.h"
#include "testfile/testfile.h"

#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace velmora {

namespace {

using resultsbench::ResultsTree;

ResultsTree& treeOf(int blocks, bool oneFile) {
    static std::map<std::pair<int, bool>, std::unique_ptr<ResultsTree>> trees;
    auto& t = trees[{blocks, oneFile}];
    if (!t) t = std::make_unique<ResultsTree>(blocks, oneFile);
    return *t;
}

qint64 readBytes(const QStringList& files) {
    qint64 n = 0;
    for (const QString& f : files) n += readWholeFile(f).value_or(QByteArray()).size();
    return n;
}

// Times the yardstick and the reading of `files` in each iteration; `expectTests` tests.
void pairedReading(benchmark::State& state, const QStringList& files, qint64 bytes,
                   size_t expectTests) {
    double results = 0, yardstick = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(readBytes(files));
        const qint64 y = clock.nsecsElapsed();
        clock.restart();
        ResultsRead read;
        for (const QString& f : files) readResultsFile(f, read);
        const std::vector<TestSummary> tests = summarise(std::move(read.attempts));
        const qint64 r = clock.nsecsElapsed();
        if (tests.size() != expectTests || !read.problems.empty()) {
            state.SkipWithError("the results were not read whole");
            break;
        }
        state.SetIterationTime(double(r) / 1e9);
        results += double(r);
        yardstick += double(y);
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["yardstick_ms"] =
        benchmark::Counter(yardstick / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = yardstick > 0 ? results / yardstick : 0;
    state.counters["ns_per_byte"] =
        benchmark::Counter(results / double(bytes), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_ReadResultsAgainstBytes(benchmark::State& state) {
    const ResultsTree& tree = treeOf(int(state.range(0)), false);
    pairedReading(state, tree.files, tree.bytes, size_t(resultsbench::Tests));
    state.counters["blocks"] = double(state.range(0));
}

// Peak memory of the whole command (velmora-results on a folder, the tables printed), in a
// fresh process, against a process that reads the same bytes a piece at a time.
double peakMiB(const QString& step, const QString& folder) {
    QProcess driver;
    driver.start(QStringLiteral(VELMORA_RESULTSMEMORY), {step, folder});
    if (!driver.waitForFinished(300000) || driver.exitCode() != 0) return -1;
    return driver.readAllStandardOutput().trimmed().toDouble() / 1024.0;
}

void BM_ResultsPeakMemory(benchmark::State& state) {
    const bool oneFile = state.range(1) != 0;
    const ResultsTree& tree = treeOf(int(state.range(0)), oneFile);
    for (auto _ : state) {
        state.counters["bare_MiB"] = peakMiB(QStringLiteral("none"), tree.dir.path());
        state.counters["yardstick_MiB"] = peakMiB(QStringLiteral("yardstick"), tree.dir.path());
        const double results = peakMiB(QStringLiteral("results"), tree.dir.path());
        if (results < 0) {
            state.SkipWithError("velmora-results did not run");
            break;
        }
        state.counters["results_MiB"] = results;
    }
    state.counters["MB"] = double(tree.bytes) / 1e6;
    state.counters["files"] = double(tree.files.size());
}

// Lines of 23 short fields, each split in 77,520 ways, against usual lines.
QString commaFile(int lines, bool hostile) {
    QString text = QStringLiteral("BOR,100 %,Eve,3-15-2024_2 05 09_PM,T\r\n") +
                   QStringLiteral(
                       "Question #,Result,Stationary,Question,Correct Answer,Answer "
                       "Chosen,Choice 1,Choice 2,Choice 3,Choice 4\r\n");
    for (int i = 1; i <= lines; ++i) {
        text += QString::number(i) +
                (hostile ? QStringLiteral(",Correct") + QStringLiteral(",a").repeated(21)
                         : QStringLiteral(",Correct,The Capital of :,State,Capital 1,Capital 1,"
                                          "Capital 1,Capital 22,Capital 98,Capital 99"));
        text += QStringLiteral("\r\n");
    }
    return text + QStringLiteral("EOR\r\n");
}

void BM_ReadCommaLines(benchmark::State& state) {
    const int lines = int(state.range(0));
    const QString hostile = commaFile(lines, true), usual = commaFile(lines, false);
    const auto readsOne = [](const QString& text) {
        ResultsRead read;
        readResultsText(text, QStringLiteral("f"), read);
        return read.attempts.size() == 1;
    };
    paired(
        state, [&] { return readsOne(usual); }, [&] { return readsOne(hostile); });
}

}  // namespace

BENCHMARK(BM_ReadResultsAgainstBytes)
    ->Arg(6250)
    ->Arg(12500)
    ->Arg(25000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3);
BENCHMARK(BM_ResultsPeakMemory)
    ->Args({25000, 0})
    ->Args({25000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_ReadCommaLines)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace velmora
