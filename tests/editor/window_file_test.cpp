// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's files through the user's paths: saving, the prompts before anything is lost,
// a file changed on disk, opening by the recent files and by drag and drop.
#include "editorfixture.h"
#include "testfile/testwriter.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

namespace velmora {

namespace {

// The program's own bytes for questions s<k>, f<k>, a<k> with the given changes.
QByteArray expectedBytes(const QString& title, int n,
                         const std::function<void(std::vector<Question>&)>& change = {}) {
    // The questions carry running numbers from 1, and the change is applied after all of them
    // exist, so it may address any of the n by index.
    std::vector<Question> q;
    for (int k = 1; k <= n; ++k) {
        q.push_back({QString::number(k), QStringLiteral("s%1").arg(k), QStringLiteral("f%1").arg(k),
                     QStringLiteral("a%1").arg(k)});
    }
    if (change) change(q);
    return testFileBytes(title, q);
}

// Gives the file tests a common starting point: openAndEdit() leaves an open, modified test, and
// edited() is what that test must look like once saved. The two belong together only for the
// default text, whose double quotes are expected back as single ones.
class EditorFiles : public EditorFixture {
protected:
    // Opens a test of eight questions and types into the first question's cell.
    QString openAndEdit(const QString& text = QStringLiteral("He said \"hi\"")) {
        const QString path = putTest("t.csv", 8);
        // EXPECT instead of ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns a QString.
        EXPECT_TRUE(editor->openFile(path));
        goTo(0, 1);
        type(text);
        // Enter commits the cell; until then the text is only in the cell's editor.
        key(Qt::Key_Return);
        EXPECT_TRUE(editor->isWindowModified());
        return path;
    }
    static QByteArray edited() {
        // The first question's fluid part is cell (0,1), the one openAndEdit() types into.
        return expectedBytes(QStringLiteral("Numbered"), 8,
                             [](auto& q) { q[0].fluid = QStringLiteral("He said 'hi'"); });
    }
};

}  // namespace

TEST_F(EditorFiles, CtrlSWritesTheProgramsOwnBytes) {
    const QString path = openAndEdit();
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(bytesOf(path), edited());
    EXPECT_FALSE(editor->isWindowModified());
    // Shown as typed is what was saved.
    EXPECT_EQ(cell(0, 1), QStringLiteral("He said 'hi'"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"t.csv"});
}

TEST_F(EditorFiles, ClosingWithChangesAsksAndLosesNothingWithoutAYes) {
    // One way to close, one answer, and what must follow from it: whether the window goes and
    // whether the file gets the edits.
    struct Case {
        const char* button;
        std::function<void(TestEditor&)> close;
        bool closed;
        bool written;
    };
    const auto ctrlW = [](TestEditor&) { key(Qt::Key_W, Qt::ControlModifier); };
    const auto ctrlQ = [](TestEditor&) { key(Qt::Key_Q, Qt::ControlModifier); };
    const Case cases[] = {
        {"Cancel", ctrlW, false, false},
        {"Discard", ctrlW, true, false},
        {"Save", ctrlW, true, true},
        {"Cancel", ctrlQ, false, false},
        {"Save", ctrlQ, true, true},
        // The window's close box.
        {"Cancel", [](TestEditor& w) { w.close(); }, false, false},
        {"Discard", [](TestEditor& w) { w.close(); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Some cases close the window, so each one starts with a new editor and a newly written
        // file.
        makeEditor();
        const QString path = openAndEdit();
        const QByteArray before = bytesOf(path);
        QString asked;
        // The answer is arranged before the close is requested. The checks after it do not wait,
        // so the box has to open and be answered within that call.
        answerBox(QString::fromUtf8(c.button), &asked);
        c.close(*editor);
        EXPECT_TRUE(asked.contains(QStringLiteral("not saved"))) << asked.toStdString();
        EXPECT_EQ(editor->isVisible(), !c.closed);
        // With Cancel and Discard the file must keep its bytes exactly; only Save may write the
        // edit.
        EXPECT_EQ(bytesOf(path), c.written ? edited() : before);
        if (!c.closed) {
            EXPECT_TRUE(editor->isWindowModified());
        }
    }
    // Without changes nothing is asked.
    makeEditor();
    ASSERT_TRUE(editor->openFile(putTest("t.csv", 8)));
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(EditorFiles, AFileChangedOnDiskIsNoticedBeforeItIsOverwritten) {
    const QString path = openAndEdit();
    QTest::qWait(20);  // a later time stamp, on file systems that keep milliseconds
    const QByteArray theirs = expectedBytes(QStringLiteral("Theirs"), 8);
    {
        // The inner scope closes the file, so the foreign bytes are on disk before the editor
        // looks at it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(theirs);
    }
    QString asked;
    answerBox(QStringLiteral("Cancel"), &asked);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(asked.contains(QStringLiteral("was changed on disk"))) << asked.toStdString();
    // Cancel must leave both sides intact: the other program's bytes on disk and the unsaved edit
    // in the window.
    EXPECT_EQ(bytesOf(path), theirs);
    EXPECT_TRUE(editor->isWindowModified());

    // Cancelling did not accept the foreign version, so the second Ctrl+S has to ask again before
    // it may overwrite.
    answerBox(QStringLiteral("Overwrite"));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(bytesOf(path), edited());
    EXPECT_FALSE(editor->isWindowModified());
    // Once written, the file is the editor's again: no question.
    goTo(1, 1);
    type(QStringLiteral("again"));
    key(Qt::Key_Return);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(editor->isWindowModified());
}

TEST_F(EditorFiles, SavingATestTheProgramWouldNotTakeAsksFirst) {
    const QString path = putTest("t.csv", 8);
    ASSERT_TRUE(editor->openFile(path));
    // Row 5 and two steps down with Shift select rows 5, 6 and 7; deleting them leaves questions 1
    // to 5 of the eight.
    goTo(5, 0);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Delete, Qt::ControlModifier);  // five questions left
    QString asked;
    answerBox(QStringLiteral("Cancel"), &asked);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(asked.contains(QStringLiteral("would not take"))) << asked.toStdString();
    // The refusal happens before anything is written: all eight questions are still in the file.
    EXPECT_EQ(bytesOf(path), expectedBytes(QStringLiteral("Numbered"), 8));
    answerBox(QStringLiteral("Save Anyway"));
    key(Qt::Key_S, Qt::ControlModifier);
    // The deleted rows were the last ones, so the remaining numbers still run from 1 to 5 and
    // match the generated questions.
    EXPECT_EQ(bytesOf(path).toStdString(),
              expectedBytes(QStringLiteral("Numbered"), 5).toStdString());
}

TEST_F(EditorFiles, AFailedSaveSaysWhereAndWhyAndKeepsTheChanges) {
    const QString path = openAndEdit();
    // The file's folder replaced by a file: no write can succeed there, not even as root.
    const QString folder = QFileInfo(path).path();
    // The folder has to be gone before a file can take its name.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QString said;
    answerBox(QStringLiteral("OK"), &said);
    key(Qt::Key_S, Qt::ControlModifier);
    // The message must use the path as the user knows it, with drive letter and backslashes, not
    // the real location in the test tree.
    EXPECT_TRUE(said.contains(QStringLiteral("could not be saved as c:\\Test\\Tests\\t.csv")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Your changes are kept")));
    EXPECT_TRUE(editor->isWindowModified());
    EXPECT_EQ(cell(0, 1), QStringLiteral("He said 'hi'"));
}

TEST_F(EditorFiles, TextAfterTheEndRecordIsNotDroppedWithoutAYes) {
    const QString path = tree.real(QStringLiteral("c:\\Test\\Tests\\tail.csv"));
    const QByteArray bytes =
        TestFileBuilder("Tail").numbered(6).end().raw("\"7\",\"late\",\"x\",\"y\"\r\n").bytes();
    tree.put(QStringLiteral("c:\\Test\\Tests\\tail.csv"), bytes);
    ASSERT_TRUE(editor->openFile(path));
    goTo(0, 0);
    type(QStringLiteral("x"));
    key(Qt::Key_Return);
    QString asked;
    answerBox(QStringLiteral("Cancel"), &asked);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(asked.contains(QStringLiteral("from line 9 on"))) << asked.toStdString();
    // The text behind the end record would be lost by a save, so Cancel has to leave the file byte
    // for byte as it was.
    EXPECT_EQ(bytesOf(path), bytes);
}

// A file's name is shown as it stands in the boxes that name it: "%1" in it is not filled in
// with the line number, "<h1>" and "<!--" are no markup.
TEST_F(EditorFiles, FileNamesAreShownAsTheyStandInTheBoxes) {
    const QString name = QStringLiteral("%1 <h1>Quiz<!--");
    const QString tail = "c:\\Test\\Tests\\" + name + ".csv";
    tree.put(tail,
             TestFileBuilder("Tail").numbered(6).end().raw("\"7\",\"x\",\"y\",\"z\"\r\n").bytes());
    const QString notes = "c:\\Test\\Tests\\" + name + ".txt";
    tree.put(notes, "Bring pencils.\n");
    QString said;
    Qt::TextFormat format = Qt::AutoText;
    // Reads the next box and closes it, as Cancel or OK would.
    const auto readBox = [&] {
        whenShown<QMessageBox>([&](QMessageBox* box) {
            said = box->text();
            format = box->textFormat();
            box->done(0);
        });
    };
    ASSERT_TRUE(editor->openFile(tree.real(tail)));
    goTo(0, 0);
    type(QStringLiteral("x"));
    key(Qt::Key_Return);
    readBox();
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(said.contains(tail)) << said.toStdString();
    EXPECT_TRUE(said.contains(" holds text from line 9 on")) << said.toStdString();
    EXPECT_EQ(format, Qt::PlainText);

    makeEditor();
    readBox();
    EXPECT_FALSE(editor->openFile(tree.real(notes)));
    EXPECT_TRUE(said.contains(notes)) << said.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(EditorFiles, OwnWrongAnswersAreTypedPastedUndoneAndSaved) {
    const QString path = putTest("t.csv", 6);
    ASSERT_TRUE(editor->openFile(path));
    goTo(1, WrongAnswer1Column);
    type(QStringLiteral("w1"));
    key(Qt::Key_Tab);
    type(QStringLiteral("say \"w2\""));
    key(Qt::Key_Return);
    EXPECT_EQ(cell(1, WrongAnswer2Column), QStringLiteral("say 'w2'"));
    // Undone and redone as any other cell.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(1, WrongAnswer2Column), QString());
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cell(1, WrongAnswer2Column), QStringLiteral("say 'w2'"));
    // A row of a spreadsheet with all six columns.
    QApplication::clipboard()->setText(QStringLiteral("S\tF\tA\tx\ty\tz\n"));
    goTo(4, 0);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(4, WrongAnswer3Column), QStringLiteral("z"));
    // Copied back whole, with its wrong answers.
    goTo(4, 0);
    key(Qt::Key_End, Qt::ShiftModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("S\tF\tA\tx\ty\tz\n"));

    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(bytesOf(path), expectedBytes(QStringLiteral("Numbered"), 6, [](auto& q) {
                  q[1].wrong = {QStringLiteral("w1"), QStringLiteral("say 'w2'"), QString()};
                  q[4] = {QStringLiteral("5"),
                          QStringLiteral("S"),
                          QStringLiteral("F"),
                          QStringLiteral("A"),
                          {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}};
              }));
}

TEST_F(EditorFiles, ANewTestIsSavedInTheNewTestFolderUnderItsCleanedTitle) {
    editor->titleEdit()->setFocus();
    type(QStringLiteral("Unit 3: Verbs?"));
    key(Qt::Key_Return);  // into the table, on the empty first question
    type(QStringLiteral("Say"));
    // Tab commits a cell and moves right, so the three texts fill one question from left to right.
    key(Qt::Key_Tab);
    type(QStringLiteral("French"));
    key(Qt::Key_Tab);
    type(QStringLiteral("oui"));
    key(Qt::Key_Return);
    QString startedIn, proposed;
    // The handler has to be in place before Ctrl+S opens the dialog. It copies the folder and the
    // proposed name out while the dialog exists, and the comparison follows after the save.
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        startedIn = dialog->directory().absolutePath();
        // This object name belongs to Qt's own file dialog; a native one has no such child, and
        // the assertion would fail. ASSERT leaves only this lambda, not the test.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        proposed = name->text();
        QTest::keyClick(name, Qt::Key_Return);
    });
    answerBox(QStringLiteral("Save Anyway"));  // one question is too few to be taken
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(startedIn,
              QDir(tree.real(QStringLiteral("c:\\Test\\Tests\\NewTest"))).absolutePath());
    // Spaces, the colon and the question mark are dropped from the file name only; the title
    // inside the file keeps them, as the expected bytes show.
    EXPECT_EQ(proposed, QStringLiteral("Unit3Verbs.csv"));
    const QString saved = tree.real(QStringLiteral("c:\\Test\\Tests\\NewTest\\Unit3Verbs.csv"));
    EXPECT_EQ(bytesOf(saved), testFileBytes(QStringLiteral("Unit 3: Verbs?"),
                                            {{QStringLiteral("1"), QStringLiteral("Say"),
                                              QStringLiteral("French"), QStringLiteral("oui")}}));
    EXPECT_EQ(editor->filePath(), saved);
    EXPECT_EQ(editor->windowTitle(),
              QStringLiteral("Unit3Verbs.csv[*] \u2014 Velmora Test Editor"));
}

TEST_F(EditorFiles, AFileThatIsNoTestIsRefusedWithItsReason) {
    const QString path = tree.real(QStringLiteral("c:\\Test\\Tests\\notes.txt"));
    tree.put(QStringLiteral("c:\\Test\\Tests\\notes.txt"), "Bring pencils.\nNo test today.\n");
    QString said;
    answerBox(QStringLiteral("OK"), &said);
    EXPECT_FALSE(editor->openFile(path));
    EXPECT_TRUE(said.contains(QStringLiteral("c:\\Test\\Tests\\notes.txt"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("no Velmora test"))) << said.toStdString();
    // A refused file must not become the editor's current path, where a later save would go.
    EXPECT_EQ(editor->filePath(), QString());
}

// A question bank of another format opens as a new, unsaved test, its questions in the
// table; what the import did not take, and a picture it cannot show, is told, by line.
TEST_F(EditorFiles, AQuestionBankOfAnotherFormatIsImportedAndItsLeftOutsTold) {
    const QString path = tree.real(QStringLiteral("c:\\Test\\Tests\\bank.gift"));
    tree.put(QStringLiteral("c:\\Test\\Tests\\bank.gift"),
             "// a bank\n"
             "::Q1:: What is 2+2? {=4 ~3 ~5}\n"
             "\n"
             "The sun is a star. {T}\n"
             "\n"
             "Capital of France? {=Paris ~Rome ~Berlin}\n"
             "\n"
             "<img src=\"map.png\">Which country? {=Chile ~Peru}\n");
    QString said;
    answerBox(QStringLiteral("OK"), &said);
    ASSERT_TRUE(editor->openFile(path));
    EXPECT_TRUE(said.contains(QStringLiteral("wrong answers are not kept"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("line 4: "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("line 8: the picture map.png is not shown")))
        << said.toStdString();
    ASSERT_EQ(editor->model().rowCount(), 3);
    EXPECT_EQ(cell(0, 1), QStringLiteral("What is 2+2?"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("4"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("Paris"));
    // Not yet a test file: nothing is written over the bank without a new name.
    EXPECT_EQ(editor->filePath(), QString());
    // The findings are on the test it would be saved as, by that test's lines and questions:
    // the empty stationary part of question 2 is on line 3 of the test, not of the bank.
    const LiveCheck& check = editor->currentCheck();
    EXPECT_TRUE(check.summary.startsWith(QStringLiteral("The test bank.gift would be saved as: ")))
        << check.summary.toStdString();
    QStringList shown;
    for (int i = 0; i < editor->findingsList()->count(); ++i) {
        shown << editor->findingsList()->item(i)->text();
    }
    EXPECT_TRUE(
        shown.join(QLatin1Char('\n'))
            .contains(QStringLiteral("In the test as it would be saved, line 3 (question 2): "
                                     "note: the stationary part of question 2 is empty")))
        << shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EditorFiles, AFileDroppedOnTheWindowOpensAfterTheQuestion) {
    const QString first = openAndEdit();
    const QString dropped = putTest("dropped.csv", 7);
    QMimeData data;
    // The events refer to this object without owning it, so it has to outlive them.
    data.setUrls({QUrl::fromLocalFile(dropped)});
    const QPoint at = editor->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(editor.get(), &enter);
    // A drop is only delivered to a widget that accepted the drag on entry, so going on after a
    // refusal would test something no user can do.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QString asked;
    answerBox(QStringLiteral("Cancel"), &asked);
    QApplication::sendEvent(editor.get(), &drop);
    // The question need not have been asked when sendEvent returns, so the test waits for its text
    // instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }));
    EXPECT_EQ(editor->filePath(), first);
    EXPECT_TRUE(editor->isWindowModified());  // Cancel: the changes stay, nothing opened

    // The cancelled drop is finished; another attempt needs its own enter and drop events.
    QDragEnterEvent enterAgain(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(editor.get(), &enterAgain);
    QDropEvent again(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    // A string of its own: the first one already holds text, and waiting on it would end
    // immediately.
    QString asked2;
    answerBox(QStringLiteral("Discard"), &asked2);
    QApplication::sendEvent(editor.get(), &again);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asked2.isEmpty(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->filePath() == dropped; }));
    EXPECT_EQ(editor->model().rowCount(), 7);
    EXPECT_FALSE(editor->isWindowModified());
}

TEST_F(EditorFiles, RecentFilesAreListedNewestFirstAndOpenFromTheMenu) {
    const QString a = putTest("a.csv", 6);
    const QString b = putTest("b.csv", 7);
    ASSERT_TRUE(editor->openFile(a));
    ASSERT_TRUE(editor->openFile(b));
    makeEditor();  // a later run reads the list kept by the earlier one
    QMenu* recent = editor->menuBar()->findChild<QMenu*>();
    for (QMenu* m : editor->findChildren<QMenu*>()) {
        if (m->title() == QStringLiteral("Open &Recent")) recent = m;
    }
    ASSERT_NE(recent, nullptr);
    // Stands in for opening the menu: the entries are read only after this signal, when the menu
    // has had its chance to fill itself.
    emit recent->aboutToShow();
    const QList<QAction*> entries = recent->actions();
    ASSERT_EQ(entries.size(), 2);
    // The digit behind the ampersand is the entry's keyboard mnemonic, counted from 1 with the
    // newest file first.
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&1 b.csv"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("&2 a.csv"));
    entries[1]->trigger();
    EXPECT_EQ(editor->filePath(), a);
    EXPECT_EQ(editor->model().rowCount(), 6);
}

}  // namespace velmora
