// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/atomicwrite.h"
#include "storage/drivemap.h"
#include "storage/packedtextlist.h"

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
};

// "c:\Test\Tests\NewTest\" + name + ".csv": where every new test is saved.
QString newTestPath(const QString& cleanedName);
// The bytes of a test file: the header, one quoted line per question, the trailer, CR LF after
// each line. A double quote inside a field is written as an apostrophe.
QByteArray testFileBytes(const QString& cleanedName, const std::vector<Question>& questions);
// Writes the test into the new-tests folder, replacing a file of the same name. On failure
// nothing is written and the outcome says why.
WriteOutcome WriteTestFile(const DriveMap& drives, const QString& cleanedName,
                           const std::vector<Question>& questions);
// The same into another folder (a path text): folder + "\" + name + ".csv".
WriteOutcome WriteTestFile(const DriveMap& drives, const QString& folder,
                           const QString& cleanedName, const std::vector<Question>& questions);
// Questions held as three lists of texts, question i's number being firstNumber + i: written
// from where they are, without a copy of each question first.
struct NumberedQuestions {
    const PackedTextList& stationary;
    const PackedTextList& fluid;
    const PackedTextList& answer;
    qsizetype count;  // items past a list's end are empty texts
    qsizetype firstNumber = 1;
};
// The same bytes as testFileBytes gives, a piece of some hundreds of KiB at a time, so that the
// whole file is never held. The lists must stay as they are while the pieces are taken.
ChunkSource testFileChunks(const QString& cleanedName, const NumberedQuestions& questions);
// The parts of those bytes, for a file joined from several lists: the header line, each
// list's question lines (in pieces, or whole, nothing when they would take more than
// `mostBytes`), and the trailer line.
QByteArray testHeaderLine(const QString& cleanedName);
ChunkSource numberedLineChunks(const NumberedQuestions& questions);
QByteArray numberedLines(const NumberedQuestions& questions, qsizetype mostBytes);
QByteArrayView testTrailerLine();
// For tests only: the pieces joined.
QByteArray testFileBytes(const QString& cleanedName, const NumberedQuestions& questions);
// Written a piece at a time straight into the safe write's temporary file.
WriteOutcome WriteTestFile(const DriveMap& drives, const QString& cleanedName,
                           const NumberedQuestions& questions);

}  // namespace velmora
