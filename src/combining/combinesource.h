// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "combining/packedtextlist.h"
#include "combining/questionreadahead.h"
#include "files/atomicwrite.h"
#include "testfile/testrecord.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

// Where one file's rows went: its first question's row in the gathered lists, and the question
// loop's row counter for it.
struct WorkRows {
    qsizetype start = 0;
    qsizetype rows = 0;
};

// The pieces of a combined test file, from the files of a read-ahead in list order: the header
// line, each file's numbered lines (those its worker wrote, or, for a larger file, pieces
// written here from its lists), and the trailer line. Once a file's lines have been given, its
// questions are handed on to be stored into the gathered lists, in list order, on the
// read-ahead's storing thread; the gathered lists are touched by nothing else until finish().
// A file that is no test stops the pieces: next() then gives nothing. The questions' own
// wrong answers follow the trailer as one block, renumbered with their questions.
class CombineSource {
public:
    using Lists = std::array<PackedTextList*, RecordFieldCount>;
    // `total` is the count of questions the gathered lists hold already, which the new ones
    // are numbered after.
    CombineSource(QuestionReadAhead& files, Lists gathered, qsizetype total, QByteArray header);
    CombineSource(const CombineSource&) = delete;
    CombineSource& operator=(const CombineSource&) = delete;

    // The next piece (empty after the trailer), or nothing at a file that is no test: a
    // StoppableChunkSource.
    std::optional<QByteArrayView> next();
    // Once the write has ended: stores the file whose lines went last and, when the write
    // failed before its end (`written` false) and no file was refused, gathers the files not
    // yet taken, so that the lists hold what they would after every file was read. Waits for
    // the storing thread.
    void finish(bool written);

    // The questions the gathered lists hold (or will once stored).
    qsizetype total() const { return total_; }
    // The file that is no test, and its place in the list; nothing while every file is one.
    const FileQuestions* refused() const { return refusedAt_ >= 0 ? file_.get() : nullptr; }
    qsizetype refusedAt() const { return refusedAt_; }
    // The rows still showing in the work lists after the files taken, longest first.
    const std::vector<WorkRows>& workRows() const { return workRows_; }

private:
    // Takes the next file, or false when it is no test.
    bool take();
    // Hands a file on to have its questions stored; its texts stay where its worker wrote
    // them, as the lists take its blocks over.
    void store(std::unique_ptr<FileQuestions> file);
    // Grows the gathered lists' index to hold `need` rows.
    void makeRoom(qsizetype need, qsizetype questionsOfFile);
    // The next piece of the files' lines, or the trailer once every file is taken.
    std::optional<QByteArrayView> nextLines();

    QuestionReadAhead& files_;
    const Lists gathered_;
    const QByteArray header_;
    bool headerGiven_ = false;
    bool ended_ = false;
    qsizetype total_;
    qsizetype next_ = 0;        // the file taken next
    qsizetype refusedAt_ = -1;  // the file that is no test, once one is met
    // The gathered lists' rows once every file handed on is stored, and the rows their index
    // has room for.
    qsizetype rows_;
    const qsizetype firstRow_;
    qsizetype roomRows_;
    std::vector<WorkRows> workRows_;
    // The own wrong answers of the files taken, by question index in the combined test, and
    // the trailer with their block.
    std::vector<OwnWrongEntry> wrong_;
    QByteArray trailer_;
    std::unique_ptr<FileQuestions> file_;   // the file taken last
    std::unique_ptr<FileQuestions> given_;  // the file whose lines were the last piece
    ChunkSource pieces_;                    // the pieces of a large file, written here
};

}  // namespace velmora
