// SPDX-License-Identifier: GPL-3.0-or-later
// The test editor on a test of 100,000 questions, each step with the window shown and its
// repaint included: opening (against the loader reading the same file in the same iteration),
// a keystroke in a cell (against the same keystroke in a bare line box), committing a cell
// and the checker's run that follows, a page of scrolling, saving (against the safe write of
// the same bytes), and the memory the open test holds against the file's size.
#include "editor/editortableview.h"
#include "editor/testeditor.h"
#include "files/atomicwrite.h"
#include "files/datafolders.h"
#include "paintwatch.h"
#include "procstatus.h"
#include "readingsteps.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

namespace velmora {

namespace {

constexpr int Questions = 100000;

// A data tree holding the big test, made once per run.
struct EditorTree {
    QTemporaryDir dir;
    DriveMap drives = DriveMap::withHome(dir.path());
    QString pathText = QStringLiteral("c:\\Test\\Tests\\Big.csv");
    QString native;
    QByteArray bytes = readingsteps::capitalsTestBytes(Questions, 0);

    EditorTree() {
        CreateDataFolders(drives);
        native = *drives.nativePath(pathText);
        if (!replaceNativeFile(native, bytes).ok) throw std::runtime_error("cannot write Big.csv");
    }
    static EditorTree& get() {
        static EditorTree tree;
        return tree;
    }
};

// An editor shown with the big test open.
struct ShownEditor {
    EditorTree& tree = EditorTree::get();
    TestEditor editor{tree.drives, QString()};
    PaintWatch watch;

