// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a 50 MB test file (700,000 question records) as the loader does, as velmora-check
// does and as the chooser's check does, against the yardstick of counting the lines of the same
// bytes with memchr; the four are timed in turn within each iteration, so their ratios come
// from paired runs. The peak memory of each step is measured in a fresh process.
#include "readingsteps.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace velmora {

namespace {

constexpr int LargeRecords = 700000;
const QString LargeName = QStringLiteral("large.csv");
const QString FullName = QStringLiteral("full.csv");

// A data tree with the large test and a test of 498 questions, made once per run.
struct ReadingTree {
    QTemporaryDir dir;
    DriveMap drives = DriveMap::withHome(dir.path());
    QString folder = dir.path() + QStringLiteral("/Test/Tests/");

    ReadingTree() {
        if (!dir.isValid() || !QDir().mkpath(folder)) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        write(LargeName, readingsteps::capitalsTestBytes(LargeRecords, 6));
        write(FullName, readingsteps::capitalsTestBytes(MaximumQuestions, 6));
    }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile out(folder + name);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            throw std::runtime_error("cannot write a test file");
        }
    }
    QString pathText(const QString& name) const {
        return QStringLiteral("c:\\Test\\Tests\\") + name;
    }
    QString native(const QString& name) const { return folder + name; }

    static ReadingTree& get() {
        static ReadingTree tree;
        return tree;
    }
};

template <typename Step>
double seconds(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadLargeTestPaired(benchmark::State& state) {
    ReadingTree& tree = ReadingTree::get();
    const QString pathText = tree.pathText(LargeName);
    const QString native = tree.native(LargeName);
    double yardstick = 0, loader = 0, check = 0, chooser = 0;
    for (auto _ : state) {
        qsizetype lines = 0, rows = 0, used = 0;
        bool test = false;
        yardstick += seconds([&] { lines = readingsteps::countLines(native); });
        loader += seconds([&] { rows = readingsteps::load(tree.drives, pathText); });
        check += seconds([&] { used = readingsteps::check(native); });
        chooser += seconds([&] { test = readingsteps::peek(tree.drives, pathText); });
        if (lines != LargeRecords + 2 || rows != LoaderRowLimit || used != MaximumQuestions ||
            !test) {
            state.SkipWithError("the large test was not read as it should be");
            break;
        }
    }
    const double n = double(state.iterations());
    state.counters["yardstick_ms"] = 1e3 * yardstick / n;
    state.counters["loader_ms"] = 1e3 * loader / n;
    state.counters["check_ms"] = 1e3 * check / n;
    state.counters["chooser_us"] = 1e6 * chooser / n;
    state.counters["loader_x"] = loader / yardstick;
    state.counters["check_x"] = check / yardstick;
    state.SetBytesProcessed(state.iterations() * QFile(native).size());
}

// Peak resident memory of one step in a fresh process, in MiB.
double peakMiB(const QString& step, const QString& name) {
    const ReadingTree& tree = ReadingTree::get();
    QProcess driver;
    driver.start(QStringLiteral(VELMORA_READMEMORY), {step, tree.dir.path(), name});
    if (!driver.waitForFinished(120000) || driver.exitCode() != 0) return -1;
    return driver.readAllStandardOutput().split(' ').value(0).toDouble() / 1024.0;
}

void BM_ReadingPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        const double bare = peakMiB(QStringLiteral("none"), LargeName);
        const double loadFull = peakMiB(QStringLiteral("loader"), FullName);
        const double loadLarge = peakMiB(QStringLiteral("loader"), LargeName);
        state.counters["bare_MiB"] = bare;
        state.counters["yardstick_MiB"] = peakMiB(QStringLiteral("yardstick"), LargeName);
        state.counters["loader498_MiB"] = loadFull;
        state.counters["loader_MiB"] = loadLarge;
        state.counters["loader_vs_498"] = loadLarge / loadFull;
        state.counters["check_MiB"] = peakMiB(QStringLiteral("check"), LargeName);
        state.counters["chooser_MiB"] = peakMiB(QStringLiteral("chooser"), LargeName);
    }
}

// The wall time of one process run to its end, in seconds; negative when it failed.
double processSeconds(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    const auto start = std::chrono::steady_clock::now();
    p.start(program, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Whole processes on the large test, one after another in each iteration: `wc -l` on the file
// (the yardstick), velmora-check on it, and the loader's reading in a process of its own.
// "check_x" and "loader_x" are the medians of the ratios paired within each iteration.
void BM_ReadLargeTestProcesses(benchmark::State& state) {
    ReadingTree& tree = ReadingTree::get();
    const QString native = tree.native(LargeName);
    std::vector<double> wc, check, loader, checkX, loaderX;
    for (auto _ : state) {
        const double w = processSeconds(QStringLiteral("wc"), {QStringLiteral("-l"), native});
        const double c =
            processSeconds(QStringLiteral(VELMORA_CHECK), {QStringLiteral("--quiet"), native});
        const double l = processSeconds(QStringLiteral(VELMORA_READMEMORY),
                                        {QStringLiteral("loader"), tree.dir.path(), LargeName});
        if (w <= 0 || c <= 0 || l <= 0) {
            state.SkipWithError("a process failed");
            break;
        }
        wc.push_back(w);
        check.push_back(c);
        loader.push_back(l);
        checkX.push_back(c / w);
        loaderX.push_back(l / w);
    }
    state.counters["wc_ms"] = 1e3 * medianOf(wc);
    state.counters["check_ms"] = 1e3 * medianOf(check);
    state.counters["loader_ms"] = 1e3 * medianOf(loader);
    state.counters["check_x"] = medianOf(checkX);
    state.counters["loader_x"] = medianOf(loaderX);
}

}  // namespace

BENCHMARK(BM_ReadLargeTestProcesses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(BM_ReadLargeTestPaired)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ReadingPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace velmora
