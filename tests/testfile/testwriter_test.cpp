// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/testwriter.h"

#include "files/datafolders.h"
#include "support/temptree.h"
#include "testfile/questionloop.h"
#include "testfile/testfile.h"

#include <QDir>

#include "support/samples.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>

namespace velmora {

namespace {

// Six questions numbered from 1, with the state as the fluid text and its capital as the answer.
std::vector<Question> stateCapitals() {
    const char* rows[][2] = {{"Alabama", "Montgomery"},    {"Alaska", "Juneau"},
                             {"Arizona", "Phoenix"},       {"Arkansas", "Little Rock"},
                             {"California", "Sacramento"}, {"Colorado", "Denver"}};
    std::vector<Question> qs;
    int n = 1;
    for (auto& r : rows) {
        qs.push_back({QString::number(n++), QStringLiteral("The Capital of :"),
                      QString::fromUtf8(r[0]), QString::fromUtf8(r[1])});
    }
    return qs;
}

// What a written test gives when read again: the name from its header and its questions without
// the end row.
struct ReadBack {
    QString name;
    std::vector<Question> questions;
};

// Opens the file through the program's own reader, so these tests check writer and reader against
// each other.
ReadBack readBack(const TempTree& t, const QString& path) {
    auto file = openTestFile(t.drives(), path);
    EXPECT_TRUE(file.has_value());
    ReadBack out;
    // The expectation above notes a failure but does not stop, so this return keeps the missing
    // file from being used.
    if (!file) return out;
    // The header has to be read before the loop, which begins with the record after it.
    TestRecord last = file->reader.ReadRecord();
    EXPECT_TRUE(isTestHeader(last));
    out.name = last.fields[1];
    runQuestionLoop(file->reader, last, [&](qsizetype row, const TestRecord& r) {
        // Rows come as indexes, so the list grows to fit a new one, and a row handed over twice is
        // written over in place.
        if (row >= static_cast<qsizetype>(out.questions.size())) out.questions.resize(row + 1);
        out.questions[row] = {r.fields[0], r.fields[1], r.fields[2], r.fields[3]};
    });
    // Empty if the test ended at its header, where there is no end row to take off.
    if (!out.questions.empty()) out.questions.pop_back();  // the blanked end row
    return out;
}

class TestWriter : public ::testing::Test {
protected:
    // The writer needs its folder to be there already. Each test has a fixture of its own, so
    // files of one test are not seen by another.
    void SetUp() override { CreateDataFolders(tree.drives()); }
    TempTree tree;
};

TEST_F(TestWriter, WritesStateCapitalsByteForByte) {
    const WriteOutcome w =
        WriteTestFile(tree.drives(), QStringLiteral("StateCapitals"), stateCapitals());
    ASSERT_TRUE(w.ok) << w.reason.toStdString();
    // The bytes are compared as well as the texts read back, because a change in quoting or line
    // ends could read back the same.
    EXPECT_EQ(tree.get(QStringLiteral("c:\\Test\\Tests\\NewTest\\StateCapitals.csv")),
              StateCapitalsFile);
    const ReadBack back = readBack(tree, newTestPath(QStringLiteral("StateCapitals")));
    EXPECT_EQ(back.name, QStringLiteral("StateCapitals"));
    ASSERT_EQ(back.questions.size(), 6u);
    EXPECT_EQ(back.questions[3].answer, QStringLiteral("Little Rock"));
}

TEST_F(TestWriter, TextsOfEveryKindReadBackUnchanged) {
    // Commas, blanks at the ends and an empty text come through because each field is written in
    // quotes. EOTX only starts with the end word, and since whole fields are compared it does not
    // end the test.
    const std::vector<Question> qs = {
        {"1", "a, b", "it's", "c,d"},
        {"2", QString::fromUtf8("é ß"), QString::fromUtf8("Ж 漢字"), QString::fromUtf8("😀")},
        {"3", "", " spaced ", "EOTX"}};
    // The name goes both into the file's name and into a header field, so its comma has to survive
    // in each.
    ASSERT_TRUE(WriteTestFile(tree.drives(), QStringLiteral("Math,Set1"), qs).ok);
    const ReadBack back = readBack(tree, newTestPath(QStringLiteral("Math,Set1")));
    EXPECT_EQ(back.name, QStringLiteral("Math,Set1"));
    ASSERT_EQ(back.questions.size(), qs.size());
    for (size_t i = 0; i < qs.size(); ++i) {
        EXPECT_EQ(back.questions[i].stationary, qs[i].stationary);
        EXPECT_EQ(back.questions[i].fluid, qs[i].fluid);
        EXPECT_EQ(back.questions[i].answer, qs[i].answer);
    }
}

TEST_F(TestWriter, DoubleQuotesInFieldsAreWrittenAsApostrophes) {
    const std::vector<Question> qs = {{"1", "He said \"hi\"", "\"", "a \"b\" c"}};
    ASSERT_TRUE(WriteTestFile(tree.drives(), QStringLiteral("Q"), qs).ok);
    // The change is one-way: an apostrophe read back does not tell whether a double quote was
    // given. A text of one double quote becomes one apostrophe.
    EXPECT_EQ(tree.get(newTestPath(QStringLiteral("Q"))),
              QByteArray("\"BOT\",\"Q\",\"Question\",\"Answer\"\r\n"
                         "\"1\",\"He said 'hi'\",\"'\",\"a 'b' c\"\r\n\"EOT\",,,\r\n"));
}

// Each text is its UTF-8 with every double quote an apostrophe, wherever in it the quote or a
// character other than ASCII stands (texts are written four units at a time where they can be).
TEST(TestWriterTexts, EveryUnitIsWrittenWhereverItStands) {
    // Besides the quote, these stand on both sides of where UTF-8 goes from one byte to two, and
    // of where the top bit of a 16-bit unit is set. The last takes two units.
    const QString odd[] = {QStringLiteral("\""),        QString(QChar(0x7F)),
                           QString(QChar(0x80)),        QStringLiteral("\u00e9"),
                           QString(QChar(0x7FFF)),      QString(QChar(0x8000)),
                           QStringLiteral("\U0001F600")};
    for (const QString& o : odd) {
        // Ten places, before each of the nine letters and after the last, so the odd unit stands
        // at each position of a group of four and in what is left over after the groups.
        for (int at = 0; at <= 9; ++at) {
            QString text = QStringLiteral("abcdefghi");
            text.insert(at, o);
            QByteArray field = text.toUtf8();
            field.replace('"', '\'');
            const QByteArray bytes = testFileBytes(QStringLiteral("T"), {{"1", text, "q", "a"}});
            // The number before the field and the texts after it are part of what is looked for,
            // so a unit lost or doubled at either end of the field would show.
            EXPECT_TRUE(bytes.contains("\r\n\"1\",\"" + field + "\",\"q\",\"a\"\r\n"))
                << text.toStdString() << " written as " << bytes.toStdString();
        }
    }
}

TEST_F(TestWriter, EmptyNameGivesDotCsvAndEmptyHeaderField) {
    ASSERT_TRUE(WriteTestFile(tree.drives(), QString(), {}).ok);
    EXPECT_EQ(tree.get(QStringLiteral("c:\\Test\\Tests\\NewTest\\.csv")),
              QByteArray("\"BOT\",\"\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n"));
}

TEST_F(TestWriter, ReplacesAnExistingTest) {
    ASSERT_TRUE(WriteTestFile(tree.drives(), QStringLiteral("T"), stateCapitals()).ok);
    ASSERT_TRUE(WriteTestFile(tree.drives(), QStringLiteral("T"), {{"1", "s", "f", "a"}}).ok);
    // One question and not seven: the new test takes the place of the old one and is not added to
    // it.
    EXPECT_EQ(readBack(tree, newTestPath(QStringLiteral("T"))).questions.size(), 1u);
}

TEST_F(TestWriter, MissingFolderFailsAndLeavesNoFile) {
    // Takes away the folder made in SetUp. The writer must report this and not make the folder
    // again.
    QDir(tree.real(QString::fromLatin1(NewTestFolder))).removeRecursively();
    const WriteOutcome w = WriteTestFile(tree.drives(), QStringLiteral("T"), stateCapitals());
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.reason.isEmpty());
    EXPECT_FALSE(tree.exists(newTestPath(QStringLiteral("T"))));
}

TEST_F(TestWriter, NameTheFileSystemRefusesFails) {
    const WriteOutcome w =
        WriteTestFile(tree.drives(), QString(300, QLatin1Char('x')), stateCapitals());
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.reason.isEmpty());
}

