// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checktestfile.h"

#include "check/causes.h"
#include "check/findinglimit.h"
#include "check/findingsteps.h"
#include "check/lineshapeworker.h"
#include "check/questionfindings.h"
#include "check/recordlayout.h"
#include "check/showntext.h"
#include "check/wronganswerfindings.h"
#include "takingrules/testlimits.h"
#include "testfile/questionloop.h"
#include "testfile/recordreader.h"
#include "testfile/testfile.h"
#include "testfile/testrecord.h"

#include <QBuffer>

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

bool hasText(const TestRecord& r) {
    return std::any_of(r.fields.begin(), r.fields.end(),
                       [](const QString& f) { return !f.isEmpty(); });
}

Finding notATest(const TestRecord& first, bool emptyFile) {
    const QString field = first.fields[0];
    if (emptyFile) {
        return makeFinding(FindingKind::NotATest, first.lines[0], FindingWording::EmptyFile);
    }
    const bool nearly = field.trimmed().compare(QLatin1String("BOT"), Qt::CaseInsensitive) == 0;
    return makeFinding(
        FindingKind::NotATest, first.lines[0],
        nearly ? FindingWording::FirstFieldNearlyBot : FindingWording::FirstFieldNotBot,
        {shownText(field)});
}

// What reading the header and the question loop gives, gathered record by record.
struct QuestionPart {
    bool emptyFile = false;
    bool isTest = false;
    TestRecord header;
    TestRecord last;  // the record that ended the loop
    qsizetype counter = 0;
    std::vector<TestRecord> rows;  // at most the loader's rows
    qsizetype recordsRead = 0;     // by the loop, the one that ended it included
    qsizetype lineBeforeLast = 0;  // where the record before the last one ended
    qsizetype firstDroppedLine = 0;
    std::vector<Finding> findings;
    FindingLimit limit;
};

// The checker reads one character more of each text than the program keeps, to tell the texts
// the program cuts.
constexpr qsizetype CheckedTextLength = MaximumTextLength + 1;

// Whether a record holds no line break, dropped text or text longer than the program keeps:
// asked of every record, so quickly.
bool saysNothingOfItsTexts(const TestRecord& r) {
    if (r.brokenField >= 0) return false;
    for (int f = 0; f < RecordFieldCount; ++f) {
        if (!r.dropped[f].isEmpty() || r.fields[f].size() > MaximumTextLength) return false;
    }
    return true;
}

// A line break inside quotes. In a question's texts, which the results file holds unquoted on
// one line per question, it is an error; elsewhere it only puts the records off the lines.
void addLineBreak(const TestRecord& r, bool writtenToResults, std::vector<Finding>& out) {
    if (r.brokenField < 0) return;
    for (int f = 1; writtenToResults && f < RecordFieldCount; ++f) {
        if (r.fields[f].contains(QLatin1Char('\n')) || r.fields[f].contains(QLatin1Char('\r'))) {
            out.push_back(makeFinding(FindingKind::LineBreakInResults, r.lines[f],
                                      FindingWording::LineBreakInResults, {}, {f + 1}));
            return;
        }
    }
    out.push_back(makeFinding(FindingKind::RecordsOffLines, r.lines[r.brokenField],
                              FindingWording::LineBreak, {}, {r.brokenField + 1}));
}

void addDroppedText(const TestRecord& r, std::vector<Finding>& out) {
    for (int f = 0; f < RecordFieldCount; ++f) {
        if (r.dropped[f].isEmpty()) continue;
        out.push_back(makeFinding(FindingKind::TextAfterQuote, r.lines[f],
                                  FindingWording::TextAfterQuote, {shownText(r.dropped[f])},
                                  {f + 1}));
    }
}

void addEndTextInWrongCase(const TestRecord& r, qsizetype question, std::vector<Finding>& out) {
    const QString& first = r.fields[0];
    // Looked at for every record, so the usual field is told apart by its size and ends before
    // it is trimmed (as a view, without a copy).
    if (first.size() < 3) return;
    if (first.size() > 3 && !first.front().isSpace() && !first.back().isSpace()) return;
    if (QStringView(first).trimmed().compare(QLatin1String("EOT"), Qt::CaseInsensitive) == 0) {
        out.push_back(makeFinding(FindingKind::EndTextInWrongCase, r.lines[0],
                                  FindingWording::FirstFieldNearlyEot, {shownText(first)}, {},
                                  {question}));
    }
}

