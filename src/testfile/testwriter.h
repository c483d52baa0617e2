// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/atomicwrite.h"
#include "files/drivemap.h"
#include "testfile/ownwronganswers.h"
#include "testfile/utf8lines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

struct Question {
    QString number;
    QString stationary;
    QString fluid;
    QString answer;
    // Its own wrong answers, when it has any: written in the block after the end record.
    OwnWrongAnswers wrong{};
};

// "c:\Test\Tests\NewTest\" + name + ".csv": where every new test is saved.
QString newTestPath(const QString& cleanedName);
// The bytes of a test file: the header, one quoted line per question, the trailer, CR LF after
// each line. A double quote inside a field is written as an apostrophe. When some question has
// own wrong answers, the block of them follows the trailer (see ownwronganswers.h); without
// any, nothing follows it.
QByteArray testFileBytes(const QString& cleanedName, const std::vector<Question>& questions);
// Writes the test into the new-tests folder, replacing a file of the same name. On failure
// nothing is written and the outcome says why.
WriteOutcome WriteTestFile(const DriveMap& drives, const QString& cleanedName,
                           const std::vector<Question>& questions);
// The same into another folder (a path text): folder + "\" + name + ".csv".
WriteOutcome WriteTestFile(const DriveMap& drives, const QString& folder,
                           const QString& cleanedName, const std::vector<Question>& questions);
// The header line and the trailer line of a test file, for a file written in parts.
QByteArray testHeaderLine(const QString& cleanedName);
QByteArrayView testTrailerLine();
// The first and the last line of the block of own wrong answers, for a block written in parts.
QByteArray wrongAnswersHeaderLine();
QByteArrayView wrongAnswersEndLine();
// The block's line of the question numbered `number`, written into `out`.
void wrongAnswerLine(Utf8Lines& out, qsizetype number, const OwnWrongAnswers& wrong);
// The block of own wrong answers for the entries given (each numbered firstNumber + its
// question index), its header and end record included; nothing when no entry has any.
QByteArray wrongAnswerBlockLines(const std::vector<OwnWrongEntry>& entries,
                                 qsizetype firstNumber = 1);

}  // namespace velmora
