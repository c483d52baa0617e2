// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a test file: decoded, read record by record, accepted or not, and read to
// its end as the loader reads it (row limit included), then the choice requirement and, when
// the answers meet it, choice generation; and the checker's layout of its lines. Aborts on any
// broken property; the sanitizers catch the rest, the fuzzer's time limit any loop that does
// not end.
#include "check/lineshapescanner.h"
#include "check/plainlineshapes.h"
#include "choicecheck.h"
#include "fuzzcheck.h"
#include "seededrandom.h"
#include "takingrules/choicegeneration.h"
#include "takingrules/choicerequirement.h"
#include "takingrules/testlimits.h"
#include "testfile/ownwronganswers.h"
#include "testfile/questionloop.h"
#include "testfile/recordreader.h"
#include "testfile/stringlist.h"
#include "testfile/testfile.h"
#include "testfile/testrecord.h"
#include "testfile/textencoding.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

using namespace velmora;

namespace {

struct Lists {
    StringList number, stationary, fluid, answer;
    std::array<StringList*, RecordFieldCount> all() {
        return {&number, &stationary, &fluid, &answer};
    }
};

// Reads the header and the questions after it as the loader does, checking each record read.
qsizetype readQuestions(const QString& text, Lists& lists, TestRecord& last, qsizetype rowLimit) {
    RecordReader reader(text);
    last = reader.ReadRecord();
    qsizetype lastLine = 1;
    qsizetype stores = 0;
    const qsizetype rows = runQuestionLoop(
        reader, last,
        [&](qsizetype row, const TestRecord& record) {
            ++stores;
            require(row >= 0 && row <= rowLimit, "no row lies beyond the limit");
            // The blanking of the row that ended the loop comes as an empty record.
            if (record.lines[0] != 0) {
                for (qsizetype line : record.lines) {
                    require(line >= lastLine, "fields start on lines in file order");
                    lastLine = line;
                }
                require(record.complete || reader.atEnd(),
                        "only the file's end cuts a record short");
            }
            lists.number.setItem(row, record.fields[0]);
            lists.stationary.setItem(row, record.fields[1]);
            lists.fluid.setItem(row, record.fields[2]);
            lists.answer.setItem(row, record.fields[3]);
        },
        rowLimit);
    require(rows >= 0 && rows <= rowLimit, "the row counter stays within the limit");
    require(rows == 0 || isEndRecord(last) || !last.complete,
            "the loop ends at an end record or the file's end");
    // Each record read is stored, then the end row is blanked: the counter is the number of
    // records read, up to the limit.
    require(rows == 0 ? stores == 0 : rows == std::min(stores - 1, rowLimit),
            "the row counter counts the records read");
    return rows;
}

// Every record of the file read streamed, in pieces of a few bytes, as a file is read, and
// read from the whole decoded text: the same fields on the same lines.
void requireStreamedLikeWhole(const QByteArray& bytes, const QString& text) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    OpenTestFile file(std::move(buffer), 5);
    // The step may run twice (once more as Windows-1252), so only its last run counts.
    std::vector<TestRecord> streamed;
    file.readRecords([&streamed](RecordReader& reader) {
        streamed.clear();
        while (!reader.atEnd()) streamed.push_back(reader.ReadRecord());
    });
    RecordReader whole(text);
    for (const TestRecord& b : streamed) {
        const TestRecord a = whole.ReadRecord();
        require(a.fields == b.fields && a.lines == b.lines && a.complete == b.complete &&
                    a.dropped == b.dropped && a.extraFields == b.extraFields,
                "streamed records are the records of the whole text");
    }
    require(whole.atEnd(), "the streamed records cover the whole text");
}

}  // namespace

// The checker's layout of the lines, scanned in blocks from pieces cut before bytes below 80
// hex as the reader's pieces are, against the plain reading of one character at a time.
void requireShapesAsPlain(const QByteArray& bytes) {
    for (const ByteForm form : {ByteForm::Utf8, ByteForm::Windows1252}) {
        LineShapeScanner scanner(form);
        qsizetype from = 0;
        for (qsizetype k = 1; k < bytes.size(); ++k) {
            if (static_cast<unsigned char>(bytes[k]) >= 0x80 || (k * 31 + bytes[k]) % 11 != 0)
                continue;
            scanner.feed(bytes.constData() + from, k - from);
            from = k;
        }
        scanner.feed(bytes.constData() + from, bytes.size() - from);
        require(scanner.finish() == plainShapes(bytes, form),
                "the line shapes are those of the plain reading");
    }
}

