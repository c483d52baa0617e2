// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, saving and closing: every way a test leaves the window asks first while changes
// are not saved, and a save writes the program's own bytes through the safe write.
#include "editor/testeditor.h"

#include "convert/bankexport.h"
#include "convert/repeatablerandom.h"
#include "editor/checkfindings.h"
#include "editor/editortableview.h"
#include "files/atomicwrite.h"
#include "files/datafolders.h"
#include "platform/language.h"
#include "testfile/textcleaning.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSessionManager>
#include <QStatusBar>

#include <algorithm>

namespace velmora {

namespace {

// Opening also takes the question banks the converter reads.
constexpr const char* OpenFilter = QT_TRANSLATE_NOOP(
    "velmora::TestEditor",
    "Tests and question banks (*.csv *.txt *.gift *.xml *.tsv);;Tests (*.csv);;"
    "Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Sheets (*.csv *.tsv);;"
    "All files (*)");

// A message whose text is shown as it stands: a file name holding "<h1>" or "<!--" is a
// name, never markup.
void tellPlainly(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                 const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

// Turns a native path into the text shown in messages. The slash added to the root keeps a
// neighbouring folder from matching: with the root /data/c, the path /data/c/tests/a.csv matches
// and leaves tests\a.csv after the drive letter, while /data/cd/a.csv does not match. A path
// inside no mapped drive is shown with the platform's own separators. The result is for display;
// opening and writing take the native path.
QString TestEditor::shownFile(const QString& nativePath) const {
    // Inside a drive, the file also by the name the program gives it.
    const QString clean = QDir::cleanPath(nativePath);
    for (const DriveMap::Drive& d : drives_.drives()) {
        const QString root = QDir::cleanPath(d.root);
        if (clean.startsWith(root + QLatin1Char('/'))) {
            QString rest = clean.mid(root.size() + 1);
            rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
            return drives_.shownPath(d.letter + QLatin1Char('\\') + rest);
        }
    }
    return QDir::toNativeSeparators(nativePath);
}

// Brings what is still being typed, in an open cell editor or the title field, into the model. Run
// this before asking undo_.isClean() or reading the model's title and rows, or the last edit is
// missed.
void TestEditor::commitPendingEdits() {
    table_->commitOpenEditor();
    model_.setTitle(titleEdit_->text());
}

// Asks what to do with unsaved changes before the caller replaces or closes the test. False means
// the caller must stop: the answer was Cancel or Escape, or save() returned false. Nothing is
// asked when the undo stack is clean or the question was already settled at the session's end.
bool TestEditor::maybeSave(const QString& question) {
    commitPendingEdits();
    if (undo_.isClean() || discardConfirmed_) return true;
    QMessageBox box(QMessageBox::Warning, tr("Velmora Test Editor"),
                    tr("The test %1 has changes that are not saved.").arg(displayName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(question);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            // The save's own result is passed on, so a write that fails, or a Save As dialog that
            // is dismissed, also stops the caller and the changes stay in the window.
            return save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

void TestEditor::newTest() {
    if (!maybeSave(tr("Save them before starting a new test?"))) return;
    // One empty question to type into; saved only once something was typed.
    checker_.discard(model_.reset(QString(), std::vector<TestRow>(1)));
    // Path, import source, stamp and unread line describe one file together, so they are cleared
    // together. With path_ empty, the next save goes to saveAs.
    path_.clear();
    importedFrom_.clear();
    stamp_ = {};
    unreadFromLine_ = 0;
    showTitle();
    selectCell(0, 0);
    table_->setFocus();
}

void TestEditor::openChosen() {
    if (!maybeSave(tr("Save them before opening another test?"))) return;
    // The dialog starts in the open test's folder; without one, as after New or an import, in the
    // tests folder, and in the home folder when that has no native path.
    const QString folder =
        !path_.isEmpty()
            ? QFileInfo(path_).absolutePath()
            : drives_.nativePath(QString::fromLatin1(TestsFolder)).value_or(QDir::homePath());
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Open Test"), folder, tr(OpenFilter));
    if (!chosen.isEmpty()) loadFile(chosen);
}

bool TestEditor::openFile(const QString& nativePath) {
    if (!maybeSave(tr("Save them before opening another test?"))) return false;
    return loadFile(nativePath);
}

// Reads the file and puts it in place of the current test without asking about unsaved changes, so
// callers must have had a yes from maybeSave first, as openChosen and openFile do.
bool TestEditor::loadFile(const QString& nativePath) {
    // Made absolute because the path is kept: it goes into path_ or importedFrom_ and the recent
    // list, and must not depend on the working folder.
    const QString path = QFileInfo(nativePath).absoluteFilePath();
    OpenedTest opened = openTestForEditing(path);
    // A failed read returns before the model is touched, so the test already open stays as it was.
    if (!opened.error.isEmpty()) {
        tellPlainly(this, QMessageBox::Warning, tr("Velmora Test Editor"),
                    tr("%1 could not be opened: %2.").arg(shownFile(path), opened.error));
        // A file that exists but cannot be read keeps its place in the recent list; one that is
        // gone is taken out.
        if (!QFileInfo::exists(path)) recent_.remove(path);
        return false;
    }
    // Counted here because the rows are moved into the model on the next line.
    const qsizetype count = qsizetype(opened.rows.size());
    checker_.discard(model_.reset(opened.title, std::move(opened.rows)));
    discardConfirmed_ = false;
    unreadFromLine_ = opened.unreadFromLine;
    if (opened.imported) {
        // Not yet a test of this program: a save asks where to write it.
        path_.clear();
        importedFrom_ = path;
        stamp_ = {};
        // An imported bank counts as changed although nothing was typed, so closing or opening
        // another test asks about saving it first.
        undo_.resetClean();
    } else {
        path_ = path;
        importedFrom_.clear();
        // The stamp is what confirmWrite later compares with the file on disk to notice a change
        // made outside this window.
        stamp_ = stampOf(path);
        recent_.add(path);
    }
    showTitle();
    selectCell(0, 0);
    // The questions are what a test is opened for: the keys go to the table.
    table_->setFocus();
    // The path is put in after withShownDigits has run, so that call works on the text around the
    // count and not on a file name that holds digits.
    QString message =
        withShownDigits(tr("Opened %n question(s) from %1", nullptr, count)).arg(shownFile(path));
    if (unreadFromLine_ > 0) {
        message += tr("; the text from line %1 on comes after the end record and is "
                      "no part of the test")
                       .arg(shownNumber(unreadFromLine_));
    }
    if (opened.imported) {
        message += QStringLiteral(" (%1)").arg(opened.importedFormat);
        tellWhatTheImportLeft(path, opened);
    }
    statusBar()->showMessage(message);
    return true;
}

void TestEditor::tellWhatTheImportLeft(const QString& path, const OpenedTest& opened) {
    // The file's own wrong answers have no place in a test, whose choices are drawn from the
    // other questions' answers; questions of other kinds are named, so none goes unnoticed.
    QString text = tr("%1 was read as %2. Its wrong answers are not kept: the "
                      "program draws each question's choices from the other "
                      "questions' answers.")
                       .arg(shownFile(path), opened.importedFormat);
    // Each list is cut at 20 lines so the message box stays a usable size: with 23 questions left
    // out, 20 are named and the last line says 3 more.
    constexpr size_t Listed = 20;
    auto list = [&](const std::vector<QString>& lines) {
        for (size_t i = 0; i < std::min(Listed, lines.size()); ++i) {
            text += QLatin1Char('\n') + lines[i];
        }
        if (lines.size() > Listed) {
            text += tr("\n... and %1 more").arg(shownNumber(qint64(lines.size() - Listed)));
        }
    };
    if (!opened.leftOut.empty()) {
        text += withShownDigits(
            tr("\n\n%n question(s) could not be taken:", nullptr, int(opened.leftOut.size())));
        list(opened.leftOut);
    }
    if (!opened.toLookAt.empty()) {
        text += tr("\n\nOf the questions taken, to look at:");
        list(opened.toLookAt);
    }
    tellPlainly(this, QMessageBox::Information, tr("Velmora Test Editor"), text);
}

// Builds the menu afresh from the reloaded list, numbering the entries from 1 so that the digit
// after the ampersand is the entry's access key. With no files the menu is disabled.
void TestEditor::fillRecentMenu() {
    recentMenu_->clear();
    recent_.reload();
    int n = 0;
    for (const QString& path : recent_.files()) {
        ++n;
        QString name = QFileInfo(path).fileName();
        // A single ampersand in a menu text marks an access key and is not shown; doubled, it is
        // shown once, so Q&A.csv is passed as Q&&A.csv.
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The name is filled in last, so a file name that itself holds %1 or %2 is not taken for a
        // place to fill.
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(n).arg(name));
        a->setToolTip(path);
        a->setStatusTip(path);
        // The path is captured by value because the loop's reference ends with the loop, and
        // opening a file changes the recent list.
        connect(a, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentMenu_->setEnabled(n > 0);
}

void TestEditor::openRecent(const QString& path) {
    openFile(path);
}

bool TestEditor::save() {
    commitPendingEdits();
    if (path_.isEmpty()) return saveAs();
    return writeTo(path_);
}

// Asks for a file name, then either writes the test through writeTo or a copy in another format
// through exportTo. Returns false when the dialog is dismissed.
bool TestEditor::saveAs() {
    commitPendingEdits();
    // New tests go where the program keeps them, under the name the creator would give.
    CreateDataFolders(drives_);
    QString start = path_;
    if (start.isEmpty()) {
        // The suggested name comes from the title; a title that yields no name falls back to
        // NewTest.
        QString name = savedTestName(model_.title());
        if (name.isEmpty()) name = QStringLiteral("NewTest");
        const QString folder =
            drives_.nativePath(QString::fromLatin1(NewTestFolder)).value_or(QDir::homePath());
        start = folder + QLatin1Char('/') + name + QStringLiteral(".csv");
    }
    // The test itself, or a copy for a learning platform in a question bank's format.
    struct SaveFormat {
        const char* filter;
        const char* suffix;
    };
    static const SaveFormat formats[] = {
        {QT_TR_NOOP("Tests (*.csv)"), "csv"},
        {QT_TR_NOOP("GIFT question banks (*.gift)"), "gift"},
        {QT_TR_NOOP("Aiken question banks (*.txt)"), "txt"},
        {QT_TR_NOOP("Moodle XML question banks (*.xml)"), "xml"},
        {QT_TR_NOOP("Sheets of questions and answers (*.tsv)"), "tsv"},
    };
    QStringList filters;
    // Kept in the same order as formats: the handler below uses a filter's position in this list
    // as the index into that table.
    for (const SaveFormat& f : formats) filters << tr(f.filter);
    QFileDialog dialog(this, tr("Save Test As"), start);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The default suffix follows the chosen filter, so a name typed without one gets gift after
    // the GIFT filter is picked, instead of csv. The handler refers to locals, which outlive the
    // dialog because they are declared before it.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const qsizetype at = filters.indexOf(filter);
        if (at >= 0) dialog.setDefaultSuffix(QString::fromLatin1(formats[at].suffix));
    });
    dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    // The finished file name decides the format, not the filter. The program's own format, and a
    // name that tells no format, go to writeTo.
    const std::optional<QuestionFormat> format = formatOfFileName(chosen);
    if (format && *format != QuestionFormat::Velmora) return exportTo(chosen, *format);
    return writeTo(chosen);
}

// Writes the rows in a question bank's format. It leaves path_, stamp_ and the undo stack's clean
// mark alone, and does not pass through confirmWrite, so the checker's verdict is not asked about
// here.
bool TestEditor::exportTo(const QString& nativePath, QuestionFormat format) {
    std::vector<ImportedQuestion> questions;
    questions.reserve(model_.rows().size());
    for (const TestRow& row : model_.rows()) {
        QStringList wrong;
        for (const QString& w : row.wrong) {
            // Blank wrong-answer cells are dropped, so a row with just the second of its three
            // filled is exported with a list of one.
            if (!w.isEmpty()) wrong << w;
        }
        questions.push_back({row.stationary, row.question, row.answer, 0, wrong});
    }
    RepeatableRandom random(0);
    random.seedFromClock();
    // The format alone does not tell the separator of a sheet; the suffix does, in upper or lower
    // case.
    const bool tabs =
        QFileInfo(nativePath).suffix().compare(QLatin1String("tsv"), Qt::CaseInsensitive) == 0;
    const ExportedBank bank = exportBank(questions, format, model_.title(), tabs, random);
    // A refusal is reported before the file is opened for writing, so an existing file of that
    // name is left as it was.
    if (!bank.refusal.isEmpty()) {
        QMessageBox::warning(
            this, tr("Velmora Test Editor"),
            tr("The test cannot be saved as %1: %2.").arg(formatName(format), bank.refusal));
        return false;
    }
    const WriteOutcome outcome = writeReportFile(nativePath, bank.bytes);
    if (!outcome.ok) {
        QMessageBox::critical(this, tr("Velmora Test Editor"),
                              tr("The test could not be saved as %1: %2.")
                                  .arg(shownFile(nativePath), outcome.reason));
        return false;
    }
    // A copy for another program: the test itself is still the file it was, or unsaved.
    QString said = tr("Saved %1 questions as %2 in %3.")
                       .arg(shownNumber(qsizetype(questions.size())), formatName(format),
                            shownFile(nativePath));
    if (bank.choicesDrawn) {
        // One question with a wrong answer of its own is enough to choose the wording that speaks
        // of both own and drawn answers.
        const bool own = std::any_of(questions.begin(), questions.end(),
                                     [](const ImportedQuestion& q) { return !q.wrong.isEmpty(); });
        said += QLatin1Char(' ') + (own ? tr("Each question's own wrong answers were written, "
                                             "and those it lacks drawn from the other "
                                             "questions' answers.")
                                        : tr("Each question's three wrong answers were drawn "
                                             "from the other questions' answers."));
    }
    statusBar()->showMessage(said);
    return true;
}

// Asks whatever must be asked before a test is written. An empty result means the caller goes on
// and writes; a value means the matter is settled, and is what the caller returns: false when the
// user backed out, or the result of the Save As chosen instead.
std::optional<bool> TestEditor::confirmWrite(const QString& nativePath) {
    // currentCheck runs a check that is still due at once, so the verdict belongs to the rows
    // about to be written and not to those before the last edit.
    const LiveCheck& check = currentCheck();
    if (!check.canBeTaken) {
        QMessageBox box(QMessageBox::Warning, tr("Velmora Test Editor"),
                        tr("Velmora would not take this test as it stands: %1.")
                            .arg(CheckFindings::verdict(check.verdict)),
                        QMessageBox::Cancel, this);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(
            tr("The checker's findings beside the table say why. Save it all the same?"));
        QPushButton* anyway = box.addButton(tr("Save Anyway"), QMessageBox::AcceptRole);
        // Cancel is the default, so pressing Enter without reading does not write. Closing the box
        // also counts as a no, since just a click on the added button goes on.
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() != anyway) return false;
    }
    // The questions below concern the file this test came from. A save to another path skips them;
    // a Save As that picks the same file again still meets them.
    if (nativePath != path_) return std::nullopt;
    const FileStamp now = stampOf(nativePath);
    // Both must exist for a change to count: a file deleted since it was opened holds nothing to
    // write over, so no question is asked.
    if (stamp_.exists && now.exists && now != stamp_) {
        QMessageBox box(
            QMessageBox::Warning, tr("Velmora Test Editor"),
            tr("%1 was changed on disk since it was opened here.").arg(shownFile(nativePath)),
            QMessageBox::Cancel, this);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(
            tr("Saving writes over those changes. Save As writes this test to another file."));
        QPushButton* overwrite = box.addButton(tr("Overwrite"), QMessageBox::AcceptRole);
        QPushButton* other = box.addButton(tr("Save As..."), QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == other) {
            path_.clear();  // so the dialog does not offer the same file again
            stamp_ = {};
            const bool saved = saveAs();
            if (!saved) {
                path_ = nativePath;
                stamp_ = now;
            }
            // Returning a value here keeps writeTo from going on to write the old path after the
            // other file was dealt with.
            return saved;
        }
        if (box.clickedButton() != overwrite) return false;
    }
    if (unreadFromLine_ > 0) {
        QMessageBox box(QMessageBox::Warning, tr("Velmora Test Editor"),
                        tr("%1 holds text from line %2 on, after its end record, "
                           "which is no part of the test.")
                            .arg(shownFile(nativePath), shownNumber(unreadFromLine_)),
                        QMessageBox::Cancel, this);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(tr("Saving leaves that text out. Save all the same?"));
        QPushButton* anyway = box.addButton(tr("Save Anyway"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() != anyway) return false;
    }
    return std::nullopt;
}

// Writes the test and makes the written file the current one. The state below is changed after the
// write has succeeded: on failure the path, the stamp and the unsaved mark stay as they were.
bool TestEditor::writeTo(const QString& nativePath) {
    if (const std::optional<bool> settled = confirmWrite(nativePath)) return *settled;
    const WriteOutcome outcome = saveTestAs(nativePath, model_.title(), model_.rows());
    if (!outcome.ok) {
        tellPlainly(this, QMessageBox::Critical, tr("Velmora Test Editor"),
                    tr("The test could not be saved as %1: %2.\n\n"
                       "Your changes are kept; save again once the problem "
                       "is fixed, or save as another file.")
                        .arg(shownFile(nativePath), outcome.reason));
        return false;
    }
    if (nativePath == path_) unreadFromLine_ = 0;
    path_ = nativePath;
    importedFrom_.clear();
    // Taken anew after the write; with the old stamp, the next save would take this program's own
    // write for a change made by another.
    stamp_ = stampOf(nativePath);
    discardConfirmed_ = false;
    // Marks this point of the undo history as saved, so undoing back to it later makes the test
    // clean again.
    undo_.setClean();
    recent_.add(nativePath);
    showTitle();
    const int count = model_.rowCount();
    const QString saved = withShownDigits(tr("Saved %n question(s) as %1", nullptr, count))
                              .arg(shownFile(nativePath));
    statusBar()->showMessage(saved);
    announcer_.say(saved);
    return true;
}

void TestEditor::closeEvent(QCloseEvent* event) {
    if (maybeSave(tr("Save them before closing?"))) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Called when the desktop session is ending. Changes still being typed are committed first so that
// they count; a clean test lets the session end without a word.
void TestEditor::commitSession(QSessionManager& manager) {
    commitPendingEdits();
    if (undo_.isClean()) return;
    if (!manager.allowsInteraction()) {
        // Nothing may be asked, and nothing is dropped without a yes: the session is asked
        // to wait.
        manager.cancel();
        return;
    }
    const bool mayEnd = maybeSave(tr("Save them before the session ends?"));
    // Ends the interaction that allowsInteraction granted, so other programs may ask their own
    // questions. It must come after the last dialog, whatever the answer was.
    manager.release();
    if (!mayEnd) {
        manager.cancel();
    } else {
        // Discard was chosen, or the test saved: closing the window asks no more.
        discardConfirmed_ = true;
    }
}

void TestEditor::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    // The first item alone is looked at, here and in dropEvent: when several files are dropped,
    // the first is opened and the rest are ignored.
    if (data->hasUrls() && !data->urls().isEmpty() && data->urls().constFirst().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void TestEditor::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile()) return;
    event->acceptProposedAction();
    // The drop's own event ends before any question is asked.
    const QString path = urls.constFirst().toLocalFile();
    // The path is copied because the event's data is gone by the time this runs. With the window
    // as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this, path] { openFile(path); });
}

}  // namespace velmora
