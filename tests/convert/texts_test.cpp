// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of question banks as the learning platform shows them: HTML parsed as a browser
// parses it, Markdown, plain text, and what a test cannot show told as a warning.
#include "convert/importfixture.h"
#include "convert/importquestions.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

using Lines = std::vector<std::pair<int, std::string>>;

// Feeds small question banks through importQuestions and checks what comes out: the questions, the
// overall error, and the issues left out, warned of or noted. A case carries the bytes of one
// bank; the test writes them to a scratch file, imports it in the case's format, and turns the
// issues into pairs of line and text with linesOf, so that one comparison covers their number,
// order, line and exact wording. The XML cases assemble their banks with quiz and question, whose
// line breaks fix the line numbers expected in issues; GIFT and Aiken cases spell out the file
// itself.
Lines linesOf(const std::vector<ImportIssue>& issues) {
    Lines out;
    for (const ImportIssue& i : issues) out.emplace_back(i.line, i.why.toStdString());
    return out;
}

// The cases fill this by position. The last three fields share one type, so a list put in the
// wrong place still compiles and shows only as a failing comparison. An empty list is a check too:
// the import must report nothing of that kind.
struct TextCase {
    const char* name;
    QuestionFormat format;
    QByteArray bytes;
    // What a Q holds of a question is compared, the right answer's text among it. The texts of
    // wrong answers stand in no expectation below.
    std::vector<Q> questions;
    Lines leftOut;
    Lines warnings;
    Lines notes;
};

class BankTexts : public ::testing::TestWithParam<TextCase> {};

// Expectations rather than assertions, so that a failing case shows the questions and all three
// lists of issues in one run.
TEST_P(BankTexts, ReadAsThePlatformShowsThem) {
    const TextCase& c = GetParam();
    // A named object, so that it outlives the import that reads from its path.
    const ScratchFile file(QStringLiteral("bank"), c.bytes);
    const ImportResult r = importQuestions(file.path(), c.format);
    EXPECT_EQ(r.error, QString());
    EXPECT_EQ(questionsOf(r), c.questions);
    EXPECT_EQ(linesOf(r.leftOut), c.leftOut);
    EXPECT_EQ(linesOf(r.warnings), c.warnings);
    EXPECT_EQ(linesOf(r.notes), c.notes);
}

