// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/livecheck.h"
#include "editor/testdocument.h"
#include "support/testfilebuilder.h"
#include "testfile/testwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {

namespace {

QString put(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile f(path);
    // A short write counts as a failure too. The failure is not fatal and the path is still
    // returned, so the test goes on. An existing file of that name is emptied first, and the file
    // is closed on return, before a caller reads it.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) ADD_FAILURE() << name;
    return path;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty file, so compare it
    // with content that is not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Six is the smallest test the program takes, so a test that drops one row or ends the questions
// early gets one that cannot be taken. Tests change their own copy.
std::vector<TestRow> sixQuestions() {
    std::vector<TestRow> rows;
    for (const char* s : {"Alabama|Montgomery", "Alaska|Juneau", "Arizona|Phoenix",
                          "Arkansas|Little Rock", "California|Sacramento", "Colorado|Denver"}) {
        // Each entry needs its bar, since both parts are used without a check; a space could not
        // part them because of Little Rock. The rows get no wrong answers of their own.
        const QStringList p = QString::fromUtf8(s).split(QLatin1Char('|'));
        rows.push_back({QStringLiteral("The Capital of :"), p[0], p[1]});
    }
    return rows;
}

}  // namespace

TEST(TestDocument, OpensWhatTheLoaderReads) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString title;
        std::vector<TestRow> rows;
        qsizetype unreadFromLine;
    };
    // The byte FC is ü in Windows-1252 but invalid in UTF-8, so that file can only be read by
    // falling back from UTF-8. The r after it ends the hex escape; a letter from a to f there
    // would be swallowed into it.
    const Case cases[] = {
        {"the program's own file",
         TestFileBuilder("Caps").question("The Capital of :", "Alabama", "Montgomery").bytes(),
         QStringLiteral("Caps"),
         {{QStringLiteral("The Capital of :"), QStringLiteral("Alabama"),
           QStringLiteral("Montgomery")}},
         0},
        {"Windows-1252",
         TestFileBuilder("W").question("Ville de", "Z\xfcrich", "Z\xfcrich").bytes(),
         QStringLiteral("W"),
         {{QStringLiteral("Ville de"), QStringLiteral("Z\u00fcrich"),
           QStringLiteral("Z\u00fcrich")}},
         0},
        {"doubled quotes become apostrophes, as a save writes them",
         QByteArray("\"BOT\",\"Q\",\"Question\",\"Answer\"\r\n"
                    "\"1\",\"Say \"\"yes\"\"\",\"f\",\"a\"\r\n\"EOT\",,,\r\n"),
         QStringLiteral("Q"),
         {{QStringLiteral("Say 'yes'"), QStringLiteral("f"), QStringLiteral("a")}},
         0},
        {"no end record",
         TestFileBuilder("N").numbered(2).noEnd().bytes(),
         QStringLiteral("N"),
         {{QStringLiteral("s1"), QStringLiteral("f1"), QStringLiteral("a1")},
          {QStringLiteral("s2"), QStringLiteral("f2"), QStringLiteral("a2")}},
         0},
        {"text after the end record",
         TestFileBuilder("E").numbered(1).end().raw("\r\n\"2\",\"late\",\"x\",\"y\"\r\n").bytes(),
         QStringLiteral("E"),
         {{QStringLiteral("s1"), QStringLiteral("f1"), QStringLiteral("a1")}},
         5},
        {"a header only", TestFileBuilder("H").bytes(), QStringLiteral("H"), {}, 0},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OpenedTest opened = openTestForEditing(put(dir, "t.csv", c.bytes));
        EXPECT_EQ(opened.error, QString());
        EXPECT_EQ(opened.title, c.title);
        EXPECT_EQ(opened.rows, c.rows);
        EXPECT_EQ(opened.unreadFromLine, c.unreadFromLine);
        EXPECT_FALSE(opened.imported);
    }
}

TEST(TestDocument, SaysWhyAFileIsNotOpened) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QString path;
        const char* says;
    };
    // The files are written while this array is filled, so the folder has to be made first. A
    // first field of Bot instead of BOT is enough to make a file no test.
    const Case cases[] = {
        {"no test", put(dir, "bot.csv", TestFileBuilder("x").firstField("Bot").bytes()),
         "no Velmora test"},
        {"no format", put(dir, "notes.txt", "Bring pencils.\nNo test today.\n"), "no Velmora test"},
        {"a broken question bank", put(dir, "bank.xml", "<quiz><question type=\"multichoice\">"),
         "line"},
        {"an empty file", put(dir, "empty.csv", ""), "the file is empty"},
        {"a folder", dir.path(), ""},
        {"a missing file", dir.filePath(QStringLiteral("missing.csv")), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OpenedTest opened = openTestForEditing(c.path);
        EXPECT_FALSE(opened.error.isEmpty());
        EXPECT_TRUE(opened.error.contains(QString::fromUtf8(c.says))) << opened.error.toStdString();
        // A refused file must not hand over rows read before the error.
        EXPECT_TRUE(opened.rows.empty());
    }
}

