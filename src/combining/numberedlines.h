// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "combining/packedtextlist.h"
#include "files/atomicwrite.h"

#include <QByteArray>
#include <QString>

namespace velmora {

// Questions held as three lists of texts, question i's number being firstNumber + i: written
// from where they are, without a copy of each question first.
struct NumberedQuestions {
    const PackedTextList& stationary;
    const PackedTextList& fluid;
    const PackedTextList& answer;
    qsizetype count;  // items past a list's end are empty texts
    qsizetype firstNumber = 1;
};
// The question lines of a test file for the lists, the same bytes testFileBytes writes for
// those questions: in pieces of some hundreds of KiB at a time, so that the whole file is
// never held (the lists must stay as they are while the pieces are taken), or whole, nothing
// when they would take more than `mostBytes`.
ChunkSource numberedLineChunks(const NumberedQuestions& questions);
QByteArray numberedLines(const NumberedQuestions& questions, qsizetype mostBytes);
}  // namespace velmora
