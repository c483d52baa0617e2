// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checktestfile.h"
#include "convert/choicedraw.h"
#include "convert/convertcommand.h"
#include "convert/exportformats.h"
#include "convert/importfixture.h"
#include "convert/repeatablerandom.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace velmora {

namespace {

// A test whose texts hold what each format must escape: GIFT's marks, HTML's and XML's
// specials, a double quote, a comma, a colon.
const QByteArray kSpecialTest =
    "\"BOT\",\"Specials\",\"Question\",\"Answer\"\r\n"
    "\"1\",\"The Capital of :\",\"Alabama\",\"Montgomery\"\r\n"
    "\"2\",\"Sets:\",\"what is {a} = {b}?\",\"a ~ b # c\"\r\n"
    "\"3\",\"\",\"Is 3 < 4 & 5 > 2?\",\"<b>yes</b> &amp;\"\r\n"
    "\"4\",\"Path\",\"C:\\Test\\x\",\"back\\\\slash\"\r\n"
    "\"5\",\"\",\"say \"\"hi\"\", twice\",\"it's ]]> done\"\r\n"
    "\"6\",\"The Capital of :\",\"Alaska\",\"Juneau\"\r\n"
    "\"EOT\",,,\r\n";

// Runs the command in this process, with both streams going to strings. The text reported is
// standard output followed by standard error, and each call replaces what an earlier call left in
// it, so a report describes the latest run alone.
int convert(const QStringList& args, QString* report = nullptr) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = runConvertCommand(args, o, e);
    if (report) *report = out + err;
    return status;
}

// The questions as the main window shows them, with their answers.
std::vector<std::pair<QString, QString>> shownOf(const ImportResult& r) {
    // Pairs the question as one shown text with its answer, so a difference in how a format splits
    // the question into parts does not count. SheetKeepsTheTwoParts compares the parts themselves.
    std::vector<std::pair<QString, QString>> out;
    for (const ImportedQuestion& q : r.questions) out.emplace_back(shownQuestion(q), q.answer);
    return out;
}

// The parameter is the ending of the exported file. No run here passes a format option, so the
// name or the contents must lead to the right format both ways.
class RoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, GivesTheSameQuestionsAndAnswers) {
    const ScratchFile test(QStringLiteral("specials.csv"), kSpecialTest);
    const QString exported = test.sibling(QStringLiteral("out.") + QLatin1String(GetParam()));
    const QString back = test.sibling(QStringLiteral("back.csv"));
    QString report;
    ASSERT_EQ(
        convert({QStringLiteral("--seed"), QStringLiteral("5"), test.path(), exported}, &report),
        ConvertedAll)
        << report.toStdString();
    ASSERT_EQ(convert({exported, back}, &report), ConvertedAll) << report.toStdString();

    // The format is named here so that these two reads do not depend on detection.
    const ImportResult before = importQuestions(test.path(), QuestionFormat::Velmora);
    const ImportResult after = importQuestions(back, QuestionFormat::Velmora);
    // Two failed reads would give two empty lists that compare equal, so the count is pinned
    // before the comparison.
    ASSERT_EQ(before.questions.size(), 6u);
    // The writer turns double quotes into apostrophes; everything else comes back as it was.
    auto expected = shownOf(before);
    // Question 5, say "hi", twice, is expected back as say 'hi', twice. Answers need no such
    // change, as none in this test holds a double quote.
    for (auto& [question, answer] : expected) question.replace(QLatin1Char('"'), QLatin1Char('\''));
    EXPECT_EQ(shownOf(after), expected);
    EXPECT_TRUE(checkTestFile(back).takenAsIntended());
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, ::testing::Values("gift", "txt", "xml", "tsv"));

// A bank of two questions with their own wrong answers, the second with one more than a test
// keeps, in each format that carries choices.
struct OwnWrongCase {
    const char* name;
    // The name the bank is written under. Its ending also picks the format of the export back out,
    // so each bank returns to the format it came from.
    const char* file;
    QByteArray bytes;
};

