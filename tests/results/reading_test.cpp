// SPDX-License-Identifier: GPL-3.0-or-later
// The reader on files that other programs, cut-off writes and hostile users leave behind.
#include "results/linesplitter.h"
#include "results/questionline.h"
#include "resultsfixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace velmora {

namespace {

const QString Stamp = QStringLiteral("3-15-2024_2 05 09_PM");

std::vector<qsizetype> problemLines(const ResultsRead& read) {
    std::vector<qsizetype> lines;
    for (const Problem& p : read.problems) lines.push_back(p.line);
    return lines;
}

QStringList students(const ResultsRead& read) {
    QStringList names;
    for (const Attempt& a : read.attempts) names << a.student();
    return names;
}

// Two blocks with every kind of line end a file may have.
TEST(ResultsReading, CrLfAndCrAloneEndLines) {
    const QStringList lines =
        block("Ann", Stamp, "T", {true, false}) + block("Ben", Stamp, "T", {true, true});
    struct Case {
        const char* what;
        QString text;
    };
    QString mixed;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        mixed += lines[i] + (i % 3 == 0 ? "\r" : i % 3 == 1 ? "\n" : "\r\n");
    }
    const Case cases[] = {
        {"CR LF", lines.join("\r\n") + "\r\n"},          {"LF", lines.join("\n") + "\n"},
        {"CR alone", lines.join("\r") + "\r"},           {"mixed", mixed},
        {"no end after the last EOR", lines.join("\r")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ResultsRead read = readTexts({{"f", c.text}});
        EXPECT_EQ(students(read), (QStringList{"Ann", "Ben"}));
        EXPECT_TRUE(read.problems.empty()) << read.problems.front().message.toStdString();
        ASSERT_EQ(read.attempts.size(), 2u);
        EXPECT_EQ(read.attempts[1].line, 6);
        EXPECT_EQ(read.attempts[1].correctCount(), 2);
    }
}

// A line end cut between two pieces of text is still one line end.
TEST(ResultsReading, LineEndsAcrossPieces) {
    const QString text = QStringLiteral("a,b\r\nc\rd\n\ne,f");
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        for (qsizetype cut2 = cut; cut2 <= text.size(); ++cut2) {
            QStringList got;
            LineSplitter lines([&](QStringView line, std::vector<QStringView>& fields, bool) {
                got << line.toString() + QLatin1Char('/') + QString::number(fields.size());
                return true;
            });
            lines.feed(QStringView(text).left(cut));
            lines.feed(QStringView(text).mid(cut, cut2 - cut));
            lines.feed(QStringView(text).mid(cut2));
            lines.finish();
            EXPECT_EQ(got, (QStringList{"a,b/2", "c/1", "d/1", "/1", "e,f/2"}))
                << "cut at " << cut << " and " << cut2;
        }
    }
}