TEST(TestDocument, SavesTheProgramsOwnBytesAndReadsThemBackUnchanged) {
    QTemporaryDir dir;
    const std::vector<TestRow> rows = sixQuestions();
    const QString path = dir.filePath(QStringLiteral("caps.csv"));
    ASSERT_TRUE(saveTestAs(path, QStringLiteral("StateCapitals"), rows).ok);
    std::vector<Question> questions;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows carry no number of their own; a save numbers them by position from 1.
        questions.push_back(
            {QString::number(i + 1), rows[i].stationary, rows[i].question, rows[i].answer});
    }
    EXPECT_EQ(bytesOf(path), testFileBytes(QStringLiteral("StateCapitals"), questions));
    // Spelled out as well as compared with the writer, because a change to the writer would move
    // both sides of the comparison above together.
    EXPECT_TRUE(
        bytesOf(path).startsWith("\"BOT\",\"StateCapitals\",\"Question\",\"Answer\"\r\n"
                                 "\"1\",\"The Capital of :\",\"Alabama\",\"Montgomery\"\r\n"));
    EXPECT_TRUE(
        bytesOf(path).endsWith("\"6\",\"The Capital of :\",\"Colorado\",\"Denver\"\r\n"
                               "\"EOT\",,,\r\n"));

    const OpenedTest opened = openTestForEditing(path);
    EXPECT_EQ(opened.rows, rows);
    EXPECT_EQ(opened.title, QStringLiteral("StateCapitals"));
}

// A save made a piece at a time as the safe write takes them writes exactly the writer's bytes,
// whether the questions and their own wrong answers fit one piece or run over several.
TEST(TestDocument, SavesInPiecesExactlyTheWritersBytes) {
    // With wrong set, the rows whose index leaves remainder 1 on division by 3 get none: of six
    // rows, 0, 2, 3 and 5 have a wrong answer and 1 and 4 do not. The é and the Chinese character
    // take two and three bytes in UTF-8, so lengths in characters and in bytes differ. At 12000
    // rows of some 80 bytes the file nears one megabyte.
    const auto many = [](int count, bool wrong) {
        std::vector<TestRow> rows;
        for (int i = 0; i < count; ++i) {
            TestRow r{QStringLiteral("Welche Stadt ist die Hauptstadt von :"),
                      QStringLiteral("Land %1 \u00e9\u4e2d").arg(i),
                      QStringLiteral("Stadt %1").arg(i)};
            if (wrong && i % 3 != 1) r.wrong = {QStringLiteral("Falsch %1").arg(i), QString(), {}};
            rows.push_back(r);
        }
        return rows;
    };
    struct Case {
        const char* what;
        std::vector<TestRow> rows;
    } cases[] = {
        {"no questions", {}},
        {"six questions", sixQuestions()},
        {"six with one question's own wrong answers", many(6, true)},
        {"questions over several pieces", many(12000, false)},
        {"questions and own wrong answers over several pieces", many(12000, true)},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        std::vector<Question> questions;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const TestRow& r = c.rows[i];
            questions.push_back(
                {QString::number(i + 1), r.stationary, r.question, r.answer, r.wrong});
        }
        const QString path = dir.filePath(QStringLiteral("t.csv"));
        ASSERT_TRUE(saveTestAs(path, QStringLiteral("T"), c.rows).ok) << c.what;
        const QByteArray expected = testFileBytes(QStringLiteral("T"), questions);
        EXPECT_EQ(bytesOf(path), expected) << c.what;
        // The bytes built in memory must match as well, not just those that reached the disk.
        EXPECT_EQ(savedTestBytes(QStringLiteral("T"), c.rows), expected) << c.what;
    }
}

TEST(TestDocument, AFailedSaveSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
    // The last name has 300 characters, above the 255 that common file systems allow.
    const QString cases[] = {
        dir.filePath(QStringLiteral("no/such/t.csv")),  // a folder of the path is missing
        dir.filePath(QStringLiteral("folder.csv")),     // a folder stands at the path
        dir.filePath(QString(300, QLatin1Char('x'))),   // a name too long
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        const WriteOutcome outcome = saveTestAs(path, QStringLiteral("T"), sixQuestions());
        EXPECT_FALSE(outcome.ok);
        EXPECT_FALSE(outcome.reason.isEmpty());
    }
    // The failed save must leave what stood at the path in place.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.csv"))).isDir());
}

TEST(TestDocument, TheStampChangesWhenAnotherProgramWritesTheFile) {
    QTemporaryDir dir;
    const QString path = put(dir, "t.csv", "one");
    const FileStamp before = stampOf(path);
    EXPECT_TRUE(before.exists);
    EXPECT_EQ(stampOf(path), before);
    // Eight bytes after three, so the file's size differs even if both writes get the same
    // modification time.
    put(dir, "t.csv", "two more");
    EXPECT_NE(stampOf(path), before);
    EXPECT_FALSE(stampOf(dir.filePath(QStringLiteral("gone.csv"))).exists);
}