// The block of own wrong answers after the end record, read as every reader reads it: a usable
// block gives each question it names at most three texts, the given ones first, unlike its
// answer and each other; drawing with them ends and offers each of them.
void requireOwnWrongAnswersHold(const QString& text, Lists& whole, qsizetype wholeRows,
                                qsizetype lastQuestion) {
    RecordReader reader(text);
    TestRecord last = reader.ReadRecord();
    StringList ignored[RecordFieldCount];
    runQuestionLoop(reader, last, {&ignored[0], &ignored[1], &ignored[2], &ignored[3]});
    if (!isEndRecord(last)) return;
    WrongAnswerContext context;
    context.questionCount = wholeRows - 1;
    context.answerOf = [&whole](qsizetype i) { return whole.answer.item(i); };
    context.knownAnswers = context.keptQuestions = lastQuestion + 1;
    const WrongAnswerBlock block = readWrongAnswersAfterEnd(reader, context);
    require(block.problemCount >= qsizetype(block.problems.size()), "every problem is counted");
    if (!block.usable()) return;
    std::vector<OwnWrongAnswers> own(size_t(lastQuestion + 1));
    StringList wrong[OwnWrongAnswerCount];
    for (const OwnWrongEntry& e : block.entries) {
        require(e.question >= 0 && e.question <= lastQuestion, "entries name kept questions");
        require(ownWrongCount(own[size_t(e.question)]) == 0, "one entry a question");
        const int given = ownWrongCount(e.wrong);
        require(given >= 1, "an entry gives a wrong answer");
        for (int w = 0; w < OwnWrongAnswerCount; ++w) {
            require(e.wrong[size_t(w)].isEmpty() == (w >= given), "the given ones come first");
            require(e.wrong[size_t(w)] != whole.answer.item(e.question) || w >= given,
                    "no own wrong answer is the right one");
            wrong[w].setItem(e.question, e.wrong[size_t(w)]);
        }
        own[size_t(e.question)] = e.wrong;
    }
    QStringList answers;
    for (qsizetype i = 0; i <= lastQuestion; ++i) answers << whole.answer.item(i);
    if (!questionsWithoutEnoughChoices(answers, own).empty()) return;
    SeededRandom random;
    StringList choices[ChoiceCount];
    const OwnWrongLists lists{&wrong[0], &wrong[1], &wrong[2]};
    generateSelections(whole.answer, 0, lastQuestion,
                       {&choices[0], &choices[1], &choices[2], &choices[3]}, random, &lists);
    requireChoicesHold(whole.answer, 0, lastQuestion,
                       {&choices[0], &choices[1], &choices[2], &choices[3]}, own);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DecodedText decoded = decodeFileText(bytes);
    requireStreamedLikeWhole(bytes, decoded.text);
    requireShapesAsPlain(bytes);

    RecordReader peek(decoded.text);
    const TestRecord header = peek.ReadRecord();
    if (!isTestHeader(header)) return 0;

    Lists limited;
    TestRecord last;
    const qsizetype rows = readQuestions(decoded.text, limited, last, LoaderRowLimit);
    if (rows == 0) {
        require(isEndRecord(header) || !header.complete, "no rows only when the header ends it");
        return 0;
    }
    for (StringList* list : limited.all()) {
        require(list->item(rows - 1).isEmpty(), "the row that ended the loop is blanked");
    }

    // Without a limit the same records come in the same order; the limit only folds the
    // records from row 499 on into that row.
    Lists whole;
    TestRecord wholeLast;
    const qsizetype wholeRows =
        readQuestions(decoded.text, whole, wholeLast, std::numeric_limits<qsizetype>::max());
    // Reading ends at the same record; once the rows are full, its texts keep only their start.
    require(wholeLast.lines == last.lines && wholeLast.complete == last.complete,
            "the limit does not change where reading ends");
    for (int i = 0; i < RecordFieldCount; ++i) {
        const QString& kept = wholeLast.fields[i];
        require(last.fields[i] == (rows == LoaderRowLimit ? kept.left(UnkeptTextLength) : kept),
                "the limit keeps the start of the last record's texts");
    }
    require(rows == std::min(wholeRows, LoaderRowLimit), "the limit caps the row counter");
    for (qsizetype row = 0; row < rows - 1; ++row) {
        require(whole.answer.item(row) == limited.answer.item(row) &&
                    whole.stationary.item(row) == limited.stationary.item(row),
                "the questions kept are the file's first ones");
    }

    const qsizetype lastQuestion = rows - 2;
    QStringList answers;
    for (qsizetype i = 0; i <= lastQuestion; ++i) answers << limited.answer.item(i);
    const std::vector<qsizetype> lacking = questionsWithoutEnoughChoices(answers);
    for (std::size_t k = 0; k < lacking.size(); ++k) {
        require(lacking[k] >= 0 && lacking[k] <= lastQuestion, "lacking questions exist");
        require(k == 0 || lacking[k - 1] < lacking[k], "lacking questions ascend");
    }
    if (!lacking.empty() || lastQuestion < 0) return 0;

    // The requirement met, choice generation must end and give every question its choices.
    SeededRandom random;
    StringList choices[ChoiceCount];
    generateSelections(limited.answer, 0, lastQuestion,
                       {&choices[0], &choices[1], &choices[2], &choices[3]}, random);
    requireChoicesHold(limited.answer, 0, lastQuestion,
                       {&choices[0], &choices[1], &choices[2], &choices[3]});
    requireOwnWrongAnswersHold(decoded.text, whole, wholeRows, lastQuestion);
    return 0;
}
