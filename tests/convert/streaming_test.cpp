// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/importfixture.h"
#include "convert/linecutter.h"
#include "convert/packedquestions.h"
#include "convert/sheetsplitter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using Lines = std::vector<std::pair<int, std::string>>;

Lines linesOfPieces(const std::vector<QStringView>& pieces) {
    Lines out;
    LineCutter split(
        [&](int n, QStringView l) { out.emplace_back(n, l.toString().toStdString()); });
    for (QStringView p : pieces) split.feed(p);
    split.finish();
    return out;
}

const char* const Texts[] = {"",         "one", "a\r\nb",   "a\rb\nc\r\n",
                             "\r\n\r\n", "x\r", "\n\r\r\n", "é\r\n€\rb"};

// Wherever the pieces of a text are cut (between a CR and its LF too), its lines are those of
// the whole text split at CR LF, CR and LF.
TEST(LineCutter, LinesDoNotDependOnWhereThePiecesEnd) {
    for (const char* t : Texts) {
        const QString text = QString::fromUtf8(t);
        Lines whole;
        int n = 0;
        for (const QString& l : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
            whole.emplace_back(++n, l.toStdString());
        }
        for (qsizetype cut = 0; cut <= text.size(); ++cut) {
            SCOPED_TRACE(std::string(t) + " cut at " + std::to_string(cut));
            const QStringView v(text);
            EXPECT_EQ(linesOfPieces({v.left(cut), v.mid(cut)}), whole);
        }
    }
}

std::vector<std::pair<int, QStringList>> rowsOf(const QString& text, qsizetype pieceSize) {
    std::vector<std::pair<int, QStringList>> rows;
    SheetSplitter split(QLatin1Char(','), [&](SheetRow& r) { rows.emplace_back(r.line, r.cells); });
    for (qsizetype at = 0; at < text.size(); at += pieceSize)
        split.feed(QStringView(text).mid(at, pieceSize));
    split.finish();
    return rows;
}

// A sheet given a character at a time reads as the whole of it does: doubled quotes, line
// breaks inside quotes and CR LF all stand across two pieces somewhere.
TEST(SheetSplitter, RowsDoNotDependOnWhereThePiecesEnd) {
    const QString text = QStringLiteral(
        "Question,Answer\r\n\"He said \"\"hi\"\"\",\"two\r\nlines\"\r\n plain , 'x\r\r\n"
        "\"end\"\"\",\"q\"\"\"\"\"\n,,\n\"open");
    const auto whole = rowsOf(text, text.size());
    ASSERT_EQ(whole.size(), 5u);
    EXPECT_EQ(whole[1].second,
              (QStringList{QStringLiteral("He said \"hi\""), QStringLiteral("two\nlines")}));
    EXPECT_EQ(whole[3].first, 6);
    EXPECT_EQ(rowsOf(text, 1), whole);
    EXPECT_EQ(rowsOf(text, 2), whole);
}

struct Packed {
    std::string stationary, question, answer;
    std::vector<std::string> wrong;
};

ImportedQuestion importedOf(const Packed& p, int line) {
    ImportedQuestion q{QString::fromStdString(p.stationary), QString::fromStdString(p.question),
                       QString::fromStdString(p.answer), line};
    for (const std::string& w : p.wrong) q.wrong << QString::fromStdString(w);
    return q;
}

// Questions come back from their packed records as they went in, a text longer than a block
// included; wrong answers given later replace theirs until they are taken back.
TEST(PackedQuestions, GiveBackWhatWasPacked) {
    const std::vector<Packed> table = {
        {"", "What is the capital of France?", "Paris", {"Rome", "Berlin", "Madrid"}},
        {"The Symbol of :", "Gold", "Au", {}},
        {"", "Café ou thé ? 😀", "😀", {"é"}},
        {"", std::string(5 << 20, 'q'), "long", {}},
        {"s", "after the long one", "a", {"b", "c"}},
    };
    PackedQuestions packed;
    for (size_t i = 0; i < table.size(); ++i) packed.append(importedOf(table[i], int(i) * 7 + 1));
    ASSERT_EQ(packed.count(), qsizetype(table.size()));
    EXPECT_TRUE(packed.anyStationary());
    EXPECT_EQ(packed.withOwnWrongAnswers(), 3);
    for (size_t i = 0; i < table.size(); ++i) {
        const ImportedQuestion want = importedOf(table[i], int(i) * 7 + 1);
        const ImportedQuestion got = packed.at(qsizetype(i));
        EXPECT_EQ(got.stationary, want.stationary);
        EXPECT_EQ(got.question, want.question);
        EXPECT_EQ(got.answer, want.answer);
        EXPECT_EQ(got.wrong, want.wrong);
        EXPECT_EQ(got.line, want.line);
        EXPECT_EQ(packed.answer(qsizetype(i)), want.answer);
    }
    packed.setWrong(1, {QStringLiteral("Ag"), QStringLiteral("Cu")});
    packed.setWrong(0, {});
    EXPECT_EQ(packed.at(1).wrong, (QStringList{QStringLiteral("Ag"), QStringLiteral("Cu")}));
    EXPECT_TRUE(packed.at(0).wrong.isEmpty());
    EXPECT_EQ(packed.withOwnWrongAnswers(), 3);
    EXPECT_EQ(packed.at(4).wrong, importedOf(table[4], 0).wrong);
    packed.dropSetWrong();
    EXPECT_EQ(packed.at(0).wrong, importedOf(table[0], 0).wrong);
    EXPECT_TRUE(packed.at(1).wrong.isEmpty());
    packed.clear();
    EXPECT_EQ(packed.count(), 0);
    EXPECT_FALSE(packed.anyStationary());
}

