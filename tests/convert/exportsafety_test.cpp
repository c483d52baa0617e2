// SPDX-License-Identifier: GPL-3.0-or-later
// Exports that would be broken files are never written: names cut on whole characters,
// Aiken questions that no Aiken reader reads back refused with their line, sheets guarded
// against formulas, and the program's own Aiken read back as Aiken.
#include "convert/convertcommand.h"
#include "convert/importfixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace velmora {

namespace {

// A test of five usual questions and, on line 7, `special` with the answer `answer`.
QByteArray testWith(const QString& special, const QString& answer = QStringLiteral("Lisbon")) {
    QByteArray t = "\"BOT\",\"Bank\",\"Question\",\"Answer\"\r\n";
    const char* capitals[][2] = {{"France", "Paris"},
                                 {"Italy", "Rome"},
                                 {"Spain", "Madrid"},
                                 {"Peru", "Lima"},
                                 {"Chad", "N'Djamena"}};
    int n = 0;
    for (const auto& [country, city] : capitals) {
        t += "\"" + QByteArray::number(++n) + "\",\"\",\"" + country + "\",\"" + city + "\"\r\n";
    }
    return t + "\"6\",\"\",\"" + special.toUtf8() + "\",\"" + answer.toUtf8() +
           "\"\r\n\"EOT\",,,\r\n";
}

struct ExportCase {
    const char* name;
    QString special;  // the sixth question's text
    QString answer;
    const char* ending;
    int status;
    const char* said;  // in the report
};

class Exports : public ::testing::TestWithParam<ExportCase> {};

TEST_P(Exports, NeverWriteABrokenFile) {
    const ExportCase& c = GetParam();
    const ScratchFile test(QStringLiteral("bank.csv"), testWith(c.special, c.answer));
    const QString out = test.sibling(QStringLiteral("out.") + QLatin1String(c.ending));
    QString said, err;
    QTextStream o(&said), e(&err);
    EXPECT_EQ(
        runConvertCommand({QStringLiteral("--seed"), QStringLiteral("3"), test.path(), out}, o, e),
        c.status)
        << err.toStdString();
    EXPECT_TRUE((said + err).contains(QString::fromUtf8(c.said))) << (said + err).toStdString();
    if (c.status == ConvertFailed) {
        EXPECT_FALSE(QFile::exists(out));
        return;
    }
    // What was written reads back, found from its contents, the question as it was.
    const ImportResult back = importQuestions(out, std::nullopt);
    EXPECT_EQ(back.error, QString());
    ASSERT_EQ(back.questions.size(), 6u);
    EXPECT_EQ(back.questions.back().question, c.special);
    EXPECT_EQ(back.questions.back().answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, Exports,
    ::testing::Values(
        // The name is cut at 250 UTF-16 units, which fall inside the emoji's surrogate pair.
        ExportCase{"EmojiAtTheNamesCut",
                   QString(249, QLatin1Char('x')) + QStringLiteral("\U0001F600 end"),
                   QStringLiteral("Lisbon"), "xml", ConvertedAll, "6 questions written"},
        ExportCase{"AnswerLineInAiken", QStringLiteral("ANSWER: which city?"),
                   QStringLiteral("Lisbon"), "txt", ConvertFailed,
                   "line 7: the question begins with \"ANSWER:\", which Aiken readers take for "
                   "its answer line; Aiken cannot hold it"},
        ExportCase{"ChoiceLetterInAiken", QStringLiteral("B) or C) which?"),
                   QStringLiteral("Lisbon"), "txt", ConvertFailed,
                   "line 7: the question begins with \"B)\", which Aiken readers take for a "
                   "choice"},
        // Text that GIFT readers would notice, in an Aiken file named .txt.
        ExportCase{"OwnAikenReadAsAiken", QStringLiteral("::1 is which {#} address?"),
                   QStringLiteral("IPv6"), "txt", ConvertedAll, "6 questions written as aiken"},
        ExportCase{"FormulaInASheet", QStringLiteral("What is 2 + 3?"), QStringLiteral("= 2 + 3"),
                   "tsv", ConvertedAll, "6 questions written as sheet"}),
    [](const auto& info) { return std::string(info.param.name); });

// The sheet holds the guarded text, as a spreadsheet shows it.
TEST(Exports, SheetCellsAreGuardedFromFormulas) {
    const ScratchFile test(QStringLiteral("bank.csv"),
                           testWith(QStringLiteral("+1 or -1?"), QStringLiteral("@home")));
    const QString out = test.sibling(QStringLiteral("out.tsv"));
    QString said;
    QTextStream o(&said), e(&said);
    ASSERT_EQ(runConvertCommand({test.path(), out}, o, e), ConvertedAll) << said.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("'+1 or -1?\t'@home\r\n"));
}

}  // namespace

}  // namespace velmora