    explicit ShownEditor(bool open = true) {
        editor.resize(1000, 640);
        editor.show();
        editor.activateWindow();
        watch.settle(&editor);
        if (open && !editor.openFile(tree.native)) throw std::runtime_error("Big.csv not opened");
        editor.currentCheck();
        watch.settle(&editor);
    }
    EditorTableView& table() { return *editor.table(); }
    void goTo(int row, int column) {
        const QModelIndex at = editor.model().index(row, column);
        table().setFocus();
        table().selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        table().scrollTo(at, QAbstractItemView::PositionAtCenter);
        watch.settle(&editor);
    }
};

template <typename Step>
double ms(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void ratioCounters(benchmark::State& state, const char* name, double step, const char* yardName,
                   double yard) {
    const double n = double(state.iterations());
    state.counters[name] = step / n;
    state.counters[yardName] = yard / n;
    state.counters["ratio"] = yard > 0 ? step / yard : 0;
}

void BM_EditorOpen100k(benchmark::State& state) {
    ShownEditor shown(false);
    EditorTree& tree = shown.tree;
    double editor = 0, loader = 0;
    for (auto _ : state) {
        loader += ms([&] {
            if (readingsteps::load(tree.drives, tree.pathText) <= 0) {
                state.SkipWithError("the loader read another count");
            }
        });
        editor += ms([&] {
            shown.editor.openFile(tree.native);
            if (!shown.watch.settle(&shown.editor)) state.SkipWithError("no paint after opening");
        });
        if (shown.editor.model().rowCount() != Questions) state.SkipWithError("not all rows");
    }
    ratioCounters(state, "open_ms", editor, "loader_ms", loader);
}
BENCHMARK(BM_EditorOpen100k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EditorKeystroke100k(benchmark::State& state) {
    // The yardstick: a bare line box in a window of the same size, shown first, so that the
    // editor's window keeps the focus and its cell editor stays open. Keys go straight to
    // each box.
    QWidget bare;
    bare.resize(1000, 640);
    QLineEdit line(&bare);
    line.resize(300, 30);
    bare.show();
    ShownEditor shown;
    shown.goTo(Questions / 2, 1);
    QTest::keyClick(&shown.table(), Qt::Key_F2);
    shown.watch.settle(&shown.editor);
    shown.watch.settle(&bare);
    const QPointer<QLineEdit> cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!cell) state.SkipWithError("F2 opened no editor");
    double typed = 0, yard = 0;
    int k = 0;
    for (auto _ : state) {
        if (!cell) {
            state.SkipWithError("the cell's editor closed");
            break;
        }
        const char c = char('a' + k++ % 26);
        yard += ms([&] {
            QTest::keyClick(&line, c);
            if (!shown.watch.settle(&bare)) state.SkipWithError("no paint in the bare box");
        });
        typed += ms([&] {
            QTest::keyClick(cell, c);
            if (!shown.watch.settle(&shown.editor)) state.SkipWithError("no paint in the cell");
        });
    }
    ratioCounters(state, "key_ms", typed, "bare_ms", yard);
}
BENCHMARK(BM_EditorKeystroke100k)->Unit(benchmark::kMillisecond)->Iterations(50);

// Enter on an edited cell: the undo step, the move down and the repaint; then the checker's
// run that follows once the typing pauses, which holds the window that long.
void BM_EditorCommitAndCheck100k(benchmark::State& state) {
    ShownEditor shown;
    double commit = 0, check = 0;
    int row = Questions / 2;
    for (auto _ : state) {
        state.PauseTiming();
        shown.goTo(row, 2);
        QTest::keyClick(&shown.table(), Qt::Key_F2);
        QWidget* cell = QApplication::focusWidget();
        QTest::keyClick(cell, 'x');
        shown.watch.settle(&shown.editor);
        state.ResumeTiming();
        commit += ms([&] {
            QTest::keyClick(cell, Qt::Key_Return);
            if (!shown.watch.settle(&shown.editor)) state.SkipWithError("no paint after Enter");
        });
        check += ms([&] { shown.editor.currentCheck(); });
        ++row;
    }
    if (shown.editor.undoStack().count() != int(state.iterations())) {
        state.SkipWithError("not every commit was an undo step");
    }
    const double n = double(state.iterations());
    state.counters["commit_ms"] = commit / n;
    state.counters["check_ms"] = check / n;
}
BENCHMARK(BM_EditorCommitAndCheck100k)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_EditorPageDown100k(benchmark::State& state) {
    ShownEditor shown;
    shown.goTo(0, 0);
    for (auto _ : state) {
        QTest::keyClick(&shown.table(), Qt::Key_PageDown);
        if (!shown.watch.settle(&shown.editor)) state.SkipWithError("no paint after PageDown");
    }
    if (shown.table().currentIndex().row() == 0) state.SkipWithError("PageDown did not move");
}
BENCHMARK(BM_EditorPageDown100k)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_EditorSave100k(benchmark::State& state) {
    ShownEditor shown;
    EditorTree& tree = shown.tree;
    const QString copy = tree.native + QStringLiteral(".copy");
    double saved = 0, yard = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.goTo(0, 1);
        QTest::keyClick(&shown.table(), Qt::Key_Delete);  // a change to save
        shown.editor.currentCheck();
        shown.watch.settle(&shown.editor);
        state.ResumeTiming();
        yard += ms([&] {
            if (!replaceNativeFile(copy, tree.bytes).ok) state.SkipWithError("yardstick failed");
        });
        saved += ms([&] {
            QTest::keyClick(&shown.table(), Qt::Key_S, Qt::ControlModifier);
            if (!shown.watch.settle(&shown.editor)) state.SkipWithError("no paint after saving");
        });
        if (shown.editor.isWindowModified()) state.SkipWithError("Ctrl+S did not save");
        state.PauseTiming();
        shown.editor.openFile(tree.native);  // the next change is a change again
        QTest::keyClick(&shown.table(), Qt::Key_Z, Qt::ControlModifier);
        state.ResumeTiming();
    }
    ratioCounters(state, "save_ms", saved, "safe_write_ms", yard);
}
BENCHMARK(BM_EditorSave100k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EditorMemory100k(benchmark::State& state) {
    ShownEditor shown(false);
    EditorTree& tree = shown.tree;
    double kept = 0, peak = 0;
    for (auto _ : state) {
        shown.editor.newTest();
        shown.editor.currentCheck();
        shown.watch.settle(&shown.editor);
        const long before = statusKib("VmRSS");
        resetPeakMemory();  // the peak starts again from here
        shown.editor.openFile(tree.native);
        shown.editor.currentCheck();
        shown.watch.settle(&shown.editor);
        kept = double(statusKib("VmRSS") - before) / 1024;
        peak = double(statusKib("VmHWM") - before) / 1024;
    }
    const double file = double(tree.bytes.size()) / (1024 * 1024);
    state.counters["file_MiB"] = file;
    state.counters["kept_MiB"] = kept;
    state.counters["peak_MiB"] = peak;
    state.counters["kept_per_file"] = kept / file;
}
BENCHMARK(BM_EditorMemory100k)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace velmora
