// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"
#include "check/finding.h"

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

namespace fixture {

inline QByteArray header(const QByteArray& name = "Quiz", const QByteArray& first = "BOT") {
    return '"' + first + "\",\"" + name + "\",\"Question\",\"Answer\"\r\n";
}

inline QByteArray question(int n, const QByteArray& stationary, const QByteArray& fluid,
                           const QByteArray& answer) {
    return "\"" + QByteArray::number(n) + "\",\"" + stationary + "\",\"" + fluid + "\",\"" +
           answer + "\"\r\n";
}

// Questions from..to with distinct parts "s<n>", "f<n>" and answers "a<n>".
inline QByteArray numbered(int to, int from = 1) {
    QByteArray out;
    for (int n = from; n <= to; ++n) {
        const QByteArray k = QByteArray::number(n);
        out += question(n, "s" + k, "f" + k, "a" + k);
    }
    return out;
}

inline const QByteArray trailer = "\"EOT\",,,\r\n";

}  // namespace fixture

inline std::vector<CheckFixture> checkFixtures() {
    using namespace fixture;
    using K = FindingKind;
    const QByteArray six = header() + numbered(6);
    return {
        {"SixQuestions", six + trailer, true, 6, Verdict::Ok, {{K::EndRecord, 8}}},
        {"FiveQuestions",
         header() + numbered(5) + trailer,
         false,
         5,
         Verdict::CannotBeTaken,
         {{K::EndRecord, 7}, {K::TooFewQuestions, 7}}},
        {"LowerCaseBot",
         header("Quiz", "bot") + numbered(6) + trailer,
         false,
         0,
         Verdict::CannotBeTaken,
         {{K::NotATest, 1}}},
        {"NoHeader",
         "Name,Score\r\nAnn,3\r\n",
         false,
         0,
         Verdict::CannotBeTaken,
         {{K::NotATest, 1}}},
        {"EmptyFile", "", false, 0, Verdict::CannotBeTaken, {{K::NotATest, 1}}},
        {"FourHundredNinetyEight",
         header() + numbered(498) + trailer,
         true,
         498,
         Verdict::Ok,
         {{K::EndRecord, 500}}},
        {"FourHundredNinetyNine",
         header() + numbered(499) + trailer,
         true,
         498,
         Verdict::OkWithWarnings,
         {{K::QuestionsDropped, 500}, {K::EndRecord, 501}}},
        {"SixHundred",
         header() + numbered(600) + trailer,
         true,
         498,
         Verdict::OkWithWarnings,
         {{K::QuestionsDropped, 500}, {K::EndRecord, 602}}},
        {"EotInFluidPart",
         six + question(7, "s7", "EOT", "a7") + question(8, "s8", "f8", "a8") + trailer,
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::EndFieldInRecord, 8}, {K::UnreadRecords, 9}}},
        {"EotAsTestName",
         header("EOT") + numbered(6) + trailer,
         false,
         0,
         Verdict::CannotBeTaken,
         {{K::EndFieldInRecord, 1}, {K::TooFewQuestions, 1}, {K::UnreadRecords, 2}}},
        {"NoEndRecord", six, true, 6, Verdict::OkWithWarnings, {{K::NoEndRecord, 7}}},
        {"LastRecordCutShort",
         six + "\"7\",\"s7\"",
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::RecordCutShort, 8}, {K::NoEndRecord, 8}}},
        {"RecordsAfterEnd",
         six + trailer + "\r\n" + question(7, "s7", "f7", "a7"),
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::EndRecord, 8}, {K::UnreadRecords, 10}}},
        {"EndInWrongCase",
         six + "\"Eot\",,,\r\n",
         true,
         7,
         Verdict::OkWithWarnings,
         {{K::EndTextInWrongCase, 8},
          {K::NoEndRecord, 8},
          {K::EmptyField, 8},
          {K::EmptyField, 8},
          {K::EmptyField, 8}}},
        {"TooFewAnswers",
         header() + question(1, "s", "f1", "a") + question(2, "s", "f2", "b") +
             question(3, "s", "f3", "c") + question(4, "s", "f4", "") + question(5, "s", "f5", "") +
             question(6, "s", "f6", "") + trailer,
         false,
         6,
         Verdict::CannotBeTaken,
         {{K::TooFewAnswers, 2},
          {K::EmptyField, 5},
          {K::EmptyField, 6},
          {K::EmptyField, 7},
          {K::EndRecord, 8}}},
        {"SharedFluidPart",
         header() + numbered(1) + question(2, "s2", "Alaska", "Juneau") + numbered(4, 3) +
             question(5, "s5", "Alaska", "Anchorage") + numbered(7, 6) + trailer,
         true,
         7,
         Verdict::OkWithWarnings,
         {{K::SharedFluidPart, 6}, {K::EndRecord, 9}}},
        {"SharedAnswer",
         header() + numbered(2) + question(3, "s3", "f3", "Juneau") + numbered(5, 4) +
             question(6, "s6", "f6", "Juneau") + numbered(7, 7) + trailer,
         true,
         7,
         Verdict::OkWithWarnings,
         {{K::SharedAnswer, 7}, {K::EndRecord, 9}}},
        {"EmptyFields",
         header("") + numbered(1) + question(2, "", "f2", "a2") + numbered(6, 3) + trailer,
         true,
         6,
         Verdict::Ok,
         {{K::EmptyField, 1}, {K::EmptyField, 3}, {K::EndRecord, 8}}},
        {"SpacesAroundField",
         header() + numbered(3) + question(4, "s4", "f4", "Paris ") + numbered(6, 5) + trailer,
         true,
         6,
         Verdict::Ok,
         {{K::SpacesAroundField, 5}, {K::EndRecord, 8}}},
        {"Windows1252",
         header("Caf\xE9") + numbered(5) + question(6, "s6", "f6", "Z\xFCrich") + trailer,
         true,
         6,
         Verdict::Ok,
         {{K::EndRecord, 8}}},
        {"LineWithThreeFields",
         header() + numbered(2) + "\"3\",\"s3\",\"f3\"\r\n\"a3\"," + numbered(7, 4) + trailer,
         true,
         7,
         Verdict::CannotBeTakenAsIntended,
         {{K::RecordOverLineEnd, 4}, {K::EndRecord, 9}}},
        {"FieldWithLineBreak",
         header() + numbered(2) + question(3, "s3", "two\r\nlines", "a3") + numbered(6, 4) +
             trailer,
         true,
         6,
         Verdict::OkWithWarnings,
         {{K::RecordsOffLines, 4}, {K::EndRecord, 9}}},
    };
}

}  // namespace velmora
