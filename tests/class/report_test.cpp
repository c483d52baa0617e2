// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowfixture.h"

#include "class/classask.h"
#include "support/waitwithin.h"
#include "support/whenshown.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTableView>

namespace velmora {
namespace {

// Drives the class window by its keys and checks what its printing, exports and editor command
// leave on disk. The fixture writes two students' results, two test files and a script that plays
// the editor, then opens the window and waits until both attempts show. A test puts its answers,
// such as a file name, into ask before it presses the key that needs them, then reads the file
// written and what was told to the user. The last test needs no class: it shows the real message
// box.
const QString Capitals = QStringLiteral("Capitals");

// A file that cannot be opened reads as empty, so the checks on its contents fail with their own
// message.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of a PDF file, as poppler reads it.
QString pdfText(const QString& path) {
    QProcess p;
    // The '-' sends the text to standard output instead of a file beside the PDF.
    p.start(QStringLiteral(VELMORA_PDFTOTEXT), {path, QStringLiteral("-")});
    // No start, no end within 30 seconds and a failing exit all give a text that holds none of the
    // words looked for.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("(unreadable)");
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ClassWindowReports : public ClassWindowTest {
protected:
    void SetUp() override {
        // Ann has one of two right and Ben both, so q2 is the harder question and comes first in
        // the questions' table.
        folder.write(QStringLiteral("Ann_Results.csv"),
                     resultsBlock(QStringLiteral("Ann Lee"), QStringLiteral("3-15-2024_2 05 09_PM"),
                                  Capitals, {true, false}));
        folder.write(QStringLiteral("Ben_Results.csv"),
                     resultsBlock(QStringLiteral("Ben Ross"),
                                  QStringLiteral("3-15-2024_2 07 09_PM"), Capitals, {true, true}));
        // Two tests, one of another title with the same question, and the editor's stand-in,
        // which writes down what it was started with.
        const QByteArray capitals =
            "BOT,Capitals,Question,Answer\r\n1,s,q1,a1\r\n2,s,q2,a2\r\nEOT\r\n";
        // Only the title differs between the two files, so the title alone can lead to the right
        // one. The copy is needed because replace changes the array it is called on.
        writeFile(QStringLiteral("tests/a/Other.csv"),
                  QByteArray(capitals).replace("Capitals", "Other"));
        writeFile(QStringLiteral("tests/b/Capitals.csv"), capitals);
        // The arguments go to a '.part' file that is then renamed, so that editor-arguments
        // appears only when it is whole.
        writeFile(QStringLiteral("editor.sh"),
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0-arguments.part\"\n"
                  "mv \"$0-arguments.part\" \"$(dirname \"$0\")/editor-arguments\"\n");
        // The shell has to read the script, and without the execute right it could not be started
        // as a program.
        QFile::setPermissions(out(QStringLiteral("editor.sh")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        places.testFolders = {out(QStringLiteral("tests"))};
        places.editorProgram = out(QStringLiteral("editor.sh"));
        ASSERT_NO_FATAL_FAILURE(open(places));
        // The files are read on another thread, so the rows come some time after open() returns.
        EXPECT_EQ_WITHIN(table("attemptsTable")->model()->rowCount(), 2, 5000);
        table("attemptsTable")->setFocus();
    }
    // Test files, the editor and the exports live apart from the results folder, where the window
    // refuses to write.
    QString out(const QString& name) const { return QDir(elsewhere.path()).filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(out(name)).path());
        QFile f(out(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A command of the File menu, by its mnemonic.
    void fileMenu(Qt::Key mnemonic) {
        // Alt+F opens the menu; the second key then goes to the open menu, without Alt.
        key(Qt::Key_F, Qt::AltModifier);
        key(mnemonic);
    }
    ClassPlaces places;
};

TEST_F(ClassWindowReports, PrintsTheReportAndSavesItAsPdf) {
    ask.printTo = out(QStringLiteral("printed.pdf"));
    key(Qt::Key_P, Qt::ControlModifier);
    ask.fileNames = {out(QStringLiteral("saved.pdf"))};
    fileMenu(Qt::Key_D);
    for (const QString& pdf :
         {out(QStringLiteral("printed.pdf")), out(QStringLiteral("saved.pdf"))}) {
        const QString text = pdfText(pdf);
        // 's q2' is the stationary part s and the question q2 joined by a space.
        for (const char* expected : {"Class report", "Test Capitals", "Ann Lee", "Ben Ross", "s q2",
                                     "Analysed: all attempts"}) {
            EXPECT_TRUE(text.contains(QLatin1String(expected)))
                << pdf.toStdString() << " lacks " << expected << ":\n"
                << text.toStdString();
        }
    }
}

// Each export writes velmora-results' table for the attempts chosen.
TEST_F(ClassWindowReports, ExportsTheTablesOfTheResultsTool) {
    struct Case {
        Qt::Key mnemonic;
        const char* file;
        QByteArray startsWith;
    };
    // The tables begin with the UTF-8 byte order mark. An \x escape takes in every hex digit that
    // follows: 'Test' is fine after \xBF, but a heading starting with A to F or a digit would need
    // its own string literal.
    const Case cases[] = {
        {Qt::Key_A, "attempts.csv", "\xEF\xBB\xBFTest,Date and time,Student,Right,Questions"},
        {Qt::Key_T, "tests.csv", "\xEF\xBB\xBFTest,Attempts,Students,Questions,Mean %"},
        {Qt::Key_U, "items.csv", "\xEF\xBB\xBFTest,Position,Stationary,Question,Correct Answer"},
        {Qt::Key_M, "matrix.csv", "\xEF\xBB\xBFTest,Student,Attempt,Date and time,Percent"},
        {Qt::Key_W, "report.html", "<?xml"},
    };
    for (const Case& c : cases) {
        ask.fileNames = {out(QString::fromLatin1(c.file))};
        fileMenu(c.mnemonic);
        const QByteArray bytes = bytesOf(out(QString::fromLatin1(c.file)));
        EXPECT_TRUE(bytes.startsWith(c.startsWith))
            << c.file << ": " << bytes.left(80).toStdString();
        // The beginnings above are headings only; the test's title shows that rows follow.
        EXPECT_TRUE(bytes.contains("Capitals")) << c.file;
    }
    EXPECT_TRUE(ask.told.isEmpty()) << ask.told.join(QLatin1Char('\n')).toStdString();
}

// A path inside the results folder is refused: no file appears, and the user is told once, with
// the folder as the reason.
TEST_F(ClassWindowReports, WritesNothingIntoTheFoldersItWatches) {
    const QString inside = folder.path(QStringLiteral("tests.csv"));
    ask.fileNames = {inside};
    fileMenu(Qt::Key_T);
    EXPECT_FALSE(QFile::exists(inside));
    // Stops here if nothing was told, since the next line reads the first entry.
    ASSERT_EQ(ask.told.size(), 1);
    EXPECT_TRUE(ask.told[0].contains(QLatin1String("results folder"))) << ask.told[0].toStdString();
}

// Ctrl+E on a question starts the test editor at the question's row of its test file, found
// by the test's title among the tests.
TEST_F(ClassWindowReports, OpensTheQuestionInTheEditorAtItsRow) {
    key(Qt::Key_O, Qt::AltModifier);  // Questi&ons
    QTableView* items = table("itemsTable");
    // The click below takes row 0, so the test stops unless that row is q2.
    ASSERT_EQ(column(items, 1).first(), QStringLiteral("s q2"));
    click(items, 0, 1);
    key(Qt::Key_E, Qt::ControlModifier);
    const QString said = out(QStringLiteral("editor-arguments"));
    // The editor is a process of its own and may finish after the key has been handled.
    EXPECT_TRUE_WITHIN(QFile::exists(said) && bytesOf(said).endsWith('\n'), 5000);
    // The script writes one argument a line: the option, the row of q2, the mark that ends the
    // options, and the path. It must be the file in tests/b, as Other.csv holds the same question.
    EXPECT_EQ(
        QString::fromUtf8(bytesOf(said)),
        QStringLiteral("--row\n2\n--\n%1\n").arg(out(QStringLiteral("tests/b/Capitals.csv"))));
    EXPECT_TRUE(ask.told.isEmpty()) << ask.told.join(QLatin1Char('\n')).toStdString();
}

// The real message box says a failure with the file's name as it stands: a name holding
// markup is never taken for a heading or a comment that hides the rest.
TEST(DialogClassAskTell, ANameWithMarkupIsShownAsItStands) {
    const QString text = QStringLiteral("/tmp/<h1>Class<!-- x.csv could not be written");
    QWidget window;
    window.show();
    QString shown;
    // Starts at a value other than the one expected, so the test fails if no box is ever shown.
    Qt::TextFormat format = Qt::AutoText;
    // Set up before tell(), which returns only after the box has been closed by done().
    whenShown<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        format = box->textFormat();
        box->done(0);
    });
    DialogClassAsk().tell(window, text);
    EXPECT_EQ(shown, text);
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace velmora
