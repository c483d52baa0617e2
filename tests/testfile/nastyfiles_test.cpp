// SPDX-License-Identifier: GPL-3.0-or-later
// Files no writer of tests makes, read the way the loader reads them: opened, the first
// record tested by the accept rule, then the question loop with the loader's row limit. Each
// must give the outcome the reading rules define, without crashing or looping.
#include "support/printers.h"
#include "support/temptree.h"
#include "takingrules/testlimits.h"
#include "testfile/questionloop.h"
#include "testfile/testfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace velmora {

namespace {

QByteArray header() {
    return "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n";
}
QByteArray question(int i) {
    const QByteArray n = QByteArray::number(i);
    return "\"" + n + "\",\"s" + n + "\",\"f" + n + "\",\"a" + n + "\"\r\n";
}
QByteArray questions(int from, int to) {
    QByteArray out;
    for (int i = from; i <= to; ++i) out += question(i);
    return out;
}
const QByteArray trailer = "\"EOT\",,,\r\n";
QByteArray test(int n) {
    return header() + questions(1, n) + trailer;
}

// Question `at` of a test of `n` questions with field `field` (0..3) replaced by `text`.
QByteArray testWithField(int n, int at, int field, const QByteArray& text) {
    QList<QByteArray> fields = question(at).chopped(2).split(',');
    fields[field] = text;
    return header() + questions(1, at - 1) + fields.join(',') + "\r\n" + questions(at + 1, n) +
           trailer;
}

QByteArray utf16le(const QByteArray& ascii) {
    QByteArray out("\xFF\xFE");
    for (char c : ascii) out.append(c).append('\0');
    return out;
}

QByteArray fieldsLine(int count) {
    QList<QByteArray> fields;
    for (int i = 1; i <= count; ++i) fields << "\"x" + QByteArray::number(i) + "\"";
    return fields.join(',') + "\r\n";
}

struct Expected {
    bool isTest = false;
    qsizetype questions = 0;  // questions used, rows 0 .. questions - 1
    int endField = -1;        // field of the end record that stopped reading; -1: the file's end
    qsizetype endLine = 0;    // line of the file that field starts on
    QString lastAnswer;       // answer of the last question used
};

struct NastyFile {
    std::string name;
    std::function<QByteArray()> bytes;
    Expected expected;
};

void PrintTo(const NastyFile& f, std::ostream* os) {
    *os << f.name;
}

Expected noTest() {
    return {};
}
Expected endsAtRecord(qsizetype questions, int field, qsizetype line, QString lastAnswer = {}) {
    return {true, questions, field, line, std::move(lastAnswer)};
}
Expected endsAtFileEnd(qsizetype questions, QString lastAnswer = {}) {
    return {true, questions, -1, 0, std::move(lastAnswer)};
}

std::vector<NastyFile> nastyFiles() {
    const qsizetype tenMegabytes = 10 * 1024 * 1024;
    std::vector<NastyFile> files = {
        {"Empty", [] { return QByteArray(); }, noTest()},
        {"OneQuote", [] { return QByteArray("\""); }, noTest()},
        {"OneLetter", [] { return QByteArray("B"); }, noTest()},
        {"OnlyAHeader", [] { return header(); }, endsAtFileEnd(0)},
        {"NoEndRecord", [] { return header() + questions(1, 7); }, endsAtFileEnd(7, "a7")},
        {"FieldOfTenMegabytes",
         [=] {
             return header() + questions(1, 5) + "\"6\",\"s6\",\"f6\",\"" +
                    QByteArray(tenMegabytes, 'x') + "\"\r\n" + trailer;
         },
         endsAtRecord(6, 0, 8, QString(tenMegabytes, QLatin1Char('x')))},
        // Beyond the reader's limit the answer keeps its start.
        {"FieldBeyondTheLimit",
         [] {
             return header() + questions(1, 5) + "\"6\",\"s6\",\"f6\",\"" +
                    QByteArray(MaximumTextLength + 1000, 'x') + "\"\r\n" + trailer;
         },
         endsAtRecord(6, 0, 8, QString(MaximumTextLength, QLatin1Char('x')))},
        // 99,998 questions between header and trailer: the row limit keeps the first 498.
        {"HundredThousandLines", [] { return test(99998); },
         endsAtRecord(MaximumQuestions, 0, 100000, "a498")},
        // Every line end is a separator, so the blank lines make empty records without end.
        {"HundredThousandEmptyLines", [] { return header() + QByteArray(99999, '\n'); },
         endsAtFileEnd(MaximumQuestions, "")},
        {"NulBytesInFields",
         [] {
             const char sixth[] = "\"6\",\"s\0\",\"f6\",\"a\0b\"\r\n";
             return header() + questions(1, 5) + QByteArray(sixth, sizeof sixth - 1) + trailer;
         },
         endsAtRecord(6, 0, 8, QString::fromUtf8(QByteArrayView("a\0b", 3)))},
        {"NulByteBeforeTheHeader", [] { return QByteArray(1, '\0') + test(6); }, noTest()},
        // Bytes that are not UTF-8 are read as Windows-1252.
        {"InvalidUtf8", [] { return testWithField(6, 6, 3, "\"caf\xE9\""); },
         endsAtRecord(6, 0, 8, QString::fromUtf8("café"))},
        {"InvalidUtf8AfterTheEndRecord", [] { return test(6) + "\xC3"; },
         endsAtRecord(6, 0, 8, "a6")},
        {"Utf16WithByteOrderMark", [] { return utf16le(test(6)); }, endsAtRecord(6, 0, 8, "a6")},
        // Bytes that are not UTF-8 only after the end record are never read.
        {"InvalidUtf8OnlyAfterTheEndRecord",
         [] { return testWithField(6, 6, 3, "\"caf\xC3\xA9\"") + "\xE9"; },
         endsAtRecord(6, 0, 8, QString::fromUtf8("café"))},
        // A quote that never closes takes the rest of the file, its "EOT" included.
        {"UnterminatedQuoteInAQuestion",
         [] { return header() + questions(1, 3) + "\"4\",\"s4,f4,a4\r\n5,s5,f5,a5\r\nEOT,,,\r\n"; },
         endsAtFileEnd(3, "a3")},
        {"UnterminatedQuoteInTheHeader",
         [] { return QByteArray("\"BOT\",\"T\r\n1,s,f,a\r\nEOT,,,\r\n"); }, endsAtFileEnd(0)},
        // A stray quote closes at the next one; the records after it shift by a field, and the
        // trailer's "EOT" lands in field 4.
        {"UnbalancedQuoteShiftsTheFields",
         [] {
             return header() + questions(1, 3) + "\"4\",\"s4,\"f4\",\"a4\"\r\n" + questions(5, 6) +
                    trailer;
         },
         endsAtRecord(5, 3, 8, "6")},
        {"LineOfThousandFields", [] { return header() + fieldsLine(1000) + trailer; },
         endsAtRecord(250, 0, 3, "x1000")},
        {"LineOfThousandAndOneFields", [] { return header() + fieldsLine(1001) + trailer; },
         endsAtRecord(250, 1, 3, "x1000")},
        {"EotAsTheLastBytes", [] { return header() + questions(1, 6) + "\"EOT\""; },
         endsAtRecord(6, 0, 8, "a6")},
        {"UnquotedEotWithBlanks", [] { return header() + questions(1, 6) + " EOT\t,,,\r\n"; },
         endsAtRecord(6, 0, 8, "a6")},
        {"EotInsideTextsIsNoEnd",
         [] {
             return header() + questions(1, 2) + "\"3\",\" EOT\",\"eot\",\"EOTS\"\r\n" +
                    questions(4, 6) + trailer;
         },
         endsAtRecord(6, 0, 8, "a6")},
    };
    // "EOT" in each field of the header and of the first and seventh of nine questions.
    for (int field = 0; field < RecordFieldCount; ++field) {
        QList<QByteArray> h = header().chopped(2).split(',');
        h[field] = "\"EOT\"";
        const QByteArray eotHeader = h.join(',') + "\r\n";
        files.push_back({"EotInHeaderField" + std::to_string(field + 1),
                         [=] { return eotHeader + questions(1, 6) + trailer; },
                         field == 0 ? noTest() : endsAtRecord(0, field, 1)});
        for (int at : {1, 7}) {
            files.push_back(
                {"EotInQuestion" + std::to_string(at) + "Field" + std::to_string(field + 1),
                 [=] { return testWithField(9, at, field, "\"EOT\""); },
                 endsAtRecord(at - 1, field, at + 1, "a" + QString::number(at - 1))});
        }
    }
    return files;
}

struct Outcome {
    bool opened = false;
    bool isTest = false;
    qsizetype rows = 0;
    TestRecord last;
    StringList lists[RecordFieldCount];
};

Outcome readAsTheLoader(const TempTree& tree, const QByteArray& bytes) {
    const QString path = QStringLiteral("c:\\Test\\Tests\\nasty.csv");
    tree.put(path, bytes);
    Outcome out;
    auto file = openTestFile(tree.drives(), path);
    if (!file) return out;
    out.opened = true;
    file->readRecords([&out](RecordReader& reader) {
        out.last = reader.ReadRecord();
        out.isTest = isTestHeader(out.last);
        if (!out.isTest) return;
        out.rows = runQuestionLoop(reader, out.last,
                                   {&out.lists[0], &out.lists[1], &out.lists[2], &out.lists[3]},
                                   LoaderRowLimit);
    });
    return out;
}

class NastyFiles : public ::testing::TestWithParam<NastyFile> {};

TEST_P(NastyFiles, ReadAsTheRulesDefine) {
    const Expected& want = GetParam().expected;
    TempTree tree;
    const Outcome got = readAsTheLoader(tree, GetParam().bytes());
    ASSERT_TRUE(got.opened);
    ASSERT_EQ(got.isTest, want.isTest);
    if (!want.isTest) return;

    const qsizetype used = got.rows > 0 ? got.rows - 1 : 0;
    EXPECT_EQ(used, want.questions);
    EXPECT_LE(got.rows, LoaderRowLimit);
    EXPECT_EQ(endFieldIndex(got.last), want.endField);
    if (want.endField >= 0) {
        EXPECT_EQ(got.last.lines[want.endField], want.endLine);
    } else {
        EXPECT_FALSE(got.last.complete)
            << "reading stopped without an end record or the file's end";
    }
    if (got.rows > 0) {
        for (const StringList& list : got.lists) EXPECT_TRUE(list.item(got.rows - 1).isEmpty());
    }
    if (want.questions > 0) {
        const QString answer = got.lists[3].item(want.questions - 1);
        EXPECT_TRUE(answer == want.lastAnswer) << "last answer has " << answer.size()
                                               << " characters: " << answer.left(40).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, NastyFiles, ::testing::ValuesIn(nastyFiles()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

}  // namespace velmora