// GoogleTest takes only letters, digits and underscores in these names and wants them unique
// within one instantiation. LessThanThatOpensNoTag can stand in both the XML and the GIFT group
// because the group's prefix tells them apart.
std::string nameOf(const ::testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

// A multiple-choice question on one line: its text in its format (escaped for XML as Moodle
// writes it) and its answers as fraction and text.
QByteArray question(const char* text, std::vector<std::pair<int, const char*>> answers,
                    const char* format = "html") {
    // Nothing is escaped here, so callers pass text already escaped for XML. HTML has a second
    // layer inside it: &amp;iacute; is &iacute; once the XML is read, and í only once the HTML is
    // read. A character escaped once too few would be taken as XML markup.
    QByteArray x = "<question type=\"multichoice\"><questiontext format=\"";
    x += format;
    x += "\"><text>";
    x += text;
    x += "</text></questiontext>";
    for (const auto& [fraction, answer] : answers) {
        // The fraction is a whole percentage: 100 marks the right answer, 0 a wrong one, and 50
        // partial credit. Answers carry the same format as their question.
        x += "<answer fraction=\"" + QByteArray::number(fraction) + "\" format=\"" + format +
             "\"><text>" + answer + "</text></answer>";
    }
    // The only line break of a question, so the nth question of a quiz stands on line n + 1.
    return x + "</question>\n";
}

// A quiz of these questions, the first on line 2.
QByteArray quiz(std::initializer_list<QByteArray> questions) {
    QByteArray x = "<quiz>\n";
    for (const QByteArray& q : questions) x += q;
    return x + "</quiz>\n";
}

// Holds the formula itself, so a case that expects this text must have exactly $$x^2 = 4$$ in its
// question.
const char TexWarning[] =
    "the TeX $$x^2 = 4$$ is kept as written; the program shows it as it stands, not as a "
    "formula";
// The count is part of the wording: it fits a question with one partial answer, such as Saturn at
// 50 beside Jupiter at 100. Mars at 0 is not counted.
const char PartialNote[] =
    "the answer of full credit is taken as the right one; one answer of partial credit "
    "counted as wrong";

// Superscripts and subscripts use Unicode characters where the whole run has them, as in 10⁻³;
// otherwise they fall back to a caret or underscore with brackets, as in e^(iπ) and a_(i,j).
// Breaks, paragraphs and list items become single spaces, and a script's content vanishes. A
// picture's name loses its folder placeholder and has %20 decoded. Plain text is decoded as XML
// only, so its tags and entities stay visible.
INSTANTIATE_TEST_SUITE_P(
    MoodleXml, BankTexts,
    ::testing::Values(
        TextCase{"EveryNamedAndNumericReference",
                 QuestionFormat::MoodleXml,
                 quiz({question("Capital of Iceland &amp;hearts; &amp;#x263A;?",
                                {{100, "Reykjav&amp;iacute;k"},
                                 {0, "&amp;Aring;lesund &amp;ne; Oslo"}})}),
                 {{"", "Capital of Iceland \u2665 \u263A?", "Reykjav\u00EDk"}},
                 {},
                 {},
                 {}},
        TextCase{"LessThanThatOpensNoTag",
                 QuestionFormat::MoodleXml,
                 quiz({question("Is x &lt; 3 and x &gt; 1?", {{100, "x &lt;= 3"}, {0, "no"}})}),
                 {{"", "Is x < 3 and x > 1?", "x <= 3"}},
                 {},
                 {},
                 {}},
        TextCase{"SuperscriptsAndSubscripts",
                 QuestionFormat::MoodleXml,
                 quiz({question("x&lt;sup&gt;2&lt;/sup&gt; + H&lt;sub&gt;2&lt;/sub&gt;O, "
                                "e&lt;sup&gt;i&#x3C0;&lt;/sup&gt;, a&lt;sub&gt;i,j&lt;/sub&gt;?",
                                {{100, "10&lt;sup&gt;-3&lt;/sup&gt;"}, {0, "no"}})}),
                 {{"", "x\u00B2 + H\u2082O, e^(i\u03C0), a_(i,j)?", "10\u207B\u00B3"}},
                 {},
                 {},
                 {}},
        TextCase{
            "LinesAndListItems",
            QuestionFormat::MoodleXml,
            quiz({question("&lt;p&gt;Pick&lt;br&gt;one:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;a&lt;/li&gt;"
                           "&lt;li&gt;b&lt;/li&gt;&lt;/ul&gt;&lt;script&gt;x()&lt;/script&gt;",
                           {{100, "a"}, {0, "b"}})}),
            {{"", "Pick one: a b", "a"}},
            {},
            {},
            {}},
        TextCase{"PictureKeptWithItsName",
                 QuestionFormat::MoodleXml,
                 quiz({question(
                     "Which shape? &lt;img src=\"@@PLUGINFILE@@/my%20diagram.png\" alt=\"d\"&gt;",
                     {{100, "a cube"}, {0, "a ball"}})}),
                 {{"", "Which shape?", "a cube"}},
                 {},
                 {{2, "the picture my diagram.png is not shown; the question may need it"}},
                 {}},
        TextCase{"TexKeptAsWritten",
                 QuestionFormat::MoodleXml,
                 quiz({question("Solve $$x^2 = 4$$ for x &gt; 0", {{100, "2"}, {0, "-2"}})}),
                 {{"", "Solve $$x^2 = 4$$ for x > 0", "2"}},
                 {},
                 {{2, TexWarning}},
                 {}},
        TextCase{
            "MarkdownAndPlainFormats",
            QuestionFormat::MoodleXml,
            quiz({question("**Bold** and *this* &lt;i&gt;", {{100, "`a`"}, {0, "b"}}, "markdown"),
                  question("&lt;b&gt;as typed&lt;/b&gt;", {{100, "&amp;amp;"}, {0, "b"}},
                           "plain_text")}),
            {{"", "Bold and this", "a"}, {"", "<b>as typed</b>", "&amp;"}},
            {},
            {},
            {}},
        TextCase{
            "OneFullAnswerWithPartialOthers",
            QuestionFormat::MoodleXml,
            quiz({question("Largest planet?", {{100, "Jupiter"}, {50, "Saturn"}, {0, "Mars"}})}),
            {{"", "Largest planet?", "Jupiter"}},
            {},
            {},
            {{2, PartialNote}}}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(
    Gift, BankTexts,
    ::testing::Values(
        TextCase{"NoMarkerIsHtml",
                 QuestionFormat::Gift,
                 "Capital of <b>Iceland</b>? {=Reykjav&iacute;k ~Oslo}\n",
                 {{"", "Capital of Iceland?", "Reykjav\u00EDk"}},
                 {},
                 {},
                 {}},
        TextCase{"MoodleAndHtmlMarkersAreHtml",
                 QuestionFormat::Gift,
                 "[moodle]x<sup>2</sup> &lt; 5? {=yes ~no}\n\n"
                 "[html]<p>H<sub>2</sub>O</p>? {=water ~[plain]<i>ice</i>}\n",
                 {{"", "x\u00B2 < 5?", "yes"}, {"", "H\u2082O ?", "water"}},
                 {},
                 {},
                 {}},
        TextCase{"PlainMarkerKeepsTheText",
                 QuestionFormat::Gift,
                 "[plain]Is <b> a tag &amp; more? {=yes ~no}\n",
                 {{"", "Is <b> a tag &amp; more?", "yes"}},
                 {},
                 {},
                 {}},
        TextCase{"MarkdownMarkerRendered",
                 QuestionFormat::Gift,
                 "[markdown]**Which** *one*? {=the `first` ~b}\n",
                 {{"", "Which one?", "the first"}},
                 {},
                 {},
                 {}},
        TextCase{"LessThanThatOpensNoTag",
                 QuestionFormat::Gift,
                 "Is x < 3 and x > 1? {=yes ~no}\n",
                 {{"", "Is x < 3 and x > 1?", "yes"}},
                 {},
                 {},
                 {}},
        TextCase{"PictureAndTex",
                 QuestionFormat::Gift,
                 "// bank\n[html]<img src=\"diagram.png\"> Which? {=a ~b}\n\n"
                 "Solve $$x^2 = 4$$ {=2 ~3}\n",
                 {{"", "Which?", "a"}, {"", "Solve $$x^2 = 4$$", "2"}},
                 {},
                 {{2, "the picture diagram.png is not shown; the question may need it"},
                  {4, TexWarning}},
                 {}},
        TextCase{"OneFullAnswerWithPartialOthers",
                 QuestionFormat::Gift,
                 "Largest planet? {=Jupiter ~%50%Saturn ~Mars}\n",
                 {{"", "Largest planet?", "Jupiter"}},
                 {},
                 {},
                 {{1, PartialNote}}},
        TextCase{"NoBlankLineBetweenQuestions",
                 QuestionFormat::Gift,
                 "Q1? {=a ~b}\n::T2:: Q2? {=c ~d}\n\nQ3? {=e ~f}\n",
                 {{"", "Q3?", "e"}},
                 {{1,
                   "the question of line 2 follows it without a blank line between them; GIFT "
                   "parts questions by blank lines"}},
                 {},
                 {}}),
    nameOf);

// Aiken as the platform reads it: a choice letter, ")" or ".", the text with or without a
// space; a question left without its ANSWER line is told, and the next one read.
INSTANTIATE_TEST_SUITE_P(
    Aiken, BankTexts,
    ::testing::Values(
        TextCase{"ChoicesWithoutASpace",
                 QuestionFormat::Aiken,
                 "Is this the right answer?\nA)Correct\nB)Wrong\nC.Maybe\nANSWER: A\n",
                 {{"", "Is this the right answer?", "Correct"}},
                 {},
                 {},
                 {}},
        TextCase{"UnfinishedQuestionThenTheNext",
                 QuestionFormat::Aiken,
                 "Q1?\nA. a\nB. b\n\nQ2?\nA. c\nB. d\nANSWER: B\n",
                 {{"", "Q2?", "d"}},
                 {{1, "the question has no ANSWER line before the next question (line 5)"}},
                 {},
                 {}}),
    nameOf);

}  // namespace

}  // namespace velmora
