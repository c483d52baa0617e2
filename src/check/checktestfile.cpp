#include "check/checktestfile.h"

#include "check/questionfindings.h"
#include "check/recordlayout.h"
#include "check/showntext.h"
#include "storage/questionloop.h"
#include "storage/recordreader.h"
#include "storage/testfile.h"
#include "storage/testrecord.h"
#include "taking/testlimits.h"

#include <QSet>

#include <algorithm>

namespace {

bool hasText(const TestRecord& r) {
    return std::any_of(r.fields.begin(), r.fields.end(),
                       [](const QString& f) { return !f.isEmpty(); });
}

Finding notATest(const TestRecord& first, bool emptyFile) {
    const QString field = first.fields[0];
    QString message;
    if (emptyFile) {
        message = QStringLiteral("the file is empty: it is no test");
    } else if (field.trimmed().compare(QLatin1String("BOT"), Qt::CaseInsensitive) == 0) {
        message = QStringLiteral(
                      "the first field is %1, not \"BOT\": the program takes the file "
                      "for no test, since letter case and spaces count")
                      .arg(shownText(field));
    } else {
        message = QStringLiteral("the first field is %1, not \"BOT\": the file is no test")
                      .arg(shownText(field));
    }
    return makeFinding(FindingKind::NotATest, first.lines[0], message);
}

// Where the questions end, and what of the file is left unread.
void addEndFindings(const TestRecord& header, const std::vector<TestRecord>& read,
                    const TestRecord& last, RecordReader& reader, CheckResult& result) {
    auto& out = result.findings;
    qsizetype stopLine = 0;
    if (isEndRecord(last)) {
        const int field = endFieldIndex(last);
        stopLine = last.lines[field];
        if (read.empty()) {
            out.push_back(makeFinding(
                FindingKind::EndFieldInRecord, stopLine,
                QStringLiteral("field %1 of the header is \"EOT\": the questions end at the "
                               "header itself, so the test has no questions")
                    .arg(field + 1)));
        } else if (field == 0) {
            out.push_back(makeFinding(FindingKind::EndRecord, stopLine,
                                      QStringLiteral("the questions end at the end record")));
        } else {
            out.push_back(makeFinding(
                FindingKind::EndFieldInRecord, stopLine,
                QStringLiteral("field %1 of this record is \"EOT\": the questions end here, "
                               "and this record is no question")
                    .arg(field + 1)));
        }
    } else {
        // The file ended before an end record. The loop stopped at the record its end cut
        // short, which is empty when the file ends at a line end.
        if (hasText(last)) {
            stopLine = last.lines[0];
            out.push_back(makeFinding(FindingKind::RecordCutShort, stopLine,
                                      QStringLiteral("the file ends inside this record, which "
                                                     "is therefore no question")));
        } else {
            stopLine = read.size() >= 2 ? read[read.size() - 2].lines[3] : header.lines[3];
        }
        out.push_back(makeFinding(FindingKind::NoEndRecord, stopLine,
                                  QStringLiteral("the file ends here without an end record "
                                                 "(\"EOT\",,,); the questions end with it")));
    }

    // Counted in lines, since records after the end need not follow the lines.
    QSet<qsizetype> unreadLines;
    qsizetype firstUnread = 0;
    while (!reader.atEnd()) {
        const TestRecord r = reader.ReadRecord();
        for (int i = 0; i < 4; ++i) {
            if (r.fields[i].isEmpty()) continue;
            if (unreadLines.isEmpty()) firstUnread = r.lines[i];
            unreadLines.insert(r.lines[i]);
        }
    }
    if (!unreadLines.isEmpty()) {
        const qsizetype n = unreadLines.size();
        out.push_back(makeFinding(
            FindingKind::UnreadRecords, firstUnread,
            QStringLiteral("the text from here on (%1 line%2) comes after the end of the "
                           "questions and is never read")
                .arg(n)
                .arg(n == 1 ? QString() : QStringLiteral("s"))));
    }

    if (result.questionsUsed < MinimumQuestions) {
        out.push_back(makeFinding(
            FindingKind::TooFewQuestions, stopLine,
            QStringLiteral("the test has %1 question%2, fewer than %3: the program ends when the "
                           "test is loaded")
                .arg(result.questionsUsed)
                .arg(result.questionsUsed == 1 ? QString() : QStringLiteral("s"))
                .arg(MinimumQuestions)));
    }
}

void addRecordFindings(const std::vector<TestRecord>& read, CheckResult& result) {
    auto& out = result.findings;
    for (qsizetype i = 0; i < result.questionRecords; ++i) {
        const QString first = read[i].fields[0];
        if (first.trimmed().compare(QLatin1String("EOT"), Qt::CaseInsensitive) == 0) {
            out.push_back(makeFinding(
                FindingKind::EndTextInWrongCase, read[i].lines[0],
                QStringLiteral("the first field is %1, not \"EOT\": this record is read as a "
                               "question, not as the end of the questions")
                    .arg(shownText(first)),
                {i + 1}));
        }
    }
    if (result.questionRecords > result.questionsUsed) {
        const qsizetype dropped = result.questionRecords - result.questionsUsed;
        const qsizetype first = result.questionsUsed + 1;
        const QString which =
            dropped == 1 ? QStringLiteral("question %1, from here on, is left out").arg(first)
                         : QStringLiteral("the %1 questions from here on (%2 to %3) are left out")
                               .arg(dropped)
                               .arg(first)
                               .arg(result.questionRecords);
        out.push_back(makeFinding(FindingKind::QuestionsDropped, read[first - 1].lines[0],
                                  QStringLiteral("the program uses only the first %1 questions: %2")
                                      .arg(MaximumQuestions)
                                      .arg(which)));
    }
}

Verdict verdictOf(const std::vector<Finding>& findings) {
    auto any = [&findings](Severity s) {
        return std::any_of(findings.begin(), findings.end(),
                           [s](const Finding& f) { return f.severity == s; });
    };
    if (any(Severity::Error)) return Verdict::CannotBeTaken;
    if (any(Severity::Warning)) return Verdict::OkWithWarnings;
    return Verdict::Ok;
}

}  // namespace