TEST(LiveCheck, FindingsPointAtTheirCellsAsTheCheckerSaysThem) {
    std::vector<TestRow> rows = sixQuestions();
    // Repeats row 1, and the finding is expected at the later of the two, row 4. Both this and the
    // empty answer are only warnings, so the test can still be taken.
    rows[4].question = QStringLiteral("Alaska");  // the fluid part of question 2 again
    rows[2].answer.clear();
    const LiveCheck check = checkRows(QStringLiteral("caps.csv"), QStringLiteral("Caps"), rows);
    EXPECT_TRUE(check.canBeTaken);
    EXPECT_TRUE(check.summary.startsWith(QStringLiteral("caps.csv: ok with warnings")))
        << check.summary.toStdString();
    const CellFinding* shared = nullptr;
    const CellFinding* empty = nullptr;
    // The pointers lead into check.findings and hold as long as check does. With several matches
    // the last one wins.
    for (const CellFinding& f : check.findings) {
        if (f.text.contains(QStringLiteral("same fluid part"))) shared = &f;
        if (f.text.contains(QStringLiteral("is empty"))) empty = &f;
    }
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->row, 4);
    EXPECT_EQ(shared->column, int(QuestionColumn));
    EXPECT_TRUE(shared->text.startsWith(QStringLiteral("caps.csv:6: warning: questions 2 and 5")))
        << shared->text.toStdString();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->row, 2);
    EXPECT_EQ(empty->column, int(AnswerColumn));
}

TEST(TestDocument, OwnWrongAnswersRoundTripByteForByteAndABrokenBlockIsKeptApart) {
    QTemporaryDir dir;
    std::vector<TestRow> rows = sixQuestions();
    rows[0].wrong = {QStringLiteral("Mobile"), QStringLiteral("Huntsville"), QString()};
    rows[5].wrong = {QStringLiteral("Boulder"), QString(), QString()};
    const QString path = dir.filePath(QStringLiteral("caps.csv"));
    ASSERT_TRUE(saveTestAs(path, QStringLiteral("Caps"), rows).ok);
    const QByteArray saved = bytesOf(path);
    // Only questions with wrong answers of their own are listed, by question number, and each gets
    // all three fields even where one is empty.
    EXPECT_TRUE(
        saved.endsWith("\"EOT\",,,\r\n"
                       "\"BOW\",\"Wrong answer 1\",\"Wrong answer 2\",\"Wrong answer 3\"\r\n"
                       "\"1\",\"Mobile\",\"Huntsville\",\"\"\r\n"
                       "\"6\",\"Boulder\",\"\",\"\"\r\n"
                       "\"EOW\",,,\r\n"));
    OpenedTest opened = openTestForEditing(path);
    EXPECT_EQ(opened.rows, rows);
    EXPECT_EQ(opened.unreadFromLine, 0);
    EXPECT_EQ(savedTestBytes(opened.title, opened.rows), saved);

    // A block with a flaw is no part of the table: a save would leave it out, and asks first.
    QByteArray broken = saved;
    // The test has six questions, so number 9 belongs to none.
    broken.replace("\"6\",\"Boulder\"", "\"9\",\"Boulder\"");
    opened = openTestForEditing(put(dir, "broken.csv", broken));
    // One bad record drops the whole block, the good one of question 1 included.
    EXPECT_EQ(opened.rows, sixQuestions());
    EXPECT_EQ(opened.unreadFromLine, 9);
}

TEST(LiveCheck, AFlawInTheWrongAnswersPointsAtItsQuestionsRow) {
    std::vector<TestRow> rows = sixQuestions();
    rows[3].wrong = {QStringLiteral("Little Rock"), QString(), QString()};  // its own answer
    const LiveCheck check = checkRows(QStringLiteral("caps.csv"), QStringLiteral("Caps"), rows);
    const CellFinding* flaw = nullptr;
    for (const CellFinding& f : check.findings) {
        if (f.text.contains(QStringLiteral("is its right answer"))) flaw = &f;
    }
    ASSERT_NE(flaw, nullptr);
    // In a saved file the wrong answers stand after the end record, yet the finding must lead to
    // the row and column where the user typed them.
    EXPECT_EQ(flaw->row, 3);
    EXPECT_EQ(flaw->column, int(WrongAnswer1Column));
    EXPECT_TRUE(check.canBeTaken);
}

TEST(LiveCheck, TellsATestTheProgramWouldNotTake) {
    struct Case {
        const char* what;
        std::vector<TestRow> rows;
    };
    const std::vector<TestRow> six = sixQuestions();
    std::vector<TestRow> endInside = six;
    // Ends the questions at the fourth record, which leaves fewer than six.
    endInside[3].answer = QStringLiteral("EOT");
    const Case cases[] = {
        {"three questions", std::vector<TestRow>(six.begin(), six.begin() + 3)},
        {"\"EOT\" in a field ends the questions early", endInside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LiveCheck check = checkRows(QStringLiteral("t.csv"), QStringLiteral("T"), c.rows);
        EXPECT_FALSE(check.canBeTaken);
        EXPECT_FALSE(check.findings.empty());
    }
    // The same rows unchanged pass, so the refusals above come from what each case altered.
    EXPECT_TRUE(checkRows(QStringLiteral("t.csv"), QStringLiteral("T"), sixQuestions()).canBeTaken);
}

}  // namespace velmora
