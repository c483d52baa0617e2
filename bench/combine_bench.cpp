// Combining tests of 498 questions, 10, 100 and 1,000 at a time, against the yardstick of
// copying the same files' bytes one after another into one new file, as cat does.
#include "combining/combinetests.h"
#include "storage/datafolders.h"
#include "storage/testwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int QuestionsPerFile = 498;
constexpr int MostFiles = 1000;
const QString SourceFolder = QStringLiteral("c:\\Test\\Tests\\Bench");

QString fileName(int i) {
    return QStringLiteral("t%1.csv").arg(i, 4, 10, QLatin1Char('0'));
}

// A data tree with MostFiles tests of QuestionsPerFile questions each, made once per run.
struct BenchTree {
    QTemporaryDir dir;
    DriveMap drives = DriveMap::withHome(dir.path());

    BenchTree() {
        if (!dir.isValid()) throw std::runtime_error("cannot make a temporary folder");
        CreateDataFolders(drives);
        const QString folder = *drives.nativePath(SourceFolder);
        QDir().mkpath(folder);
        for (int f = 0; f < MostFiles; ++f) {
            std::vector<Question> questions;
            questions.reserve(QuestionsPerFile);
            for (int q = 0; q < QuestionsPerFile; ++q) {
                const QString k = QString::number(q + 1);
                questions.push_back({k, QStringLiteral("The Capital of :"),
                                     QStringLiteral("State %1 of test %2").arg(k).arg(f),
                                     QStringLiteral("Capital %1-%2").arg(k).arg(f)});
            }
            QFile out(folder + QLatin1Char('/') + fileName(f));
            if (!out.open(QIODevice::WriteOnly) ||
                out.write(testFileBytes(fileName(f), questions)) < 0) {
                throw std::runtime_error("cannot write a source test");
            }
        }
    }
    QString native(const QString& pathText) const { return *drives.nativePath(pathText); }

    static BenchTree& get() {
        static BenchTree tree;
        return tree;
    }
};

void setCounters(benchmark::State& state, qint64 bytesPerIteration) {
    const auto files = state.range(0);
    state.SetItemsProcessed(state.iterations() * files * QuestionsPerFile);
    state.SetBytesProcessed(state.iterations() * bytesPerIteration);
    state.counters["questions"] = double(files * QuestionsPerFile);
}

qint64 sourceBytes(const BenchTree& tree, int files) {
    qint64 total = 0;
    for (int f = 0; f < files; ++f) {
        total += QFile(tree.native(SourceFolder + QLatin1Char('\\') + fileName(f))).size();
    }
    return total;
}

// The window's "Load": every listed file read through the question loop, the questions
// gathered and renumbered, the new test written. Picking the files is not timed.
void BM_CombineTests(benchmark::State& state) {
    BenchTree& tree = BenchTree::get();
    const int files = int(state.range(0));
    CombineTests window(tree.drives);
    window.Warn = [&state](const QString& text) { state.SkipWithError(qPrintable(text)); };
    window.Form_Load();
    for (auto _ : state) {
        state.PauseTiming();
        if (window.Combined > 0) window.DoneButton_Click();  // "DONE": reset
        if (!window.Dir1.setPath(SourceFolder)) {
            state.SkipWithError("cannot show the source folder");
            break;
        }
        for (int f = 0; f < files; ++f) window.File1.clickName(fileName(f));
        window.TestName.setText(QStringLiteral("Combined"));
        state.ResumeTiming();

        window.DoneButton_Click();

        if (window.QuestionTotal != qsizetype(files) * QuestionsPerFile) {
            state.SkipWithError("not every question was combined");
            break;
        }
    }
    setCounters(state, sourceBytes(tree, files));
}

// The yardstick: each file's bytes read and written one after another into one new file.
void BM_CatYardstick(benchmark::State& state) {
    BenchTree& tree = BenchTree::get();
    const int files = int(state.range(0));
    const QString target = tree.native(QStringLiteral("c:\\Test\\Tests\\NewTest\\cat.csv"));
    for (auto _ : state) {
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("cannot write the yardstick's file");
            break;
        }
        for (int f = 0; f < files; ++f) {
            QFile in(tree.native(SourceFolder + QLatin1Char('\\') + fileName(f)));
            if (!in.open(QIODevice::ReadOnly)) {
                state.SkipWithError("cannot read a source test");
                break;
            }
            out.write(in.readAll());
        }
    }
    setCounters(state, sourceBytes(tree, files));
}

}  // namespace

BENCHMARK(BM_CombineTests)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CatYardstick)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