CheckResult checkTestBytes(const QByteArray& bytes) {
    CheckResult result;
    DecodedText decoded = decodeFileText(bytes);
    result.encoding = decoded.encoding;
    result.findings.push_back(
        makeFinding(FindingKind::Encoding, 1,
                    QStringLiteral("the text is read as %1").arg(encodingName(decoded.encoding))));

    const bool emptyFile = decoded.text.isEmpty();
    RecordReader reader(std::move(decoded.text));
    TestRecord last = reader.ReadRecord();
    if (!isTestHeader(last)) {
        result.findings.push_back(notATest(last, emptyFile));
    } else {
        result.isTest = true;
        result.testName = last.fields[1];
        const TestRecord header = last;

        // The loop stores each record it reads at the row counter, as the loader does into its
        // lists, and ends with one more store that blanks the row of the end record.
        std::vector<TestRecord> read;
        std::vector<TestRecord> rows;
        const qsizetype counter = runQuestionLoop(
            reader, last,
            [&](qsizetype row, const TestRecord& r) {
                read.push_back(r);
                if (row == qsizetype(rows.size())) {
                    rows.push_back(r);
                } else {
                    rows[row] = r;
                }
            },
            LoaderRowLimit);
        if (counter > 0) read.pop_back();  // the blanking store, no record read

        // The loader keeps rows 0 .. counter - 2; the last record read ended the questions.
        result.questionsUsed = std::max<qsizetype>(counter - 1, 0);
        result.questionRecords = read.empty() ? 0 : qsizetype(read.size()) - 1;
        const std::vector<TestRecord> questions(rows.begin(), rows.begin() + result.questionsUsed);

        std::vector<TestRecord> laidOut{header};
        laidOut.insert(laidOut.end(), read.begin(), read.begin() + result.questionRecords);
        addLayoutFindings(laidOut, result.findings);
        addFieldNotes(QStringLiteral("the test name"), header.fields[1], header.lines[1],
                      result.findings);
        addRecordFindings(read, result);
        addEndFindings(header, read, last, reader, result);
        addQuestionFindings(questions, result.findings);
    }

    std::stable_sort(result.findings.begin(), result.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    result.verdict = verdictOf(result.findings);
    return result;
}

CheckResult checkTestFile(const QString& path) {
    CheckResult unreadable;
    unreadable.readable = false;
    const auto bytes = readWholeFile(path, &unreadable.readError);
    return bytes ? checkTestBytes(*bytes) : unreadable;
}
