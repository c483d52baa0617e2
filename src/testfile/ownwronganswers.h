// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testfile/recordreader.h"
#include "testfile/testrecord.h"

#include <QString>

#include <array>
#include <functional>
#include <limits>
#include <vector>

namespace velmora {

// A question may keep up to three wrong answers of its own, offered to it in place of answers
// drawn from the other questions. A test file keeps them in a block after its end record,
// where every reader of the questions has stopped:
//
//   "EOT",,,
//   "BOW","Wrong answer 1","Wrong answer 2","Wrong answer 3"
//   "2","Carotene","Melanin","Haemoglobin"
//   "5","Osmosis","",""
//   "EOW",,,
//
// a header record whose first field is exactly "BOW", then one record per question that has
// own wrong answers: its number (its place among the question records, from 1) and its wrong
// answers, those it lacks empty at the end; then the block's end record, "EOW" and three empty
// fields. Each record is one line of four quoted fields, written as the question lines are.
inline constexpr int OwnWrongAnswerCount = 3;

// A question's own wrong answers: the ones it has first, then empty texts.
using OwnWrongAnswers = std::array<QString, OwnWrongAnswerCount>;

// How many of the texts are given (not empty).
int ownWrongCount(const OwnWrongAnswers& wrong);

// The first field of the block's header and of its end record.
inline constexpr char WrongAnswersHeaderWord[] = "BOW";
inline constexpr char WrongAnswersEndWord[] = "EOW";

// Whether a record read after the end record begins the block.
bool isWrongAnswersHeader(const TestRecord& record);

// What makes a block unfit for use; a block with any of them is not used at all, and the test
// is taken as one without own wrong answers.
enum class WrongAnswerFlaw {
    NotAQuestion,      // field 1 is not the number of one of the test's questions
    DuplicateRecord,   // a second record for the same question
    EmptyWrongAnswer,  // a record without wrong answers, or an empty one before a given one
    SameAsAnswer,      // a wrong answer equal to the question's own answer
    SameAsOther,       // a wrong answer given twice in one record
    OffItsLine,        // a record that is not one line of four fields
    BlockCut,          // the file ends before the block's end record
};

struct WrongAnswerProblem {
    WrongAnswerFlaw flaw = WrongAnswerFlaw::BlockCut;
    qsizetype line = 0;      // of the file, from 1
    qsizetype question = 0;  // from 1; 0 where the record names none
    QString text;            // the number or wrong answer concerned (cut to 64 characters)
};

struct OwnWrongEntry {
    qsizetype question = 0;  // its index among the question records, from 0
    OwnWrongAnswers wrong;
};

// What the block of a test holds, as read.
struct WrongAnswerBlock {
    // The record after the end record begins the block.
    bool present = false;
    qsizetype headerLine = 0;
    // The line of its end record; 0 when the file ends before it.
    qsizetype endLine = 0;
    // Records between the header and the end record.
    qsizetype records = 0;
    // Of the questions kept (see readWrongAnswerBlock), in the block's order.
    std::vector<OwnWrongEntry> entries;
    // The first problems, in the order of their lines, and how many there are in all.
    std::vector<WrongAnswerProblem> problems;
    qsizetype problemCount = 0;

    // Present and without a flaw: the only block the program uses.
    bool usable() const { return present && problemCount == 0; }
};

// Problems a block keeps at most; the rest are only counted.
inline constexpr qsizetype KeptWrongAnswerProblems = 16;

// The flaws of one record of the block, question `number`'s own wrong answers on the lines
// `lines` (of its fields), each told to `add` in the order of the reading: a gap, then for each
// text given its being the question's answer (when `answer` is given) or one before it.
using WrongAnswerFlawSink =
    std::function<void(WrongAnswerFlaw, qsizetype line, qsizetype number, const QString& text)>;
void findWrongAnswerFlaws(const OwnWrongAnswers& wrong, qsizetype number,
                          const std::array<qsizetype, RecordFieldCount>& lines,
                          const QString* answer, const WrongAnswerFlawSink& add);

// What the block is checked against.
struct WrongAnswerContext {
    // The question records of the test (up to its end record).
    qsizetype questionCount = 0;
    // The answer of question index i, for i below `knownAnswers` (readers that keep only the
    // first questions compare only those).
    std::function<QString(qsizetype)> answerOf;
    qsizetype knownAnswers = 0;
    // Entries are kept for question indices below this.
    qsizetype keptQuestions = std::numeric_limits<qsizetype>::max();
    // When given, each entry kept is handed here as soon as its record is read, instead of
    // into `entries`, so that a large block is not held; the block may still prove unusable.
    std::function<void(OwnWrongEntry&& entry)> take{};
};

// Reads the block's records after its header `header` (already read, and passing
// isWrongAnswersHeader) up to and with its end record, or to the file's end. The reader is
// then just past the end record. Texts are read whole (up to MaximumTextLength).
WrongAnswerBlock readWrongAnswerBlock(RecordReader& reader, const TestRecord& header,
                                      const WrongAnswerContext& context);

// After the end record of a test read to it: reads the next record, and the block when it
// begins one. Nothing is read past the block. A file that ends at the end record, or goes on
// with other text, has no block; `following`, when given, then gets the record read.
WrongAnswerBlock readWrongAnswersAfterEnd(RecordReader& reader, const WrongAnswerContext& context,
                                          TestRecord* following = nullptr);

}  // namespace velmora
