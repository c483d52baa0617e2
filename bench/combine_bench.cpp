// SPDX-License-Identifier: GPL-3.0-or-later
// Combining tests of 498 questions, 10, 100 and 1,000 at a time, with the window shown and its
// repaint included, against two yardsticks in the same run: the same files' bytes copied one
// after another into a fresh file with the combine's durability (open, write, fdatasync,
// rename), and the same copy without the sync, which shows the sync's share. The paths are
// the real ones, worked out before the timing. Each has a one-run variant
// ("iterations:1") for a first run in a fresh process (bench/firstrun.sh).
#include "benchprompt.h"
#include "combining/combinetests.h"
#include "files/datafolders.h"
#include "paintwatch.h"
#include "testfile/testwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace velmora {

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
    QStringList sources(int files) const {
        QStringList out;
        for (int f = 0; f < files; ++f) {
            out << native(SourceFolder + QLatin1Char('\\') + fileName(f));
        }
        return out;
    }

    static BenchTree& get() {
        static BenchTree tree;
        return tree;
    }
};

void setCounters(benchmark::State& state, const QStringList& sources) {
    qint64 bytes = 0;
    for (const QString& s : sources) bytes += QFile(s).size();
    state.SetItemsProcessed(state.iterations() * sources.size() * QuestionsPerFile);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["questions"] = double(sources.size() * QuestionsPerFile);
}

// The window's "Load", pressed with the mouse: every listed file read through the question
// loop, the questions gathered and renumbered, the new test written, the window repainted.
// Picking the files and the "DONE" that resets the window between runs are not timed.
void BM_CombineTests(benchmark::State& state) {
    BenchTree& tree = BenchTree::get();
    const int files = int(state.range(0));
    PaintWatch watch;
    BenchPrompt prompt([&state](const QString& text) { state.SkipWithError(qPrintable(text)); });
    CombineTests window(tree.drives, prompt);
    window.Form_Load();
    window.open();
    watch.settle(&window.form());
    for (auto _ : state) {
        state.PauseTiming();
        if (window.Combined > 0) window.DoneButton_Click();  // "DONE": reset and hide
        window.open();
        if (!window.Dir1.setPath(SourceFolder)) {
            state.SkipWithError("cannot show the source folder");
            break;
        }
        for (int f = 0; f < files; ++f) window.File1.clickName(fileName(f));
        window.TestName.setText(QStringLiteral("Combined"));
        watch.settle(&window.form());
        state.ResumeTiming();

        QTest::mouseClick(window.DoneButton.widget(), Qt::LeftButton);
        if (!watch.settle(&window.form())) state.SkipWithError("the window did not repaint");

        if (window.QuestionTotal != qsizetype(files) * QuestionsPerFile) {
            state.SkipWithError("not every question was combined");
            break;
        }
    }
    setCounters(state, tree.sources(files));
}

// Copies the sources' bytes into a fresh file beside `target` and renames it over `target`;
// with `sync`, the data reaches the disk before the rename. False on any failure.
bool copyInto(const QStringList& sources, const QByteArray& target, bool sync) {
    const QByteArray temp = target + ".new";
    const int out = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return false;
    bool ok = true;
    for (const QString& s : sources) {
        QFile in(s);
        if (!in.open(QIODevice::ReadOnly)) {
            ok = false;
            break;
        }
        const QByteArray bytes = in.readAll();
        for (qsizetype done = 0; ok && done < bytes.size();) {
            const ssize_t n = ::write(out, bytes.constData() + done, size_t(bytes.size() - done));
            ok = n > 0;
            done += n;
        }
    }
    if (sync && ::fdatasync(out) != 0) ok = false;
    if (::close(out) != 0) ok = false;
    return ok && std::rename(temp.constData(), target.constData()) == 0;
}

void copyYardstick(benchmark::State& state, bool sync) {
    BenchTree& tree = BenchTree::get();
    const QStringList sources = tree.sources(int(state.range(0)));
    const QByteArray target =
        QFile::encodeName(tree.native(QStringLiteral("c:\\Test\\Tests\\NewTest\\copy.csv")));
    for (auto _ : state) {
        if (!copyInto(sources, target, sync)) {
            state.SkipWithError("the yardstick's copy failed");
            break;
        }
    }
    setCounters(state, sources);
}

void BM_CopySyncRenameYardstick(benchmark::State& state) {
    copyYardstick(state, true);
}
void BM_CopyNoSyncYardstick(benchmark::State& state) {
    copyYardstick(state, false);
}

}  // namespace

#define COMBINE_SIZES(b)                                                                      \
    BENCHMARK(b)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK(b)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
COMBINE_SIZES(BM_CombineTests);
COMBINE_SIZES(BM_CopySyncRenameYardstick);
COMBINE_SIZES(BM_CopyNoSyncYardstick);

}  // namespace velmora