TEST_F(TestWriter, WriteThatFailsMidwayLeavesOldFileWhole) {
    ASSERT_TRUE(WriteTestFile(tree.drives(), QStringLiteral("T"), stateCapitals()).ok);
    const QByteArray before = tree.get(newTestPath(QStringLiteral("T")));

    std::vector<Question> big;
    // A record here takes at least 17 bytes, so 2000 of them make over 34,000, far above the limit
    // set below.
    for (int i = 0; i < 2000; ++i) big.push_back({QString::number(i + 1), "s", "f", "a"});
    // Files may grow to 1 KiB only: the write of the large test fails part-way.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going over the limit sends this signal, which by default ends the process. With it ignored,
    // the write returns an error instead, and that is the case wanted here.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. With the hard limit left alone, the old value can be set
    // again without special rights.
    rlimit small{1024, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const WriteOutcome w = WriteTestFile(tree.drives(), QStringLiteral("T"), big);
    // Put back before anything is checked, since the limit holds for the whole process and would
    // reach other files that it writes.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(w.ok);
    EXPECT_EQ(tree.get(newTestPath(QStringLiteral("T"))), before);
    // Hidden files are listed too, so that a half-written temporary file left behind would be
    // found whatever its name.
    EXPECT_EQ(
        QDir(tree.real(QString::fromLatin1(NewTestFolder))).entryList(QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("T.csv")});
}

TEST_F(TestWriter, AppendKeepsOldContents) {
    const QString path = QStringLiteral("c:\\Test\\Results\\r.csv");
    // The file does not exist yet: the first append creates it and the second adds to its end.
    ASSERT_TRUE(appendToFile(tree.drives(), path, "one\r\n").ok);
    ASSERT_TRUE(appendToFile(tree.drives(), path, "two\r\n").ok);
    EXPECT_EQ(tree.get(path), QByteArray("one\r\ntwo\r\n"));
}

TEST_F(TestWriter, FileThatCannotBeOpenedReadsAsNoTest) {
    EXPECT_FALSE(openTestFile(tree.drives(), QStringLiteral("c:\\Test\\missing.csv")).has_value());
    // A folder is there but cannot be read as a file, and gives the same empty result as a missing
    // one.
    EXPECT_FALSE(openTestFile(tree.drives(), QStringLiteral("c:\\Test")).has_value());
}

}  // namespace

}  // namespace velmora
