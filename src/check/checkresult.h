// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "testfile/textencoding.h"

#include <QString>

#include <vector>

namespace velmora {

enum class Verdict { Ok, OkWithWarnings, CannotBeTakenAsIntended, CannotBeTaken };

// What the verdict line says of the file: the test's name and counts, or, where a cause named
// in the findings makes those meaningless, that cause.
enum class Summary { Counts, SeparatedBySemicolons, SeparatedByTabs, NoNumberColumn };

// What the program makes of one test file, and why.
struct CheckResult {
    // False when the file could not be read; readError then says why and nothing else is set.
    bool readable = true;
    QString readError;

    TextEncoding encoding = TextEncoding::Utf8;
    // The first record is a header: its first field is exactly "BOT".
    bool isTest = false;
    QString testName;
    // Question records read up to the end of the questions, and how many of them the loader
    // keeps (at most 498). A test that cannot be taken still gives the loader's count.
    qsizetype questionRecords = 0;
    qsizetype questionsUsed = 0;

    Summary summary = Summary::Counts;

    Verdict verdict = Verdict::CannotBeTaken;
    // In the order of their lines.
    std::vector<Finding> findings;

    // The program takes the test: it loads it and asks its questions.
    bool canBeTaken() const { return readable && verdict != Verdict::CannotBeTaken; }
    // ... and reads it as its lines lay it out.
    bool takenAsIntended() const {
        return canBeTaken() && verdict != Verdict::CannotBeTakenAsIntended;
    }
};

}  // namespace velmora