// Semicolons or tabs on a first line of fewer than four fields.
void addOtherSeparator(const TestRecord& header, std::vector<Finding>& out) {
    if (header.shortLineField < 0) return;
    QString line1;
    for (int f = 0; f <= header.shortLineField; ++f) line1 += header.fields[f] + header.dropped[f];
    const qsizetype semicolons = line1.count(QLatin1Char(';'));
    const qsizetype tabs = line1.count(QLatin1Char('\t'));
    if (std::max(semicolons, tabs) < 3) return;
    out.push_back(makeFinding(FindingKind::OtherSeparator, 1,
                              semicolons >= tabs ? FindingWording::SeparatedBySemicolons
                                                 : FindingWording::SeparatedByTabs));
}

// Reads the header and the question loop as the loader does, keeping only the loader's rows
// and what the findings need of the other records.
QuestionPart readQuestionPart(RecordReader& reader) {
    QuestionPart part;
    part.emptyFile = reader.atEnd();
    reader.setTextLimit(CheckedTextLength);
    part.last = reader.ReadRecord();
    addCutTexts(part.last, part.findings);
    part.last = cutAsKept(std::move(part.last));
    addOtherSeparator(part.last, part.findings);
    part.isTest = isTestHeader(part.last);
    if (!part.isTest) return part;
    part.header = part.last;
    RecordLayout layout;
    layout.add(part.header, part.findings);
    addLineBreak(part.header, false, part.findings);
    addDroppedText(part.header, part.findings);
    part.limit.keepWithin(part.findings);

    qsizetype previousEnd = part.header.lines[3];
    part.counter = runQuestionLoop(
        reader, part.last,
        [&part](qsizetype row, const TestRecord& r) {
            if (row == qsizetype(part.rows.size())) {
                part.rows.push_back(cutAsKept(r));
            } else {
                part.rows[row] = cutAsKept(r);
            }
        },
        LoaderRowLimit,
        [&](const TestRecord& r) {
            ++part.recordsRead;
            part.lineBeforeLast = previousEnd;
            previousEnd = r.lines[3];
            // The record that ends the loop is no question.
            if (isEndRecord(r) || !r.complete) return;
            const qsizetype question = part.recordsRead;
            const size_t looked = part.findings.size();
            // Nearly every record has nothing to say of its texts.
            const bool plain = saysNothingOfItsTexts(r);
            if (!plain) addCutTexts(r, part.findings);
            layout.add(r, part.findings);
            if (!plain) {
                addLineBreak(r, question <= MaximumQuestions, part.findings);
                addDroppedText(r, part.findings);
            }
            addEndTextInWrongCase(r, question, part.findings);
            if (question == MaximumQuestions + 1) part.firstDroppedLine = r.lines[0];
            if (part.findings.size() > looked) part.limit.keepWithin(part.findings, looked);
        },
        [&](qsizetype count) {
            // Plain lines past the loader's rows, one record a line before the reader's: of
            // the findings above, they only end a run of records out of step with the lines.
            part.recordsRead += count;
            part.lineBeforeLast = count >= 2 ? reader.line() - 2 : previousEnd;
            previousEnd = reader.line() - 1;
            const size_t looked = part.findings.size();
            layout.finish(part.findings);
            if (part.findings.size() > looked) part.limit.keepWithin(part.findings, looked);
        });
    layout.finish(part.findings);
    return part;
}

// After the end record: the block of own wrong answers, when the file holds one there, as the
// loader reads it (the answers known of the questions it keeps). `following` gets the record
// read after the end record when it begins no block.
WrongAnswerBlock readBlockAfterEnd(const QuestionPart& part, RecordReader& reader,
                                   const CheckResult& result,
                                   std::optional<TestRecord>& following) {
    if (!isEndRecord(part.last)) return {};
    WrongAnswerContext context;
    context.questionCount = result.questionRecords;
    context.answerOf = [&part](qsizetype i) { return part.rows[size_t(i)].fields[3]; };
    context.knownAnswers = result.questionsUsed;
    context.keptQuestions = result.questionsUsed;
    TestRecord next;
    WrongAnswerBlock block = readWrongAnswersAfterEnd(reader, context, &next);
    if (!block.present && next.lines[0] > 0) following = std::move(next);
    return block;
}