// A text that starts with U+FEFF keeps it: there it is a character of the text, not a
// byte-order mark.
TEST(PackedQuestions, KeepAZeroWidthNoBreakSpaceAtATextsStart) {
    const QString mark(QChar(0xFEFF));
    PackedQuestions packed;
    packed.append(ImportedQuestion{mark + QStringLiteral("s"),
                                   mark + QStringLiteral("q"),
                                   mark + QStringLiteral("a"),
                                   1,
                                   {mark + QStringLiteral("w")}});
    const ImportedQuestion got = packed.at(0);
    EXPECT_EQ(got.stationary, mark + QStringLiteral("s"));
    EXPECT_EQ(got.question, mark + QStringLiteral("q"));
    EXPECT_EQ(got.answer, mark + QStringLiteral("a"));
    EXPECT_EQ(got.wrong, QStringList{mark + QStringLiteral("w")});
    EXPECT_EQ(packed.answer(0), mark + QStringLiteral("a"));
}

std::vector<std::string> findingsOf(const ImportResult& r) {
    std::vector<std::string> out;
    for (const auto* list : {&r.leftOut, &r.warnings, &r.notes}) {
        for (const ImportIssue& i : *list)
            out.push_back(std::to_string(i.line) + ": " + i.why.toStdString());
        out.emplace_back("--");
    }
    return out;
}

class Streamed : public ::testing::TestWithParam<const char*> {};

// A bank read as it streams, its questions settled into packed records, gives the questions,
// own wrong answers, lines and findings of the bank read whole.
TEST_P(Streamed, ReadsAsTheWholeBankReads) {
    const QString path = QLatin1String(GetParam()).startsWith(QLatin1Char('/'))
                             ? QLatin1String(GetParam())
                             : fixturePath(GetParam());
    const ImportResult whole = importQuestions(path, std::nullopt);
    PackedQuestions packed;
    const ImportResult streamed = streamQuestions(path, std::nullopt, packed);
    ASSERT_TRUE(whole.error.isEmpty()) << whole.error.toStdString();
    EXPECT_EQ(streamed.error, whole.error);
    EXPECT_EQ(streamed.title, whole.title);
    EXPECT_TRUE(streamed.questions.empty());
    ASSERT_EQ(packed.count(), qsizetype(whole.questions.size()));
    for (qsizetype i = 0; i < packed.count(); ++i) {
        const ImportedQuestion& w = whole.questions[size_t(i)];
        const ImportedQuestion s = packed.at(i);
        EXPECT_EQ(std::tie(s.stationary, s.question, s.answer, s.wrong, s.line),
                  std::tie(w.stationary, w.question, w.answer, w.wrong, w.line));
    }
    EXPECT_EQ(findingsOf(streamed), findingsOf(whole));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Streamed,
                         ::testing::Values("capitals.txt", "windows.txt", "mixed.gift", "quiz.xml",
                                           "twocolumns.csv", "threecolumns.tsv",
                                           VELMORA_CONVERT_GOLDEN "/inputs/rows.csv",
                                           VELMORA_CONVERT_GOLDEN "/inputs/symbols.csv"));

// A byte that is no UTF-8 far into a bank, past the first piece read, makes the whole bank
// Windows-1252, its first questions included, as a bank read whole.
TEST(Streamed, ALateWindows1252ByteDecodesTheWholeBank) {
    QByteArray bank = "Caf\xe9 or tea?\nA. caf\xe9\nB. tea\nC. milk\nANSWER: A\n\n";
    for (int i = 0; i < 3000; ++i)
        bank += "Question " + QByteArray::number(i) + "?\nA. yes\nB. no\nANSWER: A\n\n";
    bank += "Last \x80?\nA. euro\nB. pound\nANSWER: A\n";
    ASSERT_GT(bank.size(), 64 * 1024);
    const ScratchFile file(QStringLiteral("bank.txt"), bank);
    PackedQuestions packed;
    const ImportResult r = streamQuestions(file.path(), QuestionFormat::Aiken, packed);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    ASSERT_EQ(packed.count(), 3002);
    EXPECT_EQ(packed.at(0).question, QStringLiteral("Café or tea?"));
    EXPECT_EQ(packed.at(0).answer, QStringLiteral("café"));
    EXPECT_EQ(packed.at(3001).question, QStringLiteral("Last €?"));
}

}  // namespace

}  // namespace velmora
