// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/savedtestpieces.h"

#include "testfile/testwriter.h"

#include <algorithm>
#include <charconv>

namespace velmora {

namespace {

// Large enough that the safe write's calls cost nothing beside the bytes, small enough to stay
// in the processor's cache.
constexpr qsizetype PieceBytes = 256 * 1024;

// Decides both whether a row gets a line in the wrong answers block and, over all rows, whether
// the block is written at all.
bool hasOwnWrongAnswers(const TestRow& r) {
    return !r.wrong[0].isEmpty() || !r.wrong[1].isEmpty() || !r.wrong[2].isEmpty();
}

}  // namespace

SavedTestPieces::SavedTestPieces(const QString& title, const std::vector<TestRow>& rows)
    : rows_(rows), line_(testHeaderLine(title)), out_(PieceBytes + 64 * 1024) {}

void SavedTestPieces::putLine(qsizetype number, QStringView a, QStringView b, QStringView c) {
    // 24 characters are enough for any 64-bit number in decimal, so the result of to_chars needs
    // no check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out_.quotedUtf8(digits, end - digits);
    for (QStringView field : {a, b, c}) {
        out_.raw(",");
        out_.quoted(field);
    }
    out_.raw("\r\n");
}

bool SavedTestPieces::putQuestions() {
    // Room is checked before each row, so a piece ends on a whole record and may pass PieceBytes
    // by the last one. row_ keeps the place for the next call.
    for (; row_ < rows_.size() && out_.size() < PieceBytes; ++row_) {
        const TestRow& r = rows_[row_];
        putLine(qsizetype(row_) + 1, r.stationary, r.question, r.answer);
    }
    return row_ == rows_.size();
}

bool SavedTestPieces::putWrongAnswers() {
    for (; row_ < rows_.size() && out_.size() < PieceBytes; ++row_) {
        const TestRow& r = rows_[row_];
        if (hasOwnWrongAnswers(r)) putLine(qsizetype(row_) + 1, r.wrong[0], r.wrong[1], r.wrong[2]);
    }
    return row_ == rows_.size();
}

QByteArrayView SavedTestPieces::next() {
    out_.restart();
    switch (part_) {
        case Part::Header:
            part_ = Part::Questions;
            return line_;
        case Part::Questions:
            if (putQuestions()) part_ = Part::Trailer;
            // An empty piece would tell the taker that the file has ended, so a table without rows
            // goes straight on to the trailer.
            if (out_.size() > 0) return out_.piece();
            [[fallthrough]];
        case Part::Trailer: {
            const bool any = std::any_of(rows_.begin(), rows_.end(), hasOwnWrongAnswers);
            part_ = any ? Part::WrongHeader : Part::Done;
            return testTrailerLine();
        }
        case Part::WrongHeader:
            part_ = Part::Wrong;
            // The questions left row_ at the end; the second pass starts over from the first row.
            row_ = 0;
            line_ = wrongAnswersHeaderLine();
            return line_;
        case Part::Wrong:
            if (putWrongAnswers()) part_ = Part::WrongEnd;
            // Nothing is put when the rows left after a full piece have no wrong answers, and then
            // the end line follows at once.
            if (out_.size() > 0) return out_.piece();
            [[fallthrough]];
        case Part::WrongEnd:
            part_ = Part::Done;
            return wrongAnswersEndLine();
        case Part::Done:
            break;
    }
    return {};
}

}  // namespace velmora