// A file whose last line lost its end, and the next block appended onto that line.
TEST(ResultsReading, BlockGluedOntoTheLineBefore) {
    const QStringList ann = block("Ann", Stamp, "T", {true, false});
    const QStringList ben = block("Ben", Stamp, "T", {true, true});
    QStringList cutAnn = ann.mid(0, 3);
    cutAnn << QStringLiteral("2,Wrong,s,q2,a2,wr");  // an append cut short
    struct Case {
        const char* what;
        QStringList lines;
        QStringList read;
        std::vector<qsizetype> problems;
    };
    const auto glue = [](QStringList first, const QStringList& second) {
        first.last() += second.first();
        return first + second.mid(1);
    };
    const Case cases[] = {
        {"EOR then BOR", glue(ann, ben), {"Ann", "Ben"}, {}},
        {"a cut-off question line then BOR", glue(cutAnn, ben), {"Ben"}, {1}},
        {"a stray fragment then BOR", glue({"junk"}, ben), {"Ben"}, {1}},
        {"three blocks, each glued", glue(glue(ann, ben), ann), {"Ann", "Ben", "Ann"}, {}},
        // A text that reads like a BOR record, followed by no header: an ordinary choice.
        {"BOR inside a text",
         QStringList{ann[0], ann[1], "1,Correct,s,q1,a1,a1,a1,xBOR,1 %,p,q,r", "EOR"},
         {"Ann"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ResultsRead read = readTexts({{"f", crlf(c.lines)}});
        EXPECT_EQ(students(read), c.read);
        EXPECT_EQ(problemLines(read), c.problems);
    }
}

// 23 short fields a line split in tens of thousands of ways each; a file of such lines must
// cost no more than its budget, and a usual file with commas in its texts none of its lines.
TEST(ResultsReading, JoiningCommasHasABudgetPerFile) {
    constexpr int Lines = 3000;
    QStringList hostile{QStringLiteral("BOR,100 %,Eve,") + Stamp + ",T", ResultsHeader};
    for (int i = 1; i <= Lines; ++i) {
        hostile << QString::number(i) + ",Correct" + QStringLiteral(",a").repeated(21);
    }
    hostile << "EOR";
    const ResultsRead bad = readTexts({{"hostile", crlf(hostile)}});
    ASSERT_EQ(bad.attempts.size(), 1u);
    EXPECT_EQ(bad.attempts[0].correctCount(), Lines);  // every line still counts
    EXPECT_LE(bad.joinsTried, JoinBudget::Allowance + JoinBudget::PerLine * (Lines + 3));

    // Every question of a usual class has a choice with a comma.
    QStringList usual{QStringLiteral("BOR,100 %,Ann,") + Stamp + ",T", ResultsHeader};
    for (int i = 1; i <= Lines; ++i) {
        usual << QStringLiteral(
                     "%1,Wrong,Capital of :,Country %1,Ottawa,Lima,Lima,Ottawa,"
                     "Mexico City,Havana, Cuba")
                     .arg(i);
    }
    usual << "EOR";
    const ResultsRead good = readTexts({{"usual", crlf(usual)}});
    EXPECT_TRUE(good.problems.empty()) << good.problems.size() << " problems";
    ASSERT_EQ(good.attempts.size(), 1u);
    const AnsweredQuestion q = good.attempts[0].question(good.attempts[0].questionCount() - 1);
    EXPECT_EQ(good.attempts[0].textOf(q.correctAnswer), QStringLiteral("Ottawa"));
    EXPECT_EQ(good.attempts[0].textOf(q.chosen), QStringLiteral("Lima"));
}

// Files of other encodings, read a piece at a time from disk.
TEST(ResultsReading, FilesInPiecesAndEncodings) {
    QTemporaryDir dir;
    const QString text = crlf(block(QString::fromUtf8("Zoë"), Stamp, "T", {true, false}));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray big;
    // Enough blocks for several pieces, CR alone as line ends.
    for (int i = 0; i < 3000; ++i)
        big += block("Ann", Stamp, "T", {true, false}).join("\r").toUtf8() + "\r";
    const Case cases[] = {
        {"UTF-8", text.toUtf8()},
        {"Windows-1252", text.toLatin1()},
        {"UTF-16 with its mark",
         QByteArray("\xFF\xFE") +
             QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(dir.filePath("r.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        ResultsRead read;
        readResultsFile(f.fileName(), read);
        EXPECT_EQ(students(read), QStringList{QString::fromUtf8("Zoë")});
        EXPECT_TRUE(read.problems.empty());
    }
    QFile f(dir.filePath("big.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(big);
    f.close();
    ResultsRead read;
    readResultsFile(f.fileName(), read);
    EXPECT_EQ(read.attempts.size(), 3000u);
    EXPECT_TRUE(read.problems.empty());
    // The texts are held once, however many attempts name them.
    EXPECT_LE(read.store->texts().size(), 12);
}

// A question line as long as a test the program takes can make it (a question of 5 MiB) is
// read, from a file in pieces; only a line longer than any the program writes is too long.
TEST(ResultsReading, TheLongestLinesTheProgramWritesAreRead) {
    QTemporaryDir dir;
    QStringList lines = block("Ann", Stamp, "T", {true, false});
    lines[2].replace(QStringLiteral("q1"), QString(5 << 20, QLatin1Char('x')));
    for (const qsizetype added : {qsizetype(0), LineSplitter::MostLineSize + (1 << 20)}) {
        SCOPED_TRACE(added);
        QFile f(dir.filePath("r.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(crlf(lines.mid(0, 4)).chopped(2).toUtf8());
        const QByteArray mib(1 << 20, 'y');
        for (qsizetype left = added; left > 0; left -= mib.size()) {
            ASSERT_EQ(f.write(mib.left(left)), std::min(left, mib.size()));
        }
        f.write("\r\nEOR\r\n");
        f.close();
        ResultsRead read;
        readResultsFile(f.fileName(), read);
        EXPECT_EQ(read.attempts.size(), added == 0 ? 1u : 0u);
        EXPECT_EQ(read.problems.size(), added == 0 ? 0u : 1u);
    }
}

}  // namespace

}  // namespace velmora
