// SPDX-License-Identifier: GPL-3.0-or-later
// The test editor on one test of N questions in a fresh process, on the offscreen platform:
//   velmora_editorscale QUESTIONS [ROUNDS]
// writes the test into a temporary folder and prints, one "name value" a line:
//   open_MiB, edits_MiB, edits_ratio  the resident memory after the test was opened (its
//       live check shown), after 30 edits of cells by keys (each edit's live check shown),
//       and the second over the first;
//   peak_MiB                          the process's peak resident memory by then;
//   open_ms, loader_ms, open_ratio    opening it until the table has painted against the
//       program's loader reading the same file, paired in each round (loader first), and
//       the median of the paired ratios;
//   save_ms, write_ms, save_ratio     Ctrl+S after a change until the window has painted,
//       against the safe write of the same bytes into another file of the same folder,
//       paired the same way.
// Times are medians over the rounds (default 5).
#include "editor/editortableview.h"
#include "editor/testdocument.h"
#include "editor/testeditor.h"
#include "files/atomicwrite.h"
#include "files/datafolders.h"
#include "paintwatch.h"
#include "procstatus.h"
#include "readingsteps.h"
#include "shell/programstyle.h"
#include "support/offscreenwarnings.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <typename Step>
double ms(Step&& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    return double(clock.nsecsElapsed()) / 1e6;
}

double residentMiB() {
    return double(statusKib("VmRSS")) / 1024;
}

// The editor shown, and the live checks it has shown so far: each one rebuilds the list of
// findings.
struct Shown {
    TestEditor& editor;
    PaintWatch watch;
    int checks = 0;

    explicit Shown(TestEditor& e) : editor(e) {
        QObject::connect(editor.findingsList()->model(), &QAbstractItemModel::modelReset,
                         [this] { ++checks; });
    }
    // Processes events until a live check later than `before` has been shown.
    bool waitForCheck(int before) {
        QElapsedTimer waited;
        waited.start();
        while (checks == before) {
            if (waited.elapsed() > 600000) return false;
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        watch.settle(&editor);
        return true;
    }
    void goTo(int row, int column) {
        const QModelIndex at = editor.model().index(row, column);
        editor.table()->setFocus();
        editor.table()->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        editor.table()->scrollTo(at, QAbstractItemView::PositionAtCenter);
        watch.settle(&editor);
    }
    // A cell's text typed over by keys and committed with Enter, and its live check shown.
    bool edit(int row, int column, char key) {
        goTo(row, column);
        const int before = checks;
        QTest::keyClick(editor.table(), Qt::Key_F2);
        QWidget* cell = QApplication::focusWidget();
        if (!cell || cell == editor.table()) return false;
        QTest::keyClick(cell, key);
        QTest::keyClick(cell, Qt::Key_Return);
        return waitForCheck(before);
    }
};

int fail(const char* what) {
    std::fprintf(stderr, "velmora_editorscale: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dropOffscreenRaiseWarning();
    QApplication::setStyle(new ProgramStyle);
    if (argc < 2) return fail("usage: velmora_editorscale QUESTIONS [ROUNDS]");
    const int questions = std::atoi(argv[1]);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (questions < 30 || rounds < 1) return fail("at least 30 questions and one round");

    QTemporaryDir dir;
    const DriveMap drives = DriveMap::withHome(dir.path());
    CreateDataFolders(drives);
    const QString pathText = QStringLiteral("c:\\Test\\Tests\\Big.csv");
    const QString native = *drives.nativePath(pathText);
    const QString copy = native + QStringLiteral(".copy");
    {
        const QByteArray bytes = readingsteps::capitalsTestBytes(questions, 0);
        if (!replaceNativeFile(native, bytes).ok) return fail("the test could not be written");
    }

    TestEditor editor(drives, QString());
    editor.resize(1000, 640);
    editor.show();
    Shown shown(editor);
    shown.waitForCheck(-1);  // the empty test's own check, if any came
    shown.watch.settle(&editor);

    // Memory: opened, then 30 edits spread over the test, each with its live check.
    int before = shown.checks;
    if (!editor.openFile(native)) return fail("the test was not opened");
    if (!shown.waitForCheck(before)) return fail("no live check after opening");
    const double opened = residentMiB();
    for (int i = 0; i < 30; ++i) {
        if (!shown.edit(i * (questions / 30), 1 + i % 2, char('a' + i % 26))) {
            return fail("an edit did not take");
        }
    }
    if (editor.undoStack().count() != 30) return fail("not every edit was an undo step");
    const double edited = residentMiB();
    const double peak = double(statusKib("VmHWM")) / 1024;
    editor.undoStack().setIndex(0);  // back to the file as it is, so opening asks nothing

    std::vector<double> open, loader, openRatio, save, write, saveRatio;
    for (int r = 0; r < rounds; ++r) {
        const double l = ms([&] { readingsteps::load(drives, pathText); });
        before = shown.checks;
        const double o = ms([&] {
            editor.openFile(native);
            shown.watch.settle(&editor);
        });
        if (editor.model().rowCount() != questions) return fail("not every row opened");
        shown.waitForCheck(before);
        open.push_back(o);
        loader.push_back(l);
        openRatio.push_back(o / l);

        shown.goTo(r, 1);
        before = shown.checks;
        QTest::keyClick(editor.table(), Qt::Key_Delete);  // a change to save
        shown.waitForCheck(before);
        const QByteArray bytes = savedTestBytes(editor.model().title(), editor.model().rows());
        const double w = ms([&] { replaceNativeFile(copy, bytes); });
        const double s = ms([&] {
            QTest::keyClick(editor.table(), Qt::Key_S, Qt::ControlModifier);
            shown.watch.settle(&editor);
        });
        if (editor.isWindowModified()) return fail("Ctrl+S did not save");
        save.push_back(s);
        write.push_back(w);
        saveRatio.push_back(s / w);
    }

    std::printf("questions %d\nopen_MiB %.1f\nedits_MiB %.1f\nedits_ratio %.3f\npeak_MiB %.1f\n",
                questions, opened, edited, edited / opened, peak);
    std::printf("open_ms %.2f\nloader_ms %.2f\nopen_ratio %.3f\n", median(open), median(loader),
                median(openRatio));
    std::printf("save_ms %.2f\nwrite_ms %.2f\nsave_ratio %.3f\n", median(save), median(write),
                median(saveRatio));
    return 0;
}
