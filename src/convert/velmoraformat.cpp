// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/velmoraformat.h"

#include "convert/packedquestions.h"
#include "convert/questiontext.h"
#include "testfile/ownwronganswers.h"
#include "testfile/questionloop.h"
#include "testfile/testfile.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// The noted block of wrong answers that is left out for its flaws.
void noteFlawedBlock(const WrongAnswerBlock& block, ImportResult& result) {
    result.notes.push_back(
        {int(block.headerLine),
         QStringLiteral("the wrong answers after the end record are left out: %1 flaw%2 "
                        "(velmora-check names them)")
             .arg(block.problemCount)
             .arg(block.problemCount == 1 ? QString() : QStringLiteral("s"))});
}

// The block of own wrong answers after the end record, as the program takes it: whole, or
// not at all when it has a flaw (with a note, the checker naming the flaws).
void readOwnWrongAnswers(RecordReader& reader, ImportResult& result) {
    WrongAnswerContext context;
    context.questionCount = qsizetype(result.questions.size());
    context.answerOf = [&result](qsizetype i) { return result.questions[size_t(i)].answer; };
    context.knownAnswers = context.questionCount;
    const WrongAnswerBlock block = readWrongAnswersAfterEnd(reader, context);
    if (!block.present) return;
    if (!block.usable()) {
        noteFlawedBlock(block, result);
        return;
    }
    for (const OwnWrongEntry& e : block.entries) {
        QStringList& wrong = result.questions[size_t(e.question)].wrong;
        for (const QString& w : e.wrong) {
            if (!w.isEmpty()) wrong << w;
        }
    }
}

// The question records of a test handed on as they are read: each once the next row has come
// (the last row holds the end record), settled into the stream. Keeps what the block of own
// wrong answers is checked against: each record's answer as the file gives it.
class StreamedRows {
public:
    explicit StreamedRows(ImportResult& result) : result_(result) {}

    void take(qsizetype row, const TestRecord& r) {
        // The loop stores the row of the end record twice, the second time blanked.
        if (pending_ && row != pendingRow_) handOn(pendingRow_, std::move(*pending_));
        pending_ = ImportedQuestion{r.fields[1], r.fields[2], r.fields[3], int(r.lines[0])};
        pendingRow_ = row;
    }
    // The answer of record `row` as the file gives it.
    QString answerOf(qsizetype row) const {
        if (const QString* raw = find(dropped_, row)) return *raw;
        if (const QString* raw = find(changed_, row)) return *raw;
        return packed().answer(kept(row));
    }
    // Gives a question handed on the wrong answers of a record of the block, as it is read.
    void giveWrong(const OwnWrongEntry& e) {
        if (find(dropped_, e.question)) return;
        const qsizetype i = kept(e.question);
        ImportedQuestion q = packed().at(i);
        for (const QString& w : e.wrong) {
            if (!w.isEmpty()) q.wrong << w;
        }
        settleWrongAnswers(q, wrongNotes_);
        packed().setWrong(i, q.wrong);
        given_ = true;
    }
    // Once the block is read: its wrong answers kept when it is usable, else taken back.
    void endBlock(bool usable) {
        if (!usable) {
            if (given_) packed().dropSetWrong();
            return;
        }
        auto& notes = result_.stream->notes;
        notes.insert(notes.end(), wrongNotes_.begin(), wrongNotes_.end());
    }

private:
    using Raw = std::vector<std::pair<qsizetype, QString>>;
    PackedQuestions& packed() const { return *result_.stream->questions; }
    void handOn(qsizetype row, ImportedQuestion q) {
        const QString raw = q.answer;
        if (!settleQuestion(q, *result_.stream)) {
            dropped_.push_back({row, raw});
            return;
        }
        if (q.answer != raw) changed_.push_back({row, raw});
        packed().append(q);
    }
    static const QString* find(const Raw& rows, qsizetype row) {
        const auto at = std::lower_bound(rows.begin(), rows.end(), row,
                                         [](const auto& e, qsizetype r) { return e.first < r; });
        return at != rows.end() && at->first == row ? &at->second : nullptr;
    }
    // Where record `row` went among the questions handed on.
    qsizetype kept(qsizetype row) const {
        const auto before =
            std::lower_bound(dropped_.begin(), dropped_.end(), row,
                             [](const auto& e, qsizetype r) { return e.first < r; });
        return row - qsizetype(before - dropped_.begin());
    }

    ImportResult& result_;
    std::optional<ImportedQuestion> pending_;
    qsizetype pendingRow_ = 0;
    Raw dropped_;                          // records left out, by row
    Raw changed_;                          // records whose answer settling changed, by row
    std::vector<ImportIssue> wrongNotes_;  // on the block's wrong answers, while it is read
    bool given_ = false;                   // some question was given wrong answers
};

// The header record, its name the title; false, with the error, when it is no test's.
bool readHeader(RecordReader& reader, TestRecord& last, ImportResult& result) {
    last = reader.ReadRecord();
    if (!isTestHeader(last)) {
        result.error = QStringLiteral("line 1: the first field is not \"BOT\": no test file");
        return false;
    }
    result.title = last.fields[1];
    return true;
}

void readStreamed(RecordReader& reader, ImportResult& result) {
    TestRecord last;
    if (!readHeader(reader, last, result)) return;
    StreamedRows rows(result);
    const qsizetype count = runQuestionLoop(
        reader, last, [&rows](qsizetype row, const TestRecord& r) { rows.take(row, r); });
    if (!isEndRecord(last)) return;
    WrongAnswerContext context;
    context.questionCount = count > 0 ? count - 1 : 0;
    context.answerOf = [&rows](qsizetype i) { return rows.answerOf(i); };
    context.knownAnswers = context.questionCount;
    context.take = [&rows](OwnWrongEntry&& e) { rows.giveWrong(e); };
    const WrongAnswerBlock block = readWrongAnswersAfterEnd(reader, context);
    rows.endBlock(block.usable());
    if (block.present && !block.usable()) noteFlawedBlock(block, result);
}

void readWhole(RecordReader& reader, ImportResult& result) {
    TestRecord last;
    if (!readHeader(reader, last, result)) return;
    const qsizetype rows =
        runQuestionLoop(reader, last, [&result](qsizetype row, const TestRecord& r) {
            ImportedQuestion q{r.fields[1], r.fields[2], r.fields[3], int(r.lines[0])};
            if (row == qsizetype(result.questions.size())) {
                result.questions.push_back(std::move(q));
            } else {
                result.questions[size_t(row)] = std::move(q);
            }
        });
    // The row that received the end record holds no question.
    if (rows > 0) result.questions.resize(size_t(rows - 1));
    if (isEndRecord(last)) readOwnWrongAnswers(reader, result);
}

}  // namespace

ImportResult readVelmoraTest(std::unique_ptr<QIODevice> device, QuestionStream* stream) {
    OpenTestFile file(std::move(device));
    ImportResult result;
    file.readRecords([&](RecordReader& reader) {
        // A reading again, as Windows-1252, starts afresh.
        result = ImportResult();
        result.stream = stream;
        if (!stream) {
            readWhole(reader, result);
            return;
        }
        *stream = QuestionStream{stream->questions};
        stream->questions->clear();
        readStreamed(reader, result);
    });
    if (file.failed()) {
        ImportResult failed;
        failed.error = QStringLiteral("reading it failed");
        return failed;
    }
    return result;
}

}  // namespace velmora