class OwnWrongAnswersKept : public ::testing::TestWithParam<OwnWrongCase> {};

TEST_P(OwnWrongAnswersKept, FromTheBankIntoTheTestAndBackOut) {
    const OwnWrongCase& c = GetParam();
    const ScratchFile bank(QLatin1String(c.file), c.bytes);
    const QString test = bank.sibling(QStringLiteral("Leaves.csv"));
    QString report;
    // The status is not compared, as a wrong answer is left out in each bank. If no test was
    // written, the open below stops the test and prints the report.
    convert({bank.path(), test}, &report);
    QFile written(test);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << report.toStdString();
    const QByteArray bytes = written.readAll();
    // The same block is expected from all three formats. Rows carry the question's number:
    // question 1 has two wrong answers, so its third cell is empty, and question 2 keeps RNA,
    // Protein and Lipid in bank order while Starch goes.
    EXPECT_TRUE(
        bytes.endsWith("\"EOT\",,,\r\n"
                       "\"BOW\",\"Wrong answer 1\",\"Wrong answer 2\",\"Wrong answer 3\"\r\n"
                       "\"1\",\"Carotene\",\"Melanin\",\"\"\r\n"
                       "\"2\",\"RNA\",\"Protein\",\"Lipid\"\r\n"
                       "\"EOW\",,,\r\n"))
        << bytes.toStdString();
    // The fourth wrong answer is named as left out, by the kept ones.
    EXPECT_TRUE(report.contains(QStringLiteral("the first 3 are kept: RNA; Protein; Lipid")))
        << report.toStdString();

    // Written back out, each question offers exactly its own wrong answers.
    const QString out = bank.sibling(QStringLiteral("out.") + QFileInfo(bank.path()).suffix());
    ASSERT_EQ(convert({test, out}, &report), ConvertedAll) << report.toStdString();
    const ImportResult again = importQuestions(out, std::nullopt);
    ASSERT_EQ(again.questions.size(), 2u) << again.error.toStdString();
    // The order of the choices is drawn and no seed is given, so the lists are compared sorted.
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    // The first had two: the third is drawn, and the other question's answer is all there is.
    EXPECT_EQ(sorted(again.questions[0].wrong), (QStringList{"Carotene", "DNA", "Melanin"}));
    // With three wrong answers of its own, this question has nothing drawn for it: Chlorophyll,
    // the other question's answer, must not appear.
    EXPECT_EQ(sorted(again.questions[1].wrong), (QStringList{"Lipid", "Protein", "RNA"}));

    // A test read and written again keeps its block byte for byte.
    const QString copy = bank.sibling(QStringLiteral("Leaves2.csv"));
    // A test is titled by its output's name, so without the title option the copy would differ
    // from the first file in its opening line.
    convert({QStringLiteral("--title"), QStringLiteral("Leaves"), test, copy});
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), bytes);
}

