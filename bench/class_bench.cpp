// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-class on a school's results (30 students, 50 tests of 20 questions, 25,000 blocks in
// 1,500 files, about 54 MB). The first view: the window made, shown and painted with the
// class's figures, against velmora-results --tests on the same folder as a whole process, the
// two one after the other in each iteration, their order alternating. The arrival: a new
// results file written while the window shows, from its last byte to its row shown and
// painted, against reading that file alone.
#include "class/classask.h"
#include "class/classfeed.h"
#include "class/classwindow.h"
#include "paintwatch.h"
#include "platform/clock.h"
#include "results/resultsreader.h"
#include "resultstree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace velmora {

namespace {

using resultsbench::ResultsTree;

ResultsTree& school() {
    static ResultsTree tree(25000, false);
    return tree;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The class window over a folder, shown.
struct ShownClass {
    explicit ShownClass(const QString& folder) : feed({folder}) {
        window = std::make_unique<ClassWindow>(feed, ask, clock, ClassPlaces{});
        window->show();
        window->activateWindow();
        feed.start();
    }
    int rows() const {
        return window->findChild<QTableView*>(QStringLiteral("attemptsTable"))->model()->rowCount();
    }
    // Processes events until the table holds `n` rows and the window has painted them.
    bool showsRows(int n, PaintWatch& paints) {
        QElapsedTimer waited;
        waited.start();
        while (rows() < n || !feed.latest() || feed.latest()->attemptsRead < n) {
            if (waited.elapsed() > 120000) return false;
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        return paints.settle(window.get());
    }
    DialogClassAsk ask;
    SystemClock clock;
    ClassFeed feed;
    std::unique_ptr<ClassWindow> window;
};

// velmora-results --tests on the folder, as a teacher runs it.
double resultsToolMs(const QString& folder, const QString& tests) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral(VELMORA_RESULTS), {QStringLiteral("--tests"), tests, folder});
    if (!p.waitForFinished(300000) || p.exitCode() != 0) return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_ClassFirstView(benchmark::State& state) {
    const ResultsTree& tree = school();
    QTemporaryDir scratch;
    const QString tests = scratch.filePath(QStringLiteral("tests.csv"));
    std::vector<double> ratios, views, tools;
    bool toolFirst = false;
    for (auto _ : state) {
        toolFirst = !toolFirst;
        double tool = toolFirst ? resultsToolMs(tree.dir.path(), tests) : 0;
        PaintWatch paints;
        QElapsedTimer clock;
        clock.start();
        {
            ShownClass shown(tree.dir.path());
            if (!shown.showsRows(25000, paints)) {
                state.SkipWithError("the window did not show the class");
                break;
            }
            const double view = double(clock.nsecsElapsed()) / 1e6;
            state.SetIterationTime(view / 1e3);
            views.push_back(view);
        }
        if (!toolFirst) tool = resultsToolMs(tree.dir.path(), tests);
        if (tool <= 0) {
            state.SkipWithError("velmora-results did not run");
            break;
        }
        tools.push_back(tool);
        ratios.push_back(views.back() / tool);
    }
    state.counters["view_ms"] = median(views);
    state.counters["results_tests_ms"] = median(tools);
    state.counters["vs_results_tests"] = median(ratios);
    state.counters["files"] = double(tree.files.size());
    state.counters["MB"] = double(tree.bytes) / 1e6;
}

void BM_ClassArrival(benchmark::State& state) {
    const ResultsTree& tree = school();
    QTemporaryDir scratch;
    // A copy of the school's folder that grows with the files written here.
    const QString folder = scratch.filePath(QStringLiteral("Results"));
    QDir().mkpath(folder);
    for (const QString& f : tree.files)
        QFile::copy(f, folder + QLatin1Char('/') + QFileInfo(f).fileName());
    PaintWatch paints;
    ShownClass shown(folder);
    if (!shown.showsRows(25000, paints)) {
        state.SkipWithError("the window did not show the class");
        return;
    }
    std::vector<double> arrivals, reads;
    int n = 0;
    for (auto _ : state) {
        const QString path = folder + QStringLiteral("/Late %1_Results.csv").arg(n);
        const QByteArray block = resultsbench::resultsBlock(900 + n, n % 50, 0).toUtf8();
        ++n;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(block) != block.size()) {
            state.SkipWithError("cannot write the new file");
            break;
        }
        f.close();
        QElapsedTimer clock;
        clock.start();
        if (!shown.showsRows(25000 + n, paints)) {
            state.SkipWithError("the new attempt was not shown");
            break;
        }
        const double arrival = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(arrival / 1e3);
        arrivals.push_back(arrival);
        clock.restart();
        ResultsRead read;
        readResultsFile(path, read);
        reads.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    state.counters["arrival_ms"] = median(arrivals);
    state.counters["worst_ms"] =
        arrivals.empty() ? 0 : *std::max_element(arrivals.begin(), arrivals.end());
    state.counters["read_file_ms"] = median(reads);
}

// The peak memory of a fresh process, in MiB, for a step of one of the memory helpers.
double peakMiB(const char* helper, const QString& step, const QString& folder) {
    QProcess p;
    p.start(QString::fromLocal8Bit(helper), {step, folder});
    if (!p.waitForFinished(300000) || p.exitCode() != 0) return -1;
    return p.readAllStandardOutput().trimmed().toDouble() / 1024.0;
}

// The window over the school's results against velmora-results on them, each in a fresh
// process, with what each costs with nothing read (an empty window; the tool on no files).
void BM_ClassMemory(benchmark::State& state) {
    const ResultsTree& tree = school();
    for (auto _ : state) {
        const double window =
            peakMiB(VELMORA_CLASSMEMORY, QStringLiteral("class"), tree.dir.path());
        const double results =
            peakMiB(VELMORA_RESULTSMEMORY, QStringLiteral("results"), tree.dir.path());
        if (window < 0 || results < 0) {
            state.SkipWithError("a memory helper did not run");
            break;
        }
        state.counters["class_MiB"] = window;
        state.counters["empty_window_MiB"] =
            peakMiB(VELMORA_CLASSMEMORY, QStringLiteral("none"), tree.dir.path());
        state.counters["results_MiB"] = results;
        state.counters["results_bare_MiB"] =
            peakMiB(VELMORA_RESULTSMEMORY, QStringLiteral("none"), tree.dir.path());
    }
    state.counters["MB"] = double(tree.bytes) / 1e6;
}

}  // namespace

BENCHMARK(BM_ClassMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassFirstView)->Iterations(10)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ClassArrival)->Iterations(20)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace velmora
