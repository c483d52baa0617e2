// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"
#include "check/finding.h"
#include "support/testfilebuilder.h"

#include <QByteArray>

#include <ostream>
#include <vector>

namespace velmora {

// Small test files, one for each thing the checker reports, with what the program makes of
// each. Line numbers count from 1: the header is line 1 and, in files made by `numbered`,
// question k is on line k + 1.

struct ExpectedFinding {
    FindingKind kind;
    qsizetype line;
};

struct CheckFixture {
    const char* name;
    QByteArray bytes;
    // Whether the program takes the test; and how many questions its loader keeps, also when
    // it then ends because the test cannot be taken.
    bool canBeTaken;
    qsizetype questionsUsed;
    Verdict verdict;
    // Every finding but the encoding note (always the first, on line 1), in order.
    std::vector<ExpectedFinding> findings;
};

// Lets test failures name the fixture.
inline void PrintTo(const CheckFixture& c, std::ostream* os) {
    *os << c.name;
}

// A test file named "Quiz" in the program's layout, to be given its questions.
inline TestFileBuilder quiz(const QByteArray& name = "Quiz") {
    return TestFileBuilder(name);
}

inline std::vector<CheckFixture> checkFixtures() {
    using K = FindingKind;
    const auto six = [] { return quiz().numbered(6); };
    // Six questions answered Yes or No, then `block` after the end record.
    const auto yesNo = [](const QByteArray& block) {
        TestFileBuilder file = quiz();
        for (int i = 1; i <= 6; ++i)
            file.question("s", "f" + QByteArray::number(i), i % 2 ? "Yes" : "No");
        return file.end().raw(block);
    };
    QByteArray ownThree = "\"BOW\",\"Wrong answer 1\",\"Wrong answer 2\",\"Wrong answer 3\"\r\n";
    for (int i = 1; i <= 6; ++i)
        ownThree += "\"" + QByteArray::number(i) + "\",\"Maybe\",\"Never\",\"Often\"\r\n";
    const QByteArray ownEnd = "\"EOW\",,,\r\n";
    return {
        // Own wrong answers for every question: no four different answers are needed.
        {"YesNoWithOwnWrongAnswers",
         yesNo(ownThree + ownEnd),
         true,
         6,
         Verdict::Ok,
         {{K::EndRecord, 8}, {K::OwnWrongAnswers, 9}}},
        // A block the file cuts is not used, and the test then lacks answers to draw.
        {"YesNoWithACutBlock",
         yesNo(ownThree),
         false,
         6,
         Verdict::CannotBeTaken,
         {{K::TooFewAnswers, 2},
          {K::SharedAnswer, 6},
          {K::SharedAnswer, 7},
          {K::EndRecord, 8},
          {K::WrongAnswersUnused, 9},
          {K::WrongAnswerFlaw, 16}}},
        {"BlockNamingNoQuestion",
         six().end().raw("\"BOW\",\"W1\",\"W2\",\"W3\"\r\n\"7\",\"x\",\"\",\"\"\r\n" + ownEnd),
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::EndRecord, 8}, {K::WrongAnswersUnused, 9}, {K::WrongAnswerFlaw, 10}}},
        // Text after the block is never read, as text after the end record.
        {"TextAfterTheBlock",
         six().end().raw("\"BOW\",\"W1\",\"W2\",\"W3\"\r\n\"2\",\"x\",\"\",\"\"\r\n" + ownEnd +
                         "more\r\n"),
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::EndRecord, 8}, {K::OwnWrongAnswers, 9}, {K::UnreadRecords, 12}}},
        {"SixQuestions", six(), true, 6, Verdict::Ok, {{K::EndRecord, 8}}},
        {"FiveQuestions",
         quiz().numbered(5),
         false,
         5,
         Verdict::CannotBeTaken,
         {{K::EndRecord, 7}, {K::TooFewQuestions, 7}}},
        {"LowerCaseBot",
         quiz().firstField("bot").numbered(6),
         false,
         0,
         Verdict::CannotBeTaken,
         {{K::NotATest, 1}}},
        {"NoHeader",
         "Name,Score\r\nAnn,3\r\n",
         false,
         0,
         Verdict::CannotBeTaken,
         {{K::NotATest, 1}, {K::QuestionsInColumns, 1}}},
        {"EmptyFile", "", false, 0, Verdict::CannotBeTaken, {{K::NotATest, 1}}},
        {"FourHundredNinetyEight",
         quiz().numbered(498),
         true,
         498,
         Verdict::Ok,
         {{K::EndRecord, 500}}},
        {"FourHundredNinetyNine",
         quiz().numbered(499),
         true,
         498,
         Verdict::OkWithWarnings,
         {{K::QuestionsDropped, 500}, {K::EndRecord, 501}}},
        {"SixHundred",
         quiz().numbered(600),
         true,
         498,
         Verdict::OkWithWarnings,
         {{K::QuestionsDropped, 500}, {K::EndRecord, 602}}},
        {"EotInFluidPart",
         six().question("s7", "EOT", "a7").question("s8", "f8", "a8"),
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::EndFieldInRecord, 8}, {K::UnreadRecords, 9}}},
        {"EotAsTestName",
         quiz("EOT").numbered(6),
         false,
         0,
         Verdict::CannotBeTaken,
         {{K::EndFieldInRecord, 1}, {K::TooFewQuestions, 1}, {K::UnreadRecords, 2}}},
        {"NoEndRecord", six().noEnd(), true, 6, Verdict::OkWithWarnings, {{K::NoEndRecord, 7}}},
        {"LastRecordCutShort",
         six().raw("\"7\",\"s7\"").noEnd(),
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::RecordCutShort, 8}, {K::NoEndRecord, 8}}},
        {"RecordsAfterEnd",
         six().end().raw("\r\n").question("s7", "f7", "a7"),
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::EndRecord, 8}, {K::UnreadRecords, 10}}},
        {"EndInWrongCase",
         six().end("Eot"),
         true,
         7,
         Verdict::OkWithWarnings,
         {{K::EndTextInWrongCase, 8},
          {K::NoEndRecord, 8},
          {K::EmptyStationary, 8},
          {K::EmptyFluid, 8},
          {K::EmptyAnswer, 8}}},
        {"TooFewAnswers",
         quiz()
             .question("s", "f1", "a")
             .question("s", "f2", "b")
             .question("s", "f3", "c")
             .question("s", "f4", "")
             .question("s", "f5", "")
             .question("s", "f6", ""),
         false,
         6,
         Verdict::CannotBeTaken,
         {{K::TooFewAnswers, 2},
          {K::EmptyAnswer, 5},
          {K::EmptyAnswer, 6},
          {K::EmptyAnswer, 7},
          {K::EndRecord, 8}}},
        {"SharedFluidPart",
         quiz()
             .numbered(1)
             .question("s2", "Alaska", "Juneau")
             .numbered(4)
             .question("s5", "Alaska", "Anchorage")
             .numbered(7),
         true,
         7,
         Verdict::OkWithWarnings,
         {{K::SharedFluidPart, 6}, {K::EndRecord, 9}}},
        {"SharedAnswer",
         quiz()
             .numbered(2)
             .question("s3", "f3", "Juneau")
             .numbered(5)
             .question("s6", "f6", "Juneau")
             .numbered(7),
         true,
         7,
         Verdict::OkWithWarnings,
         {{K::SharedAnswer, 7}, {K::EndRecord, 9}}},
        // An empty test name is noted; a question whose stationary part alone is empty shows a
        // blank box, which is a warning.
        {"EmptyFields",
         quiz("").numbered(1).question("", "f2", "a2").numbered(6),
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::EmptyField, 1}, {K::EmptyStationary, 3}, {K::EndRecord, 8}}},
        {"SpacesAroundField",
         quiz().numbered(3).question("s4", "f4", "Paris ").numbered(6),
         true,
         6,
         Verdict::Ok,
         {{K::SpacesAroundField, 5}, {K::EndRecord, 8}}},
        {"Windows1252",
         quiz("Caf\xE9").numbered(5).question("s6", "f6", "Z\xFCrich"),
         true,
         6,
         Verdict::Ok,
         {{K::EndRecord, 8}}},
        {"LineWithThreeFields",
         quiz().numbered(2).raw("\"3\",\"s3\",\"f3\"\r\n\"a3\",").numbered(7, 4),
         true,
         7,
         Verdict::CannotBeTakenAsIntended,
         {{K::RecordOverLineEnd, 4}, {K::EndRecord, 9}}},
        // A line break in a question's text has no place in the results file's lines; in
        // the header or a number it only shifts the lines.
        {"FieldWithLineBreak",
         quiz().numbered(2).question("s3", "two\r\nlines", "a3").numbered(6),
         true,
         6,
         Verdict::CannotBeTakenAsIntended,
         {{K::LineBreakInResults, 4}, {K::EndRecord, 9}}},
        {"AnswerWithCarriageReturn",
         quiz().numbered(2).question("s3", "f3", "a\r3").numbered(6),
         true,
         6,
         Verdict::CannotBeTakenAsIntended,
         {{K::LineBreakInResults, 4}, {K::EndRecord, 9}}},
        {"NameWithLineBreak",
         quiz("Qu\niz").numbered(6),
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::RecordsOffLines, 1}, {K::EndRecord, 9}}},
        {"NumberWithLineBreak",
         quiz().numbered(2).raw("\"3\n\",\"s3\",\"f3\",\"a3\"\r\n").nextNumber(4).numbered(6),
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::RecordsOffLines, 4}, {K::EndRecord, 9}}},
    };
}

}  // namespace velmora