// The same two questions in three notations. The GIFT bank also lists Chlorophyll as wrong
// although it is the right answer, and the XML bank gives Melanin a negative fraction; the
// expected block shows the first dropped and the second kept as a plain wrong answer.
INSTANTIATE_TEST_SUITE_P(
    Banks, OwnWrongAnswersKept,
    ::testing::Values(
        OwnWrongCase{"Aiken", "bank.txt",
                     "Which pigment makes leaves green?\nA. Carotene\nB. Chlorophyll\nC. Melanin\n"
                     "ANSWER: B\n\nWhat carries the genetic code?\nA. RNA\nB. Protein\nC. Lipid\n"
                     "D. DNA\nE. Starch\nANSWER: D\n"},
        OwnWrongCase{"Gift", "bank.gift",
                     "Which pigment makes leaves green? {=Chlorophyll ~Carotene ~Melanin "
                     "~Chlorophyll}\n\nWhat carries the genetic code? {~RNA ~Protein =DNA ~Lipid "
                     "~Starch}\n"},
        OwnWrongCase{"MoodleXml", "bank.xml",
                     "<quiz><question type=\"multichoice\"><questiontext><text>Which pigment makes "
                     "leaves green?</text></questiontext><answer fraction=\"0\"><text>Carotene"
                     "</text></answer><answer fraction=\"100\"><text>Chlorophyll</text></answer>"
                     "<answer fraction=\"-50\"><text>Melanin</text></answer></question>"
                     "<question type=\"multichoice\"><questiontext><text>What carries the genetic "
                     "code?</text></questiontext><answer fraction=\"0\"><text>RNA</text></answer>"
                     "<answer fraction=\"0\"><text>Protein</text></answer><answer fraction=\"100\">"
                     "<text>DNA</text></answer><answer fraction=\"0\"><text>Lipid</text></answer>"
                     "<answer fraction=\"0\"><text>Starch</text></answer></question></quiz>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundTrip, SheetKeepsTheTwoParts) {
    const ScratchFile test(QStringLiteral("specials.csv"), kSpecialTest);
    const QString sheet = test.sibling(QStringLiteral("bank.tsv"));
    const QString back = test.sibling(QStringLiteral("back.csv"));
    ASSERT_EQ(convert({QStringLiteral("--to"), QStringLiteral("sheet"), test.path(), sheet}),
              ConvertedAll);
    ASSERT_EQ(convert({QStringLiteral("--from"), QStringLiteral("sheet"), sheet, back}),
              ConvertedAll);
    auto expected = questionsOf(importQuestions(test.path(), std::nullopt));
    // Index 4 is the fifth question and index 1 its text, the one place where double quotes become
    // apostrophes.
    expected[4][1] = "say 'hi', twice";
    EXPECT_EQ(questionsOf(importQuestions(back, std::nullopt)), expected);
}

std::vector<ImportedQuestion> questionsWithAnswers(const std::vector<const char*>& answers) {
    std::vector<ImportedQuestion> out;
    for (const char* a : answers) {
        // The number is taken before the push, so the texts run Q 1, Q 2 and so on. No wrong
        // answers are given, which leaves the other questions' answers as the source for a draw.
        out.push_back({QString(), QStringLiteral("Q %1").arg(out.size() + 1), QLatin1String(a), 0});
    }
    return out;
}

TEST(DrawChoices, AnswerAndThreeOthersDistinctByText) {
    // Shared and case-different answers: "Paris" twice, "paris" once.
    const auto questions =
        questionsWithAnswers({"Paris", "Rome", "Paris", "paris", "Oslo", "Bern", "Rome"});
    QSet<QString> all;
    for (const auto& q : questions) all.insert(q.answer);
    // A single draw could miss a repeated answer by luck, so many seeds are tried.
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        RepeatableRandom random(seed);
        const auto drawn = drawChoices(questions, random);
        // Stops here on a short or long result, as the loop uses the same index for both lists.
        ASSERT_EQ(drawn.size(), questions.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            const QuestionWithChoices& d = drawn[i];
            EXPECT_EQ(d.choices[size_t(d.right)], questions[i].answer);
            // A repeated choice collapses in the set and brings its size below 4.
            const QSet<QString> distinct(d.choices.begin(), d.choices.end());
            EXPECT_EQ(distinct.size(), 4) << "seed " << seed << ", question " << i;
            for (const QString& c : d.choices) EXPECT_TRUE(all.contains(c));
        }
    }
}

TEST(DrawChoices, SameSeedSameDrawOtherSeedOther) {
    const auto questions = questionsWithAnswers({"a", "b", "c", "d", "e", "f", "g", "h"});
    auto draw = [&](std::uint64_t seed) {
        // A fresh generator for each draw; one shared between calls would carry its state on, and
        // equal seeds would no longer give equal draws.
        RepeatableRandom random(seed);
        QStringList flat;
        for (const auto& d : drawChoices(questions, random)) {
            for (const QString& c : d.choices) flat << c;
        }
        return flat;
    };
    EXPECT_EQ(draw(11), draw(11));
    // Different seeds are not bound to differ in principle, but eight questions with four ordered
    // choices each make a chance match very unlikely.
    EXPECT_NE(draw(11), draw(12));
}

// The writers on questions whose choices are known: the answer in the first box, then in the
// third. The second question's texts hold what GIFT readers take for HTML, a matching pair
// and a weight.
TEST(ExportBytes, EachFormatEscapesAsItNeeds) {
    // Filled in by hand, without a draw, so the bytes can be compared exactly. The last number is
    // the zero-based place of the answer among the choices, and the text there must equal the
    // answer.
    const std::vector<QuestionWithChoices> q{
        {QStringLiteral("Sets: is {a} = b?"),
         QStringLiteral("x ~ y # z"),
         {QStringLiteral("x ~ y # z"), QStringLiteral("two"), QStringLiteral("C:\\"),
          QStringLiteral("four")},
         0},
        {QStringLiteral("Is a < b?"),
         QStringLiteral("a -> b"),
         {QStringLiteral("<i>&</i>"), QStringLiteral("%50% off"), QStringLiteral("a -> b"),
          QStringLiteral("four")},
         2}};
    // The first question needs backslashes alone. The second is marked as HTML and written with
    // entities: the arrow's bracket becomes an entity so that it does not read as a matching pair,
    // and the percent signs become character codes, whose own hash mark is escaped, so that %50%
    // does not read as a weight.
    EXPECT_EQ(
        giftBytes(QStringLiteral("T"), q),
        QByteArray("// T\n\n"
                   "Sets\\: is \\{a\\} \\= b? {\n=x \\~ y \\# z\n~two\n~C\\:\\\\\n~four\n}\n\n"
                   "[html]Is a &lt; b? {\n~&lt;i&gt;&amp;&lt;/i&gt;\n~&\\#37;50&\\#37; off\n"
                   "=a -&gt; b\n~four\n}\n\n"));
    // Aiken has no escapes, so texts go out unchanged. The answer's place becomes a letter: 0
    // gives A, 2 gives C.
    EXPECT_EQ(aikenBytes(q),
              QByteArray("Sets: is {a} = b?\nA. x ~ y # z\nB. two\nC. C:\\\nD. four\nANSWER: A\n\n"
                         "Is a < b?\nA. <i>&</i>\nB. %50% off\nC. a -> b\nD. four\nANSWER: C\n\n"));
    const QByteArray xml = moodleXmlBytes(q);
    // Escaped twice, first as HTML and then as XML: a plain ampersand becomes &amp; and then
    // &amp;amp;.
    EXPECT_TRUE(xml.contains("<text>&amp;lt;i&amp;gt;&amp;amp;&amp;lt;/i&amp;gt;</text>"))
        << xml.constData();
    // Two questions of four choices make eight answers, two with the full fraction and six with
    // none.
    EXPECT_EQ(xml.count("<question type=\"multichoice\">"), 2);
    EXPECT_EQ(xml.count("<answer fraction=\"100\""), 2);
    EXPECT_EQ(xml.count("<answer fraction=\"0\""), 6);

    // Each format's own reader gives the questions and answers back.
    for (const auto& [name, bytes] : {std::pair{"q.gift", giftBytes(QStringLiteral("T"), q)},
                                      std::pair{"q.txt", aikenBytes(q)}, std::pair{"q.xml", xml}}) {
        const ScratchFile file(QLatin1String(name), bytes);
        const ImportResult back = importQuestions(file.path(), std::nullopt);
        // The empty first part shows that "Sets:" stays inside the question's text and is not
        // split off at its colon.
        EXPECT_EQ(questionsOf(back), (std::vector<Q>{{"", "Sets: is {a} = b?", "x ~ y # z"},
                                                     {"", "Is a < b?", "a -> b"}}))
            << name;
    }
}

}  // namespace

}  // namespace velmora
