// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/importfixture.h"
#include "convert/importquestions.h"

#include <QFile>

#include <gtest/gtest.h>

namespace velmora {

namespace {

using LeftOut = std::vector<std::pair<int, std::string>>;

// A fixture file of one format, with what it holds.
struct FixtureCase {
    const char* file;
    QuestionFormat format;
    // Expected questions in file order, each as stationary part, question and answer, the form
    // questionsOf gives. Wrong answers are not part of that form, so a change to them alone does
    // not fail these cases.
    std::vector<Q> questions;
    // Runs parallel to questions: entry i is the line reported for question i, counted from 1. A
    // line added to or removed from a fixture shifts the later numbers here and in leftOut.
    std::vector<int> lines;
    // Line and full reason of each question not read, in the order reported. The reasons are
    // compared word for word, so rewording a message means changing it here too.
    LeftOut leftOut;
};

// The suite names no cases, so gtest numbers them by their position in the list; a case put in the
// middle renumbers those after it.
class FixtureFiles : public ::testing::TestWithParam<FixtureCase> {};

// Checks detection on its own first, then the import itself, so a failure tells whether the format
// was mistaken or the reading went wrong.
TEST_P(FixtureFiles, ReadEveryFormOfTheFormat) {
    const FixtureCase& c = GetParam();
    const QString path = fixturePath(c.file);
    QFile f(path);
    // An assertion rather than an expectation: if the fixture could not be opened, the read below
    // would give no bytes and the detection check would say nothing about its contents.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Detection gets the path and at most the first 4096 bytes, so what marks a fixture's format
    // has to stand near its start or in its name.
    EXPECT_EQ(detectFormat(path, f.read(4096)), c.format);

    // Reads the file twice, once with the format stated and once with none, where the importer has
    // to find it itself. Both ways must give the same questions, lines and findings.
    for (const auto format :
         {std::optional<QuestionFormat>(c.format), std::optional<QuestionFormat>()}) {
        const ImportResult r = importQuestions(path, format);
        // Questions left out do not count as an error: mixed.gift has eight of them and still has
        // to come back without one. The error is for a file refused as a whole.
        EXPECT_EQ(r.error, QString());
        EXPECT_EQ(questionsOf(r), c.questions);
        EXPECT_EQ(questionLines(r), c.lines);
        EXPECT_EQ(leftOutOf(r), c.leftOut);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FixtureFiles,
    ::testing::Values(FixtureCase{"capitals.txt",
                                  QuestionFormat::Aiken,
                                  {{"", "What is the capital of France?", "Paris"},
                                   {"", "Which river flows through Cairo?", "Nile"},
                                   {"", "Which planet is known as the red planet?", "Mars"},
                                   {"", "What is the largest ocean?", "Pacific"},
                                   {"", "Which metal is liquid at room temperature?", "Mercury"},
                                   {"", "How many continents are there?", "Seven"}},
                                  {1, 8, 14, 19, 25, 31},
                                  {}},
                      FixtureCase{"windows.txt",
                                  QuestionFormat::Aiken,
                                  {{"", "Which gas do plants take in?", "Carbon dioxide"}},
                                  {1},
                                  {}},
                      FixtureCase{"mixed.gift",
                                  QuestionFormat::Gift,
                                  {{"", "Who's buried in Grant's tomb?", "no one"},
                                   {"", "Grant is _____ in Grant's tomb.", "entombed"},
                                   {"", "What is the capital of Italy?", "Rome"},
                                   {"", "What does 1 = 1 mean in { set } notation: 2\\3?",
                                    "equality ~ sameness"},
                                   {"", "Who wrote Hamlet?", "Shakespeare"},
                                   {"", "What is the largest ocean?", "Pacific"}},
                                  {4, 6, 9, 16, 22, 36},
                                  {{18, "a true/false question"},
                                   {20, "a short answer with several accepted answers"},
                                   {24, "a numerical question"},
                                   {26, "a matching question"},
                                   {28, "an essay question (no answers)"},
                                   {30, "several right answers, each of partial credit"},
                                   {32, "several right answers"},
                                   {34, "no answers in braces: a description, not a question"}}},
                      FixtureCase{"quiz.xml",
                                  QuestionFormat::MoodleXml,
                                  {{"", "What is the capital of France? Pick one.", "Paris"},
                                   {"", "Is 3 < 4 & caf\xC3\xA9 ok?", "Yes & no"},
                                   {"", "Who wrote <Hamlet>?", "Shakespeare"},
                                   {"", "Largest ocean?", "Pacific"},
                                   {"", "Liquid metal?", "Mercury"},
                                   {"", "Red planet?", "Mars"}},
                                  {6, 17, 23, 55, 60, 65},
                                  {{28, "a true/false question"},
                                   {33, "several right answers, each of partial credit"},
                                   {40, "a short answer with several accepted answers"},
                                   {45, "a matching question"},
                                   {48, "a numerical question"},
                                   {52, "an essay question"}}},
                      FixtureCase{"twocolumns.csv",
                                  QuestionFormat::Sheet,
                                  {{"", "Alabama", "Montgomery"},
                                   {"", "Alaska, the big one", "Juneau \"the capital\""},
                                   {"", "Ari zona", "Phoenix"},
                                   {"", "California", "Sacramento"},
                                   {"", "Arkansas", "Little Rock"},
                                   {"", "Colorado", "Denver"}},
                                  {2, 3, 5, 8, 9, 10},
                                  {{7, "the question has no right answer"}}},
                      FixtureCase{"threecolumns.tsv",
                                  QuestionFormat::Sheet,
                                  {{"The Symbol of :", "Sodium", "Na"},
                                   {"The Symbol of :", "Gold", "Au"},
                                   {"The Symbol of :", "Iron", "Fe"},
                                   {"The Symbol of :", "Silver", "Ag"},
                                   {"The Symbol of :", "Helium", "He"},
                                   {"The Symbol of :", "Carbon", "C"}},
                                  {2, 3, 4, 5, 6, 7},
                                  {}}));

// Small files of one format each, broken or odd, with what is read and what is left out.
struct FormCase {
    const char* name;
    QuestionFormat format;
    // The file's exact bytes. A plain literal converts only up to its first zero byte, so contents
    // that hold zeros need the constructor that takes a length.
    QByteArray bytes;
    std::vector<Q> questions;
    // What is dropped while the rest of the file is still read, as line and reason, compared word
    // for word.
    LeftOut leftOut;
    // Set for a file refused as a whole; the cases that set it expect no questions and nothing
    // left out. It is compared in full, not by its start.
    QString error;
};

// One test body serves the suites of all five formats below; the suite prefix (Aiken, Gift and so
// on) tells them apart, and a new odd file needs only a new row in its table.
class Forms : public ::testing::TestWithParam<FormCase> {};

TEST_P(Forms, ReadOrLeaveOutWithTheirLines) {
    const FormCase& c = GetParam();
    // The name has no ending and the format is passed explicitly, so these cases test the readers
    // and not detection. The object has to live until the import is done, as its folder goes with
    // it.
    const ScratchFile file(QStringLiteral("bank"), c.bytes);
    const ImportResult r = importQuestions(file.path(), c.format);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(questionsOf(r), c.questions);
    EXPECT_EQ(leftOutOf(r), c.leftOut);
}

// A sound question of four lines, set before or after a broken one to show that the reader finds
// its way back. It ends with a line break so that more text can follow. As a plain array it can
// only be joined to a QByteArray, hence the explicit QByteArray in the cases that use it.
const char kAikenOk[] = "Q ok?\nA. yes\nB. no\nANSWER: A\n";

INSTANTIATE_TEST_SUITE_P(
    Aiken, Forms,
    ::testing::Values(
        FormCase{"AnswerNotAChoice",
                 QuestionFormat::Aiken,
                 QByteArray("Q1?\nA. a\nB. b\nANSWER: C\n") + kAikenOk,
                 {{"", "Q ok?", "yes"}},
                 {{4, "the ANSWER C is none of the choices; the question of line 1 is left out"}},
                 {}},
        FormCase{"NoAnswerLine",
                 QuestionFormat::Aiken,
                 QByteArray(kAikenOk) + "\nQ2?\nA. a\nB. b\n",
                 {{"", "Q ok?", "yes"}},
                 {{6, "the question has no ANSWER line"}},
                 {}},
        FormCase{"StrayLineAmongChoices",
                 QuestionFormat::Aiken,
                 QByteArray("Q1?\nA. a\nmore text\nB. b\nANSWER: A\n") + kAikenOk,
                 {{"", "Q ok?", "yes"}},
                 {{3,
                   "the line is neither a choice (\"A. ...\") nor the ANSWER line; the question "
                   "of line 1 is left out"}},
                 {}},
        FormCase{"SeveralRight",
                 QuestionFormat::Aiken,
                 "Q1?\nA. a\nB. b\nC. c\nANSWER: A, C\n",
                 {},
                 {{5, "several right answers (A, C); the question of line 1 is left out"}},
                 {}},
        FormCase{"ChoiceTwice",
                 QuestionFormat::Aiken,
                 "Q1?\nA. a\nA. b\nANSWER: A\n",
                 {},
                 {{3, "the choice A is given twice; the question of line 1 is left out"}},
                 {}},
        FormCase{"OneChoice",
                 QuestionFormat::Aiken,
                 "Q1?\nA. a\nANSWER: A\n",
                 {},
                 {{1, "the question has fewer than two choices (\"A. ...\")"}},
                 {}},
        FormCase{"AnswerWithoutQuestion",
                 QuestionFormat::Aiken,
                 QByteArray("ANSWER: A\n") + kAikenOk,
                 {{"", "Q ok?", "yes"}},
                 {{1, "an ANSWER line without a question"}},
                 {}},
        FormCase{"AnswerEndText",
                 QuestionFormat::Aiken,
                 "Q1?\nA. EOT\nB. b\nANSWER: A\n",
                 {},
                 {{1, "a text that is exactly \"EOT\" would end the test there"}},
                 {}}));

INSTANTIATE_TEST_SUITE_P(
    Gift, Forms,
    ::testing::Values(FormCase{"UnclosedBraceThenNext",
                               QuestionFormat::Gift,
                               "::T::Q1\n{=a ~b\n\nQ2 {=c ~d}\n",
                               {{"", "Q2", "c"}},
                               {{2, "the \"{\" of the answers is not closed"}},
                               {}},
                      FormCase{"UnclosedTitle",
                               QuestionFormat::Gift,
                               "::T Q1 {=a ~b}\n",
                               {},
                               {{1, "the title's \"::\" is not closed"}},
                               {}},
                      FormCase{"AnswersWithoutMarks",
                               QuestionFormat::Gift,
                               "Q1 {Paris}\n",
                               {},
                               {{1, "the answers do not start with \"=\" or \"~\""}},
                               {}},
                      FormCase{"NoRightAnswer",
                               QuestionFormat::Gift,
                               "Q1 {~a ~b}\n",
                               {},
                               {{1, "no right answer (\"=\")"}},
                               {}},
                      FormCase{"FullWeightIsRight",
                               QuestionFormat::Gift,
                               "Q1 {~%100%a ~b ~c}\n",
                               {{"", "Q1", "a"}},
                               {},
                               {}},
                      FormCase{"TrueShortForm",
                               QuestionFormat::Gift,
                               "// c\nQ1 {T}\n",
                               {},
                               {{2, "a true/false question"}},
                               {}},
                      FormCase{"HtmlAndNewlineEscape",
                               QuestionFormat::Gift,
                               "[html]<p>Line one</p>\\nline&nbsp;two {=[plain]x &amp; y ~z}\n",
                               {{"", "Line one line two", "x &amp; y"}},
                               {},
                               {}},
                      FormCase{"CrLfLines",
                               QuestionFormat::Gift,
                               "Q1 {\r\n=a\r\n~b\r\n}\r\n\r\nQ2 {=c ~d}\r\n",
                               {{"", "Q1", "a"}, {"", "Q2", "c"}},
                               {},
                               {}},
                      FormCase{"EmbeddedAnswers",
                               QuestionFormat::Gift,
                               "A {=a ~b} and B {=c ~d}\n",
                               {},
                               {{1, "several answer blocks: an embedded-answers question"}},
                               {}}));

// A wrong root element refuses the whole document through the error, with the root's line; a
// question of an unusable kind is only left out, at the line of its own element. In NoFullAnswer
// the one answer has fraction 50, and a partly right answer is not taken as the right one.
INSTANTIATE_TEST_SUITE_P(
    MoodleXml, Forms,
    ::testing::Values(
        FormCase{"NotAQuiz",
                 QuestionFormat::MoodleXml,
                 "<?xml version=\"1.0\"?>\n<html/>\n",
                 {},
                 {},
                 QStringLiteral("line 2: the document is a <html>, not a Moodle <quiz>")},
        FormCase{"NoFullAnswer",
                 QuestionFormat::MoodleXml,
                 "<quiz><question type=\"multichoice\"><questiontext><text>Q</text>"
                 "</questiontext><answer fraction=\"50\"><text>a</text></answer></question></quiz>",
                 {},
                 {{1, "no answer of fraction 100"}},
                 {}},
        FormCase{"Description",
                 QuestionFormat::MoodleXml,
                 "<quiz>\n<question type=\"description\"><questiontext><text>Read this</text>"
                 "</questiontext></question></quiz>",
                 {},
                 {{2, "a description, not a question"}},
                 {}}));

INSTANTIATE_TEST_SUITE_P(
    Sheet, Forms,
    ::testing::Values(
        FormCase{"Semicolons",
                 QuestionFormat::Sheet,
                 "Question;Answer\nA;1\nB;2;3\n",
                 {{"", "A", "1"}},
                 {{3, "the row holds 3 cells, not 2"}},
                 {}},
        FormCase{"ThreeColumnsAnswerMissing",
                 QuestionFormat::Sheet,
                 "s,q1,a1\ns,q2,\ns,q3,a3\n",
                 {{"s", "q1", "a1"}, {"s", "q3", "a3"}},
                 {{2, "the question has no right answer"}},
                 {}},
        // A test file that a spreadsheet saved with semicolons: its number column is dropped.
        FormCase{"TestColumns",
                 QuestionFormat::Sheet,
                 "\"BOT\";\"Caps\";\"Question\";\"Answer\"\r\n\"1\";\"The Capital of :\";"
                 "\"Alabama\";\"Montgomery\"\r\n\"EOT\";;;\r\n\"2\";\"x\";\"y\";\"z\"\r\n",
                 {{"The Capital of :", "Alabama", "Montgomery"}},
                 {},
                 {}},
        FormCase{"Windows1252",
                 QuestionFormat::Sheet,
                 "Caf\xE9,cr\xE8me\n",
                 {{"", "Caf\xC3\xA9", "cr\xC3\xA8me"}},
                 {},
                 {}},
        FormCase{"Utf16WithMark",
                 QuestionFormat::Sheet,
                 QByteArray("\xFF\xFE"
                            "a\0,\0b\0\n\0",
                            10),
                 {{"", "a", "b"}},
                 {},
                 {}},
        FormCase{"OneColumn",
                 QuestionFormat::Sheet,
                 "a\nb\n",
                 {},
                 {},
                 QStringLiteral("the rows hold 1 cells; a sheet has 2 columns (question, answer) "
                                "or 3 (stationary part, question, answer)")}));

INSTANTIATE_TEST_SUITE_P(
    Velmora, Forms,
    ::testing::Values(
        FormCase{
            "Test",
            QuestionFormat::Velmora,
            "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"The Capital of :\",\"Alabama\","
            "\"Montgomery\"\r\n\"2\",\"s\",\"q\",\"\"\r\n\"EOT\",,,\r\n\"3\",\"s\",\"x\",\"y\"\r\n",
            {{"The Capital of :", "Alabama", "Montgomery"}},
            {{3, "the question has no right answer"}},
            {}},
        FormCase{"NoTest",
                 QuestionFormat::Velmora,
                 "\"Bot\",\"T\"\r\n",
                 {},
                 {},
                 QStringLiteral("line 1: the first field is not \"BOT\": no test file")}));

// Elements nested deeper than any question bank needs are refused with their line, wherever
// they stand, however deep they go; a bank of the usual depth is read.
TEST(MoodleXml, DeepNestingIsRefusedWithItsLine) {
    // The tags are closed again, so the XML is well-formed and depth is the only ground for
    // refusing it.
    const auto nested = [](int depth) {
        return QByteArray("<b>").repeated(depth) + "x" + QByteArray("</b>").repeated(depth);
    };
    const auto bank = [](const QByteArray& inText, const QByteArray& inQuestion,
                         const QByteArray& inQuiz) {
        return "<quiz>\n" + inQuiz + "<question type=\"multichoice\">\n" + inQuestion +
               "<questiontext><text>Q" + inText +
               "</text></questiontext><answer fraction=\"100\"><text>a</text></answer>"
               "</question>\n</quiz>\n";
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        // Only the start of the expected message.
        const char* error;  // empty: read
    };
    // The two cases at the limit count the elements around the text: quiz, question, questiontext
    // and text make 4, so 252 nested ones reach 256 and are read, while 253 reach 257 and are
    // refused. Another element around the text in the bank above would shift both numbers.
    const Case cases[] = {
        {"100,000 deep in a text", bank(nested(100000), {}, {}), "line 3: elements are nested"},
        {"100,000 deep in a question", bank({}, nested(100000), {}), "line 3: elements are nested"},
        {"100,000 deep in the quiz", bank({}, {}, nested(100000)), "line 2: elements are nested"},
        {"just past the limit", bank(nested(253), {}, {}), "line 3: elements are nested"},
        {"at the limit", bank(nested(252), {}, {}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFile file(QStringLiteral("q.xml"), c.bytes);
        // No format is stated, so the refusal also has to hold on the way where the importer
        // detects the format first.
        const ImportResult r = importQuestions(file.path(), std::nullopt);
        if (*c.error) {
            EXPECT_TRUE(r.error.startsWith(QString::fromLatin1(c.error))) << r.error.toStdString();
            EXPECT_TRUE(r.error.contains(QStringLiteral("more than 256 deep")));
            // Refusal is for the whole file: no question may be handed back beside the error.
            EXPECT_TRUE(r.questions.empty());
        } else {
            EXPECT_EQ(r.error, QString());
            // The tags are dropped and their text joins the "Q" before it. The extra parentheses
            // keep the macro from splitting the braced list at its commas.
            EXPECT_EQ(questionsOf(r), (std::vector<Q>{{"", "Qx", "a"}}));
        }
    }
}

// HTML that nests its elements deeper than any question needs, written as text (CDATA in
// Moodle XML, an [html] GIFT question), leaves its question out with the reason; the file's
// other questions are read.
TEST(QuestionHtml, DeepNestingLeavesTheQuestionOut) {
    // The tags are left unclosed on purpose. In CDATA they are characters to the XML reader, so
    // the file stays well-formed and its limit of 256 elements does not come into play; the limit
    // met here is the one for HTML, 1000.
    const QByteArray deep = QByteArray("<b>").repeated(100000) + "x";
    // Also closes the question element, so both questions of the XML bank end with it.
    const QByteArray answers = "<answer fraction=\"100\"><text>a</text></answer></question>\n";
    const QByteArray xml = "<quiz>\n<question type=\"multichoice\"><questiontext><text><![CDATA[" +
                           deep + "]]></text></questiontext>" + answers +
                           "<question type=\"multichoice\"><questiontext><text>Fine</text>"
                           "</questiontext>" +
                           answers + "</quiz>\n";
    // The blank line parts the two questions. The titles T and U are not part of the question
    // text, so the second comes back as plain "Fine".
    const QByteArray gift = "::T::[html]" + deep + "{=a ~b}\n\n::U::Fine{=a ~b}\n";
    const struct {
        const char* name;
        QByteArray bytes;
        int line;
    } files[] = {{"q.xml", xml, 2}, {"q.gift", gift, 1}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        // The name's ending matters here, unlike in the cases with a stated format, since
        // detection may use it.
        const ScratchFile file(QString::fromLatin1(f.name), f.bytes);
        const ImportResult r = importQuestions(file.path(), std::nullopt);
        // Unlike XML elements nested too deep, this is a fault of one question and must not refuse
        // the file.
        EXPECT_EQ(r.error, QString());
        EXPECT_EQ(questionsOf(r), (std::vector<Q>{{"", "Fine", "a"}}));
        EXPECT_EQ(
            leftOutOf(r),
            (LeftOut{{f.line, "its HTML nests elements more than 1000 deep; it is not read"}}));
    }
}

// The XML reader's own message follows the line; only the start is the program's.
TEST(MoodleXml, BrokenFileIsRefusedWhole) {
    const ScratchFile file(QStringLiteral("q.xml"),
                           "<quiz>\n<question type=\"multichoice\"><questiontext><text>Q</text>"
                           "</questiontext><answer fraction=\"100\"><text>a</text></answer>"
                           "</question>\n<question>\n</quiz>\n");
    const ImportResult r = importQuestions(file.path(), std::nullopt);
    EXPECT_TRUE(r.error.startsWith(QStringLiteral("line 4: the XML is not well-formed")))
        << r.error.toStdString();
    // The first question was complete and sound before the fault was met, yet it must not be
    // returned: an import gives no part of a broken XML file.
    EXPECT_TRUE(r.questions.empty());
}

struct DetectCase {
    // Only a name: no such file is made, as detection works on the name and bytes it is given.
    const char* name;
    QByteArray head;
    // Holds nothing where neither the contents nor the name settles the format.
    std::optional<QuestionFormat> format;
};

class Detect : public ::testing::TestWithParam<DetectCase> {};

TEST_P(Detect, FromContentsThenName) {
    EXPECT_EQ(detectFormat(QLatin1String(GetParam().name), GetParam().head), GetParam().format);
}

// The contents outweigh the name: t.csv is taken as a test by its BOT field, while bank.csv is a
// sheet. A UTF-8 byte-order mark before BOT or spaces before the quiz tag do not get in the way.
// The ending .txt settles nothing by itself: such names come out as Velmora, Moodle XML, GIFT or
// Aiken by their contents, and notes.txt, which fits none, has no format.
INSTANTIATE_TEST_SUITE_P(
    Files, Detect,
    ::testing::Values(
        DetectCase{"t.csv", "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n", QuestionFormat::Velmora},
        DetectCase{"t.txt", "\xEF\xBB\xBF\"BOT\",\"T\"\r\n", QuestionFormat::Velmora},
        DetectCase{"bank.csv", "Question,Answer\n", QuestionFormat::Sheet},
        DetectCase{"bank.tsv", "a\tb\n", QuestionFormat::Sheet},
        DetectCase{"bank.txt", "<?xml version=\"1.0\"?><quiz>", QuestionFormat::MoodleXml},
        DetectCase{"export", "  <quiz>\n", QuestionFormat::MoodleXml},
        DetectCase{"bank.xml", "", QuestionFormat::MoodleXml},
        DetectCase{"bank.gift", "", QuestionFormat::Gift},
        DetectCase{"bank.txt", "// x\n::T:: Q {=a ~b}\n", QuestionFormat::Gift},
        DetectCase{"bank.txt", "Q {T}\n", QuestionFormat::Gift},
        DetectCase{"bank.txt", "Q?\nA. a\nB. b\nANSWER: B\n", QuestionFormat::Aiken},
        DetectCase{"notes.txt", "Just some notes.\n", std::nullopt}));

// The formats are listed by hand, so a new one is not covered until it is added here.
TEST(FormatNames, EveryNameBothWays) {
    for (const auto f : {QuestionFormat::Velmora, QuestionFormat::Aiken, QuestionFormat::Gift,
                         QuestionFormat::MoodleXml, QuestionFormat::Sheet}) {
        EXPECT_EQ(formatFromName(formatName(f)), f);
    }
    // Near misses are not accepted: a name has to be the one formatName gives, not another
    // spelling or a part of it.
    EXPECT_EQ(formatFromName(QStringLiteral("GIFT")), std::nullopt);
    EXPECT_EQ(formatFromName(QStringLiteral("moodle")), std::nullopt);
}

TEST(Import, UnreadableFileSaysWhy) {
    const ImportResult r = importQuestions(QStringLiteral("/nonexistent/bank.txt"), std::nullopt);
    // Only the presence of a message is checked, not its wording.
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.questions.empty());
}

}  // namespace

}  // namespace velmora
