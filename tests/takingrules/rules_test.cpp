// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/printers.h"
#include "support/scripted.h"
#include "takingrules/choicegeneration.h"
#include "takingrules/choicerequirement.h"
#include "takingrules/randomorder.h"
#include "takingrules/resultsfile.h"
#include "takingrules/score.h"

#include <QSet>

#include <cmath>
#include <deque>

#include <gtest/gtest.h>

namespace velmora {

namespace {

// Checks the rules for scoring, results file naming, question order and answer choices by calling
// them directly, with no window involved. The percent rows run as separate parameterised tests,
// while the naming tests walk tables of input and expected text inside one test body. The order
// and choice tests take their numbers from a scripted generator, so the tests with a script depend
// on how many draws the code makes and in which order. The choice tests pass their four filled
// lists to one shared check of what a valid question looks like. No state passes from one test to
// another.
struct PercentCase {
    int correct, asked;
    const char* text;
};

class PercentTable : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentTable, IsCutToTwoDecimalsAndWrittenShortest) {
    const auto& c = GetParam();
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(percentText(scorePercent(c.correct, c.asked), us).toStdString(), c.text);
}

// The rows tell cutting from rounding: 2 of 3 gives 66.66, where rounding would give 66.67. For 57
// of 100 the expected text is 56.99, because the floating-point value falls just below 57 before
// it is cut. Trailing zeros and a bare decimal point are dropped, hence "12.5" and "50".
INSTANTIATE_TEST_SUITE_P(Scores, PercentTable,
                         ::testing::Values(PercentCase{5, 6, "83.33"}, PercentCase{2, 3, "66.66"},
                                           PercentCase{1, 8, "12.5"}, PercentCase{3, 6, "50"},
                                           PercentCase{6, 6, "100"}, PercentCase{0, 1, "0"},
                                           PercentCase{57, 100, "56.99"},
                                           PercentCase{69, 100, "68.99"},
                                           PercentCase{1, 200, "0.5"}));

// The table above uses only the US locale, so a separator fixed as a point would pass there and
// fail here.
TEST(PercentText, UsesTheLocaleDecimalSeparator) {
    EXPECT_EQ(percentText(83.33, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("83,33"));
}

struct CleanCase {
    const char* input;
    const char* expected;
};

TEST(ResultsNames, CleanTimeStampAndStudentName) {
    // Blanks in the stamp become underscores and colons become blanks. Doing the colons first
    // would turn them into underscores as well, giving "2_05_09" instead of "2 05 09".
    const CleanCase stamps[] = {{"3/15/2024 2:05:09 PM", "3-15-2024_2 05 09_PM"},
                                {"12/1/2023 11:59:00 AM", "12-1-2023_11 59 00_AM"},
                                {"15.03.2024 14:05:09", "15.03.2024_14 05 09"},
                                {"2024-03-15 a\\b*?\"<>|", "2024-03-15_a_b______"}};
    for (const auto& c : stamps) EXPECT_EQ(CleanTimeStamp(c.input).toStdString(), c.expected);
    // Unlike in the time stamp, forbidden characters are removed here and not replaced, so a name
    // made only of them comes out empty.
    const CleanCase names[] = {
        {"Jane/Doe: 2*", "JaneDoe 2"}, {"Jane Doe", "Jane Doe"}, {"\\/:*?\"<>|", ""}};
    for (const auto& c : names) EXPECT_EQ(CleanStudentName(c.input).toStdString(), c.expected);
}

TEST(ResultsNames, TitleCannotLeadOutOfTheResultsFolder) {
    for (const char* title : {"..\\..\\x", "../../x", "a\tb\nc", "C:\\evil"}) {
        const QString name = titleForFileName(QString::fromUtf8(title));
        EXPECT_FALSE(name.contains('\\') || name.contains('/') || name.contains(':') ||
                     name.contains('\n') || name.contains('\t'))
            << title;
    }
    // The folder argument keeps its colon and backslashes, since only the title is cleaned. An
    // empty name still keeps its separator, which gives the two underscores in a row.
    EXPECT_EQ(resultsFileName("c:\\R\\", "Quiz", "", "0", "s"),
              QStringLiteral("c:\\R\\Quiz__0 percent_s_Results.csv"));
}

// The parts of a results file's name that come from the test and the student: never a
// hidden file (the title, which begins the name, loses its leading dots and spaces; the name
// keeps them, so " Jane" and "Jane" are told apart), no control character, and the whole name
// within 240 bytes (255 less the room a save's temporary suffix needs), cut only between whole
// characters.
TEST(ResultsNames, TitleAndNameAreMadeSafeInTheFileNameOnly) {
    struct Case {
        QString title, name, expected;
    };
    const QString tail = "_100 percent_3-15-2024_2 05 09_PM_Results.csv";
    // For "..\..\x" the second pair of dots must go as well, so stripping leading dots once,
    // before the backslashes are dealt with, would not be enough. A title of only dots becomes
    // empty and the file name then begins with the underscore.
    const Case cases[] = {
        {".NET basics", "Jane", "NET basics_Jane" + tail},
        {"..\\..\\x", " . Jane", "x_ . Jane" + tail},
        {"StateCapitals", " Jane", "StateCapitals_ Jane" + tail},
        {"StateCapitals", "   ", "StateCapitals_   " + tail},
        {"StateCapitals", "", "StateCapitals_" + tail},
        {"T", "Jane\nDoe\x1b\x7f\t", "T_JaneDoe" + tail},
        {"T", "\t Jane", "T_ Jane" + tail},
        {"...", "...", "_..." + tail},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resultsFileName("c:\\R\\", c.title, c.name, "100", "3-15-2024_2 05 09_PM")
                      .toStdString(),
                  ("c:\\R\\" + c.expected).toStdString());
    }
}

// Percent, stamp and ending take 47 bytes here and the underscore between title and name one more,
// leaving 192 of the 240 for both. The limit counts UTF-8 bytes, not letters: 100 Cyrillic letters
// are 200 bytes, so that title is cut even beside a short name.
TEST(ResultsNames, LongTitlesAndNamesAreCutToFitByWholeCharacters) {
    struct Case {
        const char* what;
        QString title, name;
        bool titleWhole, nameWhole;
    };
    const QString cyrillic = QString::fromUtf8("Ж");
    const QString emoji = QString::fromUtf8("😀");
    const Case cases[] = {
        {"short", "StateCapitals", "Jane Doe", true, true},
        {"100 Cyrillic letters", cyrillic.repeated(100), "Jane Doe", false, true},
        {"300-letter name", "T", QString(300, 'n'), true, false},
        {"both long", QString(300, 'a'), cyrillic.repeated(300), false, false},
        {"emoji", emoji.repeated(100), emoji.repeated(100), false, false},
    };
    for (const Case& c : cases) {
        const QString file = resultsFileName("", c.title, c.name, "83.33", "3-15-2024_2 05 09_PM");
        const QByteArray bytes = file.toUtf8();
        EXPECT_LE(bytes.size(), 240) << c.what;
        // A lone half of a surrogate pair does not survive the trip through UTF-8, so a cut inside
        // an emoji would make the two texts differ.
        EXPECT_EQ(QString::fromUtf8(bytes), file) << c.what;  // no sequence cut in two
        for (qsizetype i = 0; i < file.size(); ++i) {
            EXPECT_FALSE(file[i].isHighSurrogate() &&
                         (i + 1 == file.size() || !file[i + 1].isLowSurrogate()))
                << c.what;
        }
        // The percent text marks where title and name end, so everything before it can be compared
        // with the input.
        const qsizetype cut = file.indexOf("_83.33 percent_");
        ASSERT_GT(cut, 0) << c.what;
        const QString parts = file.left(cut);
        EXPECT_EQ(parts.startsWith(c.title + "_"), c.titleWhole) << c.what;
        EXPECT_EQ(parts.endsWith("_" + c.name), c.nameWhole) << c.what;
        // No title here contains an underscore, so the first section is the title as written, and
        // it must be an unchanged beginning of the original.
        EXPECT_TRUE(c.title.startsWith(parts.section('_', 0, 0))) << c.what;
        if (!c.titleWhole && !c.nameWhole) {
            // Both cut: each keeps about half the room.
            EXPECT_GE(parts.section('_', 0, 0).toUtf8().size(), 90) << c.what;
            // Half of the 192 bytes is 96. The bound of 90 leaves slack for a cut that has to stop
            // before a character of several bytes.
            EXPECT_GE(parts.section('_', 1).toUtf8().size(), 90) << c.what;
        }
    }
}

// In the block a line break inside a name or title becomes a blank, whereas the file name drops
// it, and the length limit does not apply.
TEST(ResultsNames, TheBorLineKeepsNameAndTitleWholeOnOneLine) {
    StringList none;
    const AnswerRecords records{none, none, none, none, none, none, none, none, none};
    const QString name = "Jane\nDoe " + QString(300, 'n');
    const QString title = QString::fromUtf8("Ж").repeated(100) + "\r1";
    const QString block = resultsBlock("50", name, "s", title, 0, -1, records);
    EXPECT_TRUE(block.startsWith("BOR,50 %,Jane Doe " + QString(300, 'n') + ",s," +
                                 QString::fromUtf8("Ж").repeated(100) + " 1\r\nQuestion #,"))
        << block.toStdString();
}

// Besides holding each number once, the order must have emptied the source list, and the slot must
// point at the place where the last number, n, landed.
TEST(RandomOrder, IsAPermutationAndKeepsTheLastDraw) {
    ScriptedRandom rng;
    for (int n : {1, 6, 498}) {
        StringList random, temp;
        for (int i = 0; i < n; ++i) {
            random.setItem(i, QString());
            temp.setItem(i, QString::number(i + 1));
        }
        qsizetype slot = -1;
        placeRandomOrder(random, temp, 0, n - 1, rng, slot);
        QSet<QString> seen(random.items().begin(), random.items().end());
        EXPECT_EQ(seen.size(), n);
        for (int k = 1; k <= n; ++k) EXPECT_TRUE(seen.contains(QString::number(k)));
        for (const QString& t : temp.items()) EXPECT_TRUE(t.isEmpty());
        EXPECT_EQ(random.item(slot), QString::number(n));
    }
}

TEST(RandomOrder, DrawsThatHitATakenPositionAreThrownAway) {
    ScriptedRandom rng;
    // Three positions: 1 goes to 2, then 2 draws 2 (taken) and 0, then 3 draws 0, 2, 1.
    rng.script = {0.9, 0.9, 0.1, 0.1, 0.8, 0.5};
    StringList random, temp;
    for (int i = 0; i < 3; ++i) {
        random.setItem(i, QString());
        temp.setItem(i, QString::number(i + 1));
    }
    qsizetype slot = -1;
    placeRandomOrder(random, temp, 0, 2, rng, slot);
    EXPECT_EQ(random.items(), (QStringList{"2", "3", "1"}));
    // One draw places "1", two place "2" and three place "3". The count shows that rejected draws
    // use up numbers from the script too.
    EXPECT_EQ(rng.draws, 6);
}

struct Choices {
    StringList lists[ChoiceCount];
    // The pointers lead into this object, so it must stay alive and in place while they are used.
    // The four entries are written out and have to follow any change of ChoiceCount.
    std::array<StringList*, ChoiceCount> ptrs() {
        return {&lists[0], &lists[1], &lists[2], &lists[3]};
    }
};

StringList answersOf(const QStringList& texts) {
    StringList s;
    for (qsizetype i = 0; i < texts.size(); ++i) s.setItem(i, texts[i]);
    return s;
}

// For each question exactly one list holds the right answer, all four texts differ, and no wrong
// choice is empty. The right answer itself may be empty, which is why emptiness is tested only in
// the other branch. Texts are compared exactly, including case and blanks.
void expectInvariant(const StringList& answers, Choices& c) {
    for (qsizetype i = 0; i < answers.count(); ++i) {
        int own = 0;
        QSet<QString> texts;
        for (auto& l : c.lists) {
            texts.insert(l.item(i));
            if (l.item(i) == answers.item(i)) {
                ++own;
            } else {
                EXPECT_FALSE(l.item(i).isEmpty()) << i;
            }
        }
        EXPECT_EQ(own, 1) << i;
        EXPECT_EQ(texts.size(), 4) << i;
    }
}

TEST(ChoiceGeneration, DrawsInTheOrderGiven) {
    // Question 0: one draw for the right list (3), then list 1, list 2 and list 4 in turn,
    // each drawing again until a text fits. Candidates are floor(r * 6).
    const StringList answers = answersOf({"A", "B", "C", "D", "E", "F"});
    ScriptedRandom rng;
    // The first number picks among four lists: 0.6 * 4 is 2.4, so index 2, the third list. The
    // others pick among six answers: 0.20 * 6 is 1.2, so index 1, "B". The script covers question
    // 0 only; the remaining questions draw after it has run out.
    rng.script = {0.6,               // right list 3 gets "A"
                  0.40,              // list 1: "C"
                  0.40, 0.05, 0.20,  // list 2: "C" again, own "A", then "B"
                  0.05, 0.95};       // list 4: "A", then "F"
    Choices c;
    generateSelections(answers, 0, 5, c.ptrs(), rng);
    EXPECT_TRUE(rng.script.empty());
    EXPECT_EQ(c.lists[0].item(0), QStringLiteral("C"));
    EXPECT_EQ(c.lists[1].item(0), QStringLiteral("B"));
    EXPECT_EQ(c.lists[2].item(0), QStringLiteral("A"));
    EXPECT_EQ(c.lists[3].item(0), QStringLiteral("F"));
    expectInvariant(answers, c);
}

TEST(ChoiceGeneration, InvariantHoldsForEveryQuestion) {
    // Each question needs three different, non-empty answers besides its own, or no set of choices
    // could meet the invariant. In the second row "Rome" appears twice, yet "Paris", "paris",
    // "Paris " and "Oslo" remain as wrong choices for it.
    const std::vector<QStringList> tests = {
        {"A", "B", "C", "D", "E", "F", "G"},
        {"Paris", "paris", "Paris ", "Rome", "Rome", "Oslo"},  // case and spaces differ
        {"", "B", "C", "D", "E", "F"},                         // an empty answer
    };
    for (const QStringList& t : tests) {
        const StringList answers = answersOf(t);
        ScriptedRandom rng;
        Choices c;
        generateSelections(answers, 0, answers.count() - 1, c.ptrs(), rng);
        expectInvariant(answers, c);
    }
}

// "X" stands at two positions, so a check by position alone could offer the second "X" as a wrong
// choice for the first question. Other questions may show it once at most. Fifty seeds vary the
// draws, as one run could miss a clash by chance.
TEST(ChoiceGeneration, SharedAnswerIsNeverAWrongChoiceForEitherQuestion) {
    const StringList answers = answersOf({"X", "X", "C", "D", "E", "F"});
    for (unsigned seed = 1; seed <= 50; ++seed) {
        ScriptedRandom rng;
        rng.reseed(seed);
        Choices c;
        generateSelections(answers, 0, 5, c.ptrs(), rng);
        for (int q = 0; q < 6; ++q) {
            int xs = 0;
            for (auto& l : c.lists) xs += l.item(q) == QLatin1String("X");
            if (q < 2) {
                EXPECT_EQ(xs, 1) << q;
            } else {
                EXPECT_LE(xs, 1) << q;
            }
        }
    }
}

// The draw as it was before questions could have own wrong answers, kept word for word as the
// yardstick that a test without them must still meet.
void drawnAsBefore(const StringList& answers, qsizetype first, qsizetype last,
                   const std::array<StringList*, ChoiceCount>& lists, RandomSource& generator) {
    for (qsizetype i = first; i <= last; ++i) {
        for (StringList* list : lists) list->setItem(i, QString());
        const int right = 1 + static_cast<int>(std::floor(ChoiceCount * generator.next()));
        lists[right - 1]->setItem(i, answers.item(i));
        for (int n = 1; n <= ChoiceCount; ++n) {
            if (n == right) continue;
            StringList& list = *lists[n - 1];
            while (list.item(i).isEmpty()) {
                const auto c =
                    static_cast<qsizetype>(std::floor(generator.next() * double(last + 1)));
                const QString candidate = answers.item(c);
                bool differs = candidate != lists[right - 1]->item(i);
                for (int m = 1; m < n && differs; ++m) {
                    if (m != right) differs = candidate != lists[m - 1]->item(i);
                }
                list.setItem(i, differs ? candidate : QString());
            }
        }
    }
}

TEST(ChoiceGeneration, WithoutOwnWrongAnswersASeedDrawsAsBefore) {
    const std::vector<QStringList> tests = {
        {"A", "B", "C", "D", "E", "F", "G"},
        {"Paris", "paris", "Paris ", "Rome", "Rome", "Oslo"},
        {"", "B", "C", "D", "E", "F"},
    };
    const StringList none[OwnWrongAnswerCount];
    const OwnWrongLists emptyOwn{&none[0], &none[1], &none[2]};
    for (const QStringList& t : tests) {
        const StringList answers = answersOf(t);
        for (unsigned seed = 1; seed <= 40; ++seed) {
            ScriptedRandom before, now, nowEmpty;
            for (ScriptedRandom* r : {&before, &now, &nowEmpty}) r->reseed(seed);
            Choices expected, drawn, drawnEmpty;
            drawnAsBefore(answers, 0, answers.count() - 1, expected.ptrs(), before);
            generateSelections(answers, 0, answers.count() - 1, drawn.ptrs(), now);
            generateSelections(answers, 0, answers.count() - 1, drawnEmpty.ptrs(), nowEmpty,
                               &emptyOwn);
            for (int n = 0; n < ChoiceCount; ++n) {
                EXPECT_EQ(drawn.lists[n].items(), expected.lists[n].items()) << seed;
                EXPECT_EQ(drawnEmpty.lists[n].items(), expected.lists[n].items()) << seed;
            }
            EXPECT_EQ(now.draws, before.draws);
            EXPECT_EQ(nowEmpty.draws, before.draws);
        }
    }
}

struct OwnDrawCase {
    const char* name;
    QStringList own;  // question 0's own wrong answers
    std::deque<double> script;
    QStringList choices;  // question 0's four choices, list 1 to list 4
};

class OwnWrongDraw : public testing::TestWithParam<OwnDrawCase> {};

TEST_P(OwnWrongDraw, PlacesTheOwnAndDrawsOnlyTheMissing) {
    // Candidates are floor(r * 6) of A .. F; a place among n texts left is floor(r * n).
    const OwnDrawCase& c = GetParam();
    const StringList answers = answersOf({"A", "B", "C", "D", "E", "F"});
    StringList own[OwnWrongAnswerCount];
    for (int w = 0; w < c.own.size(); ++w) own[w].setItem(0, c.own[w]);
    const OwnWrongLists lists{&own[0], &own[1], &own[2]};
    ScriptedRandom rng;
    rng.script = c.script;
    Choices drawn;
    generateSelections(answers, 0, 5, drawn.ptrs(), rng, &lists);
    EXPECT_TRUE(rng.script.empty()) << "draws left over: " << rng.script.size();
    for (int n = 0; n < ChoiceCount; ++n) EXPECT_EQ(drawn.lists[n].item(0), c.choices[n]) << n;
    expectInvariant(answers, drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OwnWrongDraw,
    testing::Values(
        // Right list 3; then lists 1, 2, 4 take Y of X Y Z, Z of X Z, and X.
        OwnDrawCase{
            "ThreeOwnDrawOnlyTheirOrder", {"X", "Y", "Z"}, {0.6, 0.5, 0.9}, {"Y", "Z", "A", "X"}},
        // Right list 1; A (its own answer) is refused, F fills the third; then the order.
        OwnDrawCase{
            "TwoOwnAndOneDrawn", {"X", "Y"}, {0.1, 0.05, 0.99, 0.0, 0.7}, {"A", "X", "F", "Y"}},
        // Right list 4; B, B again (refused), D; then B, X, D in lists 1 to 3.
        OwnDrawCase{
            "OneOwnAndTwoDrawn", {"X"}, {0.9, 0.2, 0.2, 0.5, 0.4, 0.4}, {"B", "X", "D", "A"}},
        // Its own wrong answer C is question 2's answer: drawn C is refused, never twice.
        OwnDrawCase{"OwnEqualToAnotherQuestionsAnswer",
                    {"C"},
                    {0.3, 0.4, 0.6, 0.7, 0.99, 0.1},
                    {"E", "A", "C", "D"}}),
    [](const testing::TestParamInfo<OwnDrawCase>& info) { return std::string(info.param.name); });

TEST(ChoiceRequirement, OwnWrongAnswersStandInForTheAnswersOfTheTest) {
    const OwnWrongAnswers three{"Maybe", "Perhaps", "Never"};
    const QStringList yesNo{"Yes", "No", "Yes", "No", "Yes", "No"};
    // Every question has its own three: the test needs no four different answers.
    EXPECT_TRUE(questionsWithoutEnoughChoices(yesNo, std::vector(6, three)).empty());
    // Two own ones need one other answer, which "No" is for a "Yes" question; the rest lack.
    EXPECT_EQ(questionsWithoutEnoughChoices(yesNo, {{"Maybe", "Perhaps", ""}}),
              (std::vector<qsizetype>{1, 2, 3, 4, 5}));
    // An own wrong answer that is another question's answer is not drawn again.
    EXPECT_EQ(questionsWithoutEnoughChoices({"A", "B", "C"}, {{"B", "", ""}}),
              (std::vector<qsizetype>{0, 1, 2}));
    EXPECT_EQ(questionsWithoutEnoughChoices({"A", "B", "C"}, {{"X", "", ""}}),
              (std::vector<qsizetype>{1, 2}));
}

// Different texts count, not questions: in A, B, C, A, B, C each question has only two other
// answers, so all six are named. The result holds indexes starting at zero.
TEST(ChoiceRequirement, NamesTheQuestionsWithoutThreeOtherAnswers) {
    EXPECT_TRUE(questionsWithoutEnoughChoices({"A", "B", "C", "D"}).empty());
    EXPECT_EQ(questionsWithoutEnoughChoices({"A", "B", "C", "A", "B", "C"}),
              (std::vector<qsizetype>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(questionsWithoutEnoughChoices({"Yes", "No", "Yes", "No", "Yes", "No"}).size(), 6u);
    // An empty answer needs three others, which A, B and C are; they each have only two.
    EXPECT_EQ(questionsWithoutEnoughChoices({"", "A", "B", "C"}),
              (std::vector<qsizetype>{1, 2, 3}));
}

}  // namespace

}  // namespace velmora
