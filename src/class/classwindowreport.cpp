// SPDX-License-Identifier: GPL-3.0-or-later
// What the class window writes and starts: the printed report, the web page and the CSV
// tables of velmora-results, and the test editor at a question.
#include "class/classask.h"
#include "class/classfeed.h"
#include "class/classreport.h"
#include "class/classwindow.h"
#include "class/keyedtablemodel.h"
#include "class/questionfinder.h"
#include "files/atomicwrite.h"
#include "platform/language.h"
#include "results/csvreport.h"
#include "results/htmlreport.h"
#include "results/statsreport.h"
#include "testfile/testfile.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>

namespace velmora {

namespace {

// Shared by printing and by saving as PDF, so both give the same pages; the printer's settings
// decide where they go.
void printInto(QPrinter& printer, const ClassSnapshot& snapshot) {
    QTextDocument document;
    document.setHtml(classReportHtml(snapshot));
    document.print(&printer);
}

// Whether a path lies in one of the folders, once links are worked out.
bool liesIn(const QString& path, const QStringList& folders) {
    // Works out the links of the folder that holds the file and not of the file itself, which may
    // not exist yet and would then give an empty path.
    const QString at = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    for (const QString& folder : folders) {
        const QString f = QFileInfo(folder).canonicalFilePath();
        // The slash keeps a folder from matching a neighbour with a longer name: for /srv/class, a
        // file in /srv/class/a matches and one in /srv/class2 does not. A folder that is not there
        // gives an empty path and is passed over.
        if (!f.isEmpty() && (at == f || at.startsWith(f + QLatin1Char('/')))) return true;
    }
    return false;
}

}  // namespace

QString ClassWindow::reportPath(const QString& name) const {
    return QDir(places_.reportFolder).filePath(name);
}

// The saving actions all end here, so the check of the folder and the messages to the user are in
// one place. It returns true once the file is written; on false the user has already been told
// why, so callers need not report it again.
bool ClassWindow::writeOut(const QString& path, const ChunkSource& pieces) {
    // The results folders hold what students write; the window never adds to them.
    if (liesIn(path, feed_.folders())) {
        ask_.tell(*this, tr("%1 lies in a results folder this window reads; choose another "
                            "folder.")
                             .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    const WriteOutcome w = writeReportFile(path, pieces);
    if (!w.ok) {
        ask_.tell(*this,
                  tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), w.reason));
        return false;
    }
    statusBar()->showMessage(tr("Written: %1").arg(QDir::toNativeSeparators(path)), 10000);
    return true;
}

// Does nothing before the first snapshot or when no printer is chosen.
void ClassWindow::printReport() {
    if (!snapshot_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Class report"));
    if (!ask_.choosePrinter(*this, printer)) return;
    printInto(printer, *snapshot_);
}

void ClassWindow::saveReportPdf() {
    if (!snapshot_) return;
    const QString path = ask_.saveFileName(*this, tr("Save Report as PDF"),
                                           reportPath(tr("class-report.pdf")), tr("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    // Printed into a file of its own first, then written through the safe write, so the file
    // named is whole or untouched.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        ask_.tell(*this, tr("The report could not be made: %1").arg(scratch.errorString()));
        return;
    }
    const QString pdf = scratch.filePath(QStringLiteral("report.pdf"));
    {
        // The inner block ends the printer's life before the file is read back below.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setDocName(tr("Class report"));
        printInto(printer, *snapshot_);
    }
    QString reason;
    const std::optional<QByteArray> bytes = readWholeFile(pdf, &reason);
    if (!bytes) {
        ask_.tell(*this, tr("The report could not be made: %1").arg(reason));
        return;
    }
    // Hands over the whole PDF on the first call and an empty view after that, so the same bytes
    // are not given twice. `bytes` is captured by reference, which holds because writeOut() is
    // finished before this method returns.
    writeOut(path, [&bytes, given = false]() mutable -> QByteArrayView {
        if (given) return {};
        given = true;
        return *bytes;
    });
}

void ClassWindow::saveReportWebPage() {
    if (!snapshot_) return;
    const QString path =
        ask_.saveFileName(*this, tr("Save Report as Web Page"), reportPath(tr("class-report.html")),
                          tr("Web pages (*.html *.xhtml)"));
    if (path.isEmpty()) return;
    // Unlike the PDF, which comes from classReportHtml(), the page comes from htmlReport() and
    // goes to the write as it is, with no scratch file.
    writeOut(path,
             htmlReport(snapshot_->tests, snapshot_->problems, snapshot_->selection.description()));
}

void ClassWindow::exportCsv(Export which) {
    if (!snapshot_) return;
    struct Kind {
        Export which;
        const char* caption;
        const char* name;
    };
    // Indexed by the value of Export, so the rows must keep the order of that enum: Export::Items
    // is 2 and picks items.csv.
    static const Kind kinds[] = {
        {Export::Attempts, QT_TR_NOOP("Export Attempts"), QT_TR_NOOP("attempts.csv")},
        {Export::Tests, QT_TR_NOOP("Export Test Figures"), QT_TR_NOOP("tests.csv")},
        {Export::Items, QT_TR_NOOP("Export Question Figures"), QT_TR_NOOP("items.csv")},
        {Export::Matrix, QT_TR_NOOP("Export Answer Matrix"), QT_TR_NOOP("matrix.csv")},
    };
    const Kind& kind = kinds[int(which)];
    const QString path =
        ask_.saveFileName(*this, tr(kind.caption), reportPath(tr(kind.name)), tr("Tables (*.csv)"));
    if (path.isEmpty()) return;
    // Taken after the file name is chosen. A snapshot shown in the meantime replaces `snapshot_`,
    // and a reference taken earlier could then point into one that is gone.
    const std::vector<TestSummary>& tests = snapshot_->tests;
    const QString analysed = snapshot_->selection.description();
    switch (which) {
        case Export::Attempts:
            writeOut(path, csvReport(tests));
            break;
        case Export::Tests:
            writeOut(path, testsCsv(tests, analysed));
            break;
        case Export::Items:
            writeOut(path, itemsCsv(tests, analysed));
            break;
        case Export::Matrix:
            writeOut(path, matrixCsv(tests, analysed));
            break;
    }
}

// Goes from the current row to a title and question key, from those to a file and row, and then
// starts the editor. Each step that fails tells the user and stops there.
void ClassWindow::openInEditor() {
    const QModelIndex at = itemsTable_->currentIndex();
    if (!snapshot_ || !at.isValid()) {
        ask_.tell(*this, tr("Choose a question in the Questions tab first."));
        return;
    }
    // The current cell can be in any column, so the key is read from column 0 of the same proxy
    // row.
    const QString key = itemsSort_->index(at.row(), 0).data(KeyedTableModel::KeyRole).toString();
    // Undoes the key made in fillItems(), title, newline, question key. In "Algebra\nWhat is 2+2?"
    // the cut is 7, and the question starts at 8. Cutting at the first newline keeps later ones in
    // the question, but a title must not hold one.
    const qsizetype cut = key.indexOf(QLatin1Char('\n'));
    const QString title = key.left(cut), question = key.mid(cut + 1);
    const std::optional<QuestionPlace> place = findQuestion(places_.testFolders, title, question);
    if (!place) {
        ask_.tell(*this, tr("No test file titled %1 holding this question was found in %2.")
                             .arg(title, places_.testFolders.join(QStringLiteral(", "))));
        return;
    }
    // Rows count from 0 here and from 1 for the editor, so row 0 is passed as 1. The "--" keeps a
    // file name that begins with a dash from being read as an option.
    const QStringList arguments{QStringLiteral("--row"), QString::number(place->row + 1),
                                QStringLiteral("--"), place->file};
    // Started detached, so the editor stays open when this window closes.
    if (!QProcess::startDetached(places_.editorProgram, arguments)) {
        ask_.tell(*this, tr("The test editor %1 could not be started.").arg(places_.editorProgram));
        return;
    }
    statusBar()->showMessage(
        tr("Opened %1 at question %2 in the test editor.")
            .arg(QDir::toNativeSeparators(place->file), shownNumber(place->row + 1)),
        10000);
}

}  // namespace velmora