// Where the questions end, and what of the file is left unread. Gives the own wrong answers
// the program uses, by question index.
std::vector<OwnWrongAnswers> addEndFindings(const QuestionPart& part, RecordReader& reader,
                                            CheckResult& result) {
    auto& out = result.findings;
    const TestRecord& last = part.last;
    qsizetype stopLine = 0;
    if (isEndRecord(last)) {
        stopLine = addEndRecordFinding(last, part.recordsRead, out);
    } else {
        // The file ended before an end record. The loop stopped at the record its end cut
        // short, which is empty when the file ends at a line end.
        if (hasText(last)) {
            stopLine = last.lines[0];
            out.push_back(
                makeFinding(FindingKind::RecordCutShort, stopLine, FindingWording::RecordCutShort));
        } else {
            stopLine = part.recordsRead >= 2 ? part.lineBeforeLast : part.header.lines[3];
        }
        out.push_back(makeFinding(FindingKind::NoEndRecord, stopLine, FindingWording::NoEndRecord));
    }

    std::optional<TestRecord> following;
    const WrongAnswerBlock block = readBlockAfterEnd(part, reader, result, following);
    addWrongAnswerFindings(block, result.questionRecords, out);

    // Counted in lines, since records after the end need not follow the lines. Fields start
    // on lines in file order, so a line is new when it differs from the one counted last.
    qsizetype unreadLines = 0;
    qsizetype firstUnread = 0;
    qsizetype counted = 0;
    reader.setTextLimit(UnkeptTextLength);
    const auto count = [&](const TestRecord& r) {
        for (int i = 0; i < RecordFieldCount; ++i) {
            if (r.fields[i].isEmpty() && r.dropped[i].isEmpty()) continue;
            if (unreadLines == 0) firstUnread = r.lines[i];
            if (r.lines[i] != counted) ++unreadLines;
            counted = r.lines[i];
        }
    };
    if (following) count(*following);
    TestRecord r;
    while (!reader.atEnd()) {
        reader.ReadRecord(r);
        count(r);
    }
    addUnreadFinding(unreadLines, firstUnread, out);
    addTooFewQuestions(result.questionsUsed, stopLine, out);
    return usedOwnWrongAnswers(block, result.questionsUsed);
}

// Reads the records left, only for the reader's observer to see every byte of the file.
void readToEnd(RecordReader& reader) {
    reader.setTextLimit(4);
    TestRecord r;
    while (!reader.atEnd()) reader.ReadRecord(r);
}

}  // namespace

CheckResult checkTestDevice(std::unique_ptr<QIODevice> device, qsizetype pieceBytes) {
    OpenTestFile file(std::move(device), pieceBytes);
    QuestionPart part;
    // The layout of the lines is worked out from the bytes the reader takes, as it takes them,
    // so the file is read once. A reading step run again starts from the file's start.
    // The scanning goes on on a thread of its own.
    LineShapeWorker shapes;
    // The reader goes on past the step (to the file's end), and its observer with it.
    bool begun = false;
    file.readRecords([&](RecordReader& reader) {
        begun = false;
        reader.observePieces([&](const char* bytes, qsizetype size) {
            if (!begun) shapes.restart(file.byteForm());
            begun = true;
            shapes.feed(bytes, size);
        });
        part = readQuestionPart(reader);
    });

    CheckResult result;
    result.encoding = file.encoding();
    result.findings.push_back(encodingFinding(result.encoding));
    result.findings.insert(result.findings.end(), part.findings.begin(), part.findings.end());
    if (!part.isTest) {
        result.findings.push_back(notATest(part.last, part.emptyFile));
    } else {
        result.isTest = true;
        result.testName = part.header.fields[1];
        // The loader keeps rows 0 .. counter - 2; the last record read ended the questions.
        result.questionsUsed = std::max<qsizetype>(part.counter - 1, 0);
        result.questionRecords = std::max<qsizetype>(part.recordsRead - 1, 0);
        const std::vector<TestRecord> questions(part.rows.begin(),
                                                part.rows.begin() + result.questionsUsed);
        addFieldNotes(0, part.header.fields[1], part.header.lines[1], result.findings);
        addDroppedQuestions(part.firstDroppedLine, result);
        const std::vector<OwnWrongAnswers> own = addEndFindings(part, file.reader, result);
        addQuestionFindings(questions, result.findings, own);
    }
    readToEnd(file.reader);
    if (file.failed()) {
        CheckResult unreadable;
        unreadable.readable = false;
        unreadable.readError = QStringLiteral("reading it failed");
        return unreadable;
    }

    settleFindings(part.limit, result);
    nameCauses(shapes.finish(), result);
    return result;
}

CheckResult checkTestBytes(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return checkTestDevice(std::move(buffer));
}

CheckResult checkTestFile(const QString& path) {
    CheckResult unreadable;
    unreadable.readable = false;
    auto file = openForReading(path, &unreadable.readError);
    return file ? checkTestDevice(std::move(file)) : unreadable;
}

}  // namespace velmora
