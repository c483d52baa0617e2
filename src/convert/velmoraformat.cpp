// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/velmoraformat.h"

#include "testfile/ownwronganswers.h"
#include "testfile/questionloop.h"
#include "testfile/testfile.h"

namespace velmora {

namespace {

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
        result.notes.push_back(
            {int(block.headerLine),
             QStringLiteral("the wrong answers after the end record are left out: %1 flaw%2 "
                            "(velmora-check names them)")
                 .arg(block.problemCount)
                 .arg(block.problemCount == 1 ? QString() : QStringLiteral("s"))});
        return;
    }
    for (const OwnWrongEntry& e : block.entries) {
        QStringList& wrong = result.questions[size_t(e.question)].wrong;
        for (const QString& w : e.wrong) {
            if (!w.isEmpty()) wrong << w;
        }
    }
}

}  // namespace

ImportResult readVelmoraTest(std::unique_ptr<QIODevice> device) {
    OpenTestFile file(std::move(device));
    ImportResult result;
    file.readRecords([&result](RecordReader& reader) {
        result = ImportResult();
        TestRecord last = reader.ReadRecord();
        if (!isTestHeader(last)) {
            result.error = QStringLiteral("line 1: the first field is not \"BOT\": no test file");
            return;
        }
        result.title = last.fields[1];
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
    });
    if (file.failed()) {
        ImportResult failed;
        failed.error = QStringLiteral("reading it failed");
        return failed;
    }
    return result;
}

}  // namespace velmora
