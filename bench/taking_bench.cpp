// Loading the largest test through the chooser, answering, and a whole automatic run, against
// the bare cost of reading the same file and splitting it into lines.
#include "shell/about.h"
#include "storage/datafolders.h"
#include "taking/velmora.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>

namespace {

class NoEnd : public ProgramEnd {
public:
    [[noreturn]] void endNow() override { throw std::runtime_error("the program ended"); }
};

QByteArray largestTest() {
    QByteArray t = "\"BOT\",\"Big\",\"Question\",\"Answer\"\r\n";
    for (int i = 1; i <= 498; ++i) {
        t += QStringLiteral("\"%1\",\"The capital of :\",\"Place number %1\",\"Capital %1\"\r\n")
                 .arg(i)
                 .toUtf8();
    }
    return t + "\"EOT\",,,\r\n";
}

// A main window over a temporary data tree holding the 498-question test.
struct Bench {
    QTemporaryDir home;
    DriveMap drives = DriveMap::withHome(home.path());
    SystemClock clock;
    SystemRandom random;
    NoEnd end;
    WindowSlot<About> about{[] { return std::make_unique<About>(); }};
    Velmora w{VelmoraServices{drives, clock, random, end, about, {}, {}, nullptr}};

    Bench() {
        CreateDataFolders(drives);
        QFile f(*drives.nativePath(QStringLiteral("c:\\Test\\Tests\\big.csv")));
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the test");
        f.write(largestTest());
        f.close();
        w.Form_Load();
    }
    void pick(const QString& name, bool inOrder = true) {
        w.Form_Load();
        w.Text1[0].setText(name);
        (inOrder ? w.Option5 : w.Option6).setValue(true);
        w.mnuOpenTestItem_Click();
        w.chooser().get().File1.clickName(QStringLiteral("big.csv"));
    }
    QString realPath() const {
        return *drives.nativePath(QStringLiteral("c:\\Test\\Tests\\big.csv"));
    }
};

void BM_PickLargestTest(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.pick(QStringLiteral("Jane"));
        benchmark::DoNotOptimize(b.w.LastQuestion);
    }
    if (b.w.LastQuestion != 497) state.SkipWithError("the test did not load");
}
BENCHMARK(BM_PickLargestTest)->Unit(benchmark::kMillisecond);

void BM_AnswerOneQuestion(benchmark::State& state) {
    Bench b;
    b.pick(QStringLiteral("Jane"), false);
    b.w.StartNext.setValue(true);
    for (auto _ : state) {
        if (b.w.TestFinished == 1) {
            state.PauseTiming();
            b.pick(QStringLiteral("Jane"), false);
            b.w.StartNext.setValue(true);
            state.ResumeTiming();
        }
        b.w.Option1[1].setValue(true);
        b.w.SelectDone.setValue(true);
        if (b.w.TestFinished == 0) b.w.StartNext.setValue(true);
    }
}
BENCHMARK(BM_AnswerOneQuestion)->Unit(benchmark::kMicrosecond);

void BM_DemoPlayerRun(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.pick(QStringLiteral("demo player"), false);
        b.w.StartNext.setValue(true);
        while (b.w.TestFinished == 0) QCoreApplication::processEvents();
    }
    if (b.w.CorrectCount != 498) state.SkipWithError("the run did not answer every question");
    // Each run appends a results block; keep the folder from growing without end.
    QDir(*b.drives.nativePath(QStringLiteral("c:\\Test\\Results"))).removeRecursively();
}
BENCHMARK(BM_DemoPlayerRun)->Unit(benchmark::kMillisecond);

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
