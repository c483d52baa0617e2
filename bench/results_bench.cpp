// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-results reading 10,000 results blocks (30 students, 50 tests of 20 questions, about
// 7 attempts each, one file per student and test) against the yardstick of reading the same
// files' bytes. Each iteration times both, one after the other, so the ratio comes from
// paired runs on the same machine state.
#include "results/classsummary.h"
#include "results/resultsreader.h"
#include "storage/testfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace velmora {

namespace {

constexpr int Students = 30, Tests = 50, Questions = 20, Blocks = 10000;

struct ResultsTree {
    QTemporaryDir dir;
    QStringList files;
    qint64 bytes = 0;

    ResultsTree() {
        if (!dir.isValid()) throw std::runtime_error("cannot make a temporary folder");
        int written = 0;
        for (int t = 0; t < Tests; ++t) {
            for (int s = 0; s < Students; ++s) {
                const int pair = t * Students + s;
                // 10,000 blocks over 1,500 files: 6 or 7 each.
                const int attempts = (Blocks * (pair + 1)) / (Tests * Students) - written;
                written += attempts;
                QString text;
                for (int a = 0; a < attempts; ++a) {
                    text += QStringLiteral("BOR,50 %,Student %1,3-%2-2024_2 05 09_PM,Test %3\r\n")
                                .arg(s)
                                .arg(1 + a)
                                .arg(t);
                    text += QStringLiteral(
                        "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,"
                        "Choice 1,Choice 2,Choice 3,Choice 4\r\n");
                    for (int q = 0; q < Questions; ++q) {
                        const bool right = (q + a + s) % 3 != 0;
                        const QString answer = QStringLiteral("Capital %1").arg(q);
                        const QString wrong = QStringLiteral("Capital %1").arg((q + 1) % Questions);
                        text += QStringLiteral(
                                    "%1,%2,The Capital of :,State %3,%4,%5,%4,%6,"
                                    "Capital 98,Capital 99\r\n")
                                    .arg(q + 1)
                                    .arg(right ? "Correct" : "Wrong")
                                    .arg(q)
                                    .arg(answer, right ? answer : wrong, wrong);
                    }
                    text += QStringLiteral("EOR\r\n");
                }
                const QString path =
                    dir.filePath(QStringLiteral("Test %1_Student %2_Results.csv").arg(t).arg(s));
                QFile f(path);
                const QByteArray b = text.toUtf8();
                if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) {
                    throw std::runtime_error("cannot write a results file");
                }
                files << path;
                bytes += b.size();
            }
        }
    }
    static ResultsTree& get() {
        static ResultsTree tree;
        return tree;
    }
};

qint64 readBytes(const QStringList& files) {
    qint64 n = 0;
    for (const QString& f : files) n += readWholeFile(f).value_or(QByteArray()).size();
    return n;
}

void BM_ReadResultsAgainstBytes(benchmark::State& state) {
    ResultsTree& tree = ResultsTree::get();
    double results = 0, yardstick = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(readBytes(tree.files));
        const qint64 y = clock.nsecsElapsed();
        clock.restart();
        ResultsRead read;
        for (const QString& f : tree.files) readResultsFile(f, read);
        const std::vector<TestSummary> tests = summarise(std::move(read.attempts));
        const qint64 r = clock.nsecsElapsed();
        if (tests.size() != size_t(Tests) || !read.problems.empty()) {
            state.SkipWithError("the results were not read whole");
            break;
        }
        state.SetIterationTime(double(r) / 1e9);
        results += double(r);
        yardstick += double(y);
    }
    state.counters["blocks"] = Blocks;
    state.counters["yardstick_ms"] =
        benchmark::Counter(yardstick / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = yardstick > 0 ? results / yardstick : 0;
    state.SetBytesProcessed(state.iterations() * tree.bytes);
}

}  // namespace

BENCHMARK(BM_ReadResultsAgainstBytes)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

}  // namespace velmora
