// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/testdocument.h"

#include "convert/importquestions.h"
#include "convert/questiontext.h"
#include "editor/piecesahead.h"
#include "editor/savedtestpieces.h"

#include "testfile/ownwronganswers.h"
#include "testfile/questionloop.h"
#include "testfile/testfile.h"
#include "testfile/testwriter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace velmora {

namespace {

// The first line with text among the records left after the end of the questions; 0 when
// nothing but empty fields follows.
qsizetype firstLineWithText(RecordReader& reader) {
    // The records here are only searched and never kept, so the reader's text limit is set to
    // UnkeptTextLength before the first of them is read. Text that went to `dropped` still counts
    // as text below, even where the field itself is empty.
    reader.setTextLimit(UnkeptTextLength);
    TestRecord r;
    while (!reader.atEnd()) {
        reader.ReadRecord(r);
        for (int f = 0; f < RecordFieldCount; ++f) {
            if (!r.fields[f].isEmpty() || !r.dropped[f].isEmpty()) return r.lines[f];
        }
    }
    return 0;
}

// After the end record: the block of own wrong answers into the rows, when it has no flaw, and
// the first line of what a save leaves out. A block with a flaw is left out whole (the
// checker names its flaws), as is any other text there.
void readOwnWrongAnswers(RecordReader& reader, OpenedTest& opened) {
    WrongAnswerContext context;
    context.questionCount = qsizetype(opened.rows.size());
    context.answerOf = [&opened](qsizetype i) { return opened.rows[size_t(i)].answer; };
    context.knownAnswers = context.questionCount;
    TestRecord following;
    const WrongAnswerBlock block = readWrongAnswersAfterEnd(reader, context, &following);
    if (!block.present) {
        for (int f = 0; f < RecordFieldCount; ++f) {
            if (!following.fields[f].isEmpty() || !following.dropped[f].isEmpty()) {
                opened.unreadFromLine = following.lines[f];
                return;
            }
        }
        opened.unreadFromLine = firstLineWithText(reader);
        return;
    }
    if (!block.usable()) {
        opened.unreadFromLine = block.headerLine;
        return;
    }
    for (const OwnWrongEntry& e : block.entries) {
        OwnWrongAnswers& wrong = opened.rows[size_t(e.question)].wrong;
        for (size_t w = 0; w < wrong.size(); ++w) wrong[w] = cellText(e.wrong[w]);
    }
    opened.unreadFromLine = firstLineWithText(reader);
}

// The rows a file's first rows take the room for, before the rest are read.
constexpr qsizetype ReservedAfter = 64;

// Room for the rows that a file of `fileBytes` holds, judged by the first rows' `textUnits`
// (ASCII texts are as many bytes as units, so the room is near exact for them; other texts
// take more bytes, and the room then holds more rows than come, which a large file gives back).
void reserveRows(std::vector<TestRow>& rows, qint64 fileBytes, qsizetype textUnits) {
    if (textUnits <= 0) return;
    const double perRow = double(textUnits) / double(rows.size());
    rows.reserve(size_t(double(fileBytes) / perRow * 1.02) + 16);
}

// A room much larger than the rows read is given back.
void fitRows(std::vector<TestRow>& rows) {
    if (rows.capacity() > rows.size() + rows.size() / 4 + 1024) rows.shrink_to_fit();
}

// The question loop of the loader, without its limit: the records after the header `last`
// up to the one that ends the questions (holding "EOT", or cut short by the file's end), which
// is left in `last`. Each record's texts are moved into its row, not copied.
void readQuestionRows(RecordReader& reader, TestRecord& last, std::vector<TestRow>& rows,
                      qint64 fileBytes) {
    qsizetype textUnits = 0;  // of the first rows, with their commas, quotes and line ends
    while (!isEndRecord(last) && last.complete) {
        reader.ReadRecord(last);
        if (isEndRecord(last) || !last.complete) break;
        if (rows.size() < size_t(ReservedAfter)) {
            for (const QString& f : last.fields) textUnits += f.size() + 3;
        } else if (rows.size() == size_t(ReservedAfter)) {
            reserveRows(rows, fileBytes, textUnits);
        }
        TestRow& row = rows.emplace_back();
        row.stationary = cellText(std::move(last.fields[1]));
        row.question = cellText(std::move(last.fields[2]));
        row.answer = cellText(std::move(last.fields[3]));
        // Most questions share the stationary part of the one before: one text for all.
        if (rows.size() > 1) {
            const QString& before = rows[rows.size() - 2].stationary;
            if (before == row.stationary) row.stationary = before;
        }
    }
}

}  // namespace

OpenedTest openTestForEditing(const QString& nativePath) {
    OpenedTest opened;
    auto file = openForReading(nativePath, &opened.error);
    if (!file) return opened;
    const QByteArray head = file->peek(4096);
    if (head.isEmpty()) {
        opened.error = QCoreApplication::translate("TestDocument", "the file is empty");
        return opened;
    }
    const qint64 fileBytes = file->size();
    OpenTestFile test(std::move(file));
    bool isTest = false;
    test.readRecords([&](RecordReader& reader) {
        opened.rows.clear();
        opened.unreadFromLine = 0;
        TestRecord last = reader.ReadRecord();
        isTest = isTestHeader(last);
        if (!isTest) return;
        opened.title = cellText(last.fields[1]);
        readQuestionRows(reader, last, opened.rows, fileBytes);
        fitRows(opened.rows);
        if (isEndRecord(last)) readOwnWrongAnswers(reader, opened);
    });
    if (test.failed()) {
        OpenedTest failed;
        failed.error =
            QCoreApplication::translate("TestDocument", "the file could not be read to its end");
        return failed;
    }
    if (!isTest) return importOtherFormat(nativePath, head);
    opened.encoding = test.encoding();
    return opened;
}

OpenedTest importOtherFormat(const QString& nativePath, QByteArrayView head) {
    OpenedTest opened;
    // A test whose header is only misspelt ("Bot") is a test to mend, not a sheet to import.
    QByteArray line = head.toByteArray();
    line = line.left(line.indexOf('\n'));
    if (line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);
    const QByteArray first = line.split(',').value(0).trimmed().replace('"', "");
    if (first.compare("BOT", Qt::CaseInsensitive) == 0) {
        opened.error = QStringLiteral(
                           "it is no Velmora test: its first field is \"%1\", not "
                           "\"BOT\", and letter case and spaces count")
                           .arg(QString::fromUtf8(first));
        return opened;
    }
    const std::optional<QuestionFormat> format = detectFormat(nativePath, head);
    if (!format || *format == QuestionFormat::Velmora) {
        opened.error = QStringLiteral(
            "it is no Velmora test (its first field is not \"BOT\"), nor a question bank in "
            "the Aiken, GIFT or Moodle XML format or a sheet of questions and answers");
        return opened;
    }
    ImportResult read = importQuestions(nativePath, format);
    if (!read.error.isEmpty()) {
        opened.error = read.error;
        return opened;
    }
    opened.imported = true;
    opened.importedFormat = formatName(read.format);
    // Cells hold what a save writes, as for a test opened from its own file.
    opened.title = cellText(read.title);
    opened.rows.reserve(read.questions.size());
    for (const ImportedQuestion& q : read.questions) {
        TestRow row{cellText(q.stationary), cellText(q.question), cellText(q.answer)};
        const OwnWrongAnswers wrong = ownWrongAnswersOf(q);
        for (size_t w = 0; w < wrong.size(); ++w) row.wrong[w] = cellText(wrong[w]);
        opened.rows.push_back(std::move(row));
    }
    for (const ImportIssue& issue : read.leftOut) {
        opened.leftOut.push_back(QCoreApplication::translate("TestDocument", "line %1: %2")
                                     .arg(QString::number(issue.line), issue.why));
    }
    std::vector<ImportIssue> toLookAt = read.warnings;
    toLookAt.insert(toLookAt.end(), read.notes.begin(), read.notes.end());
    std::stable_sort(toLookAt.begin(), toLookAt.end(),
                     [](const ImportIssue& a, const ImportIssue& b) { return a.line < b.line; });
    for (const ImportIssue& issue : toLookAt) {
        opened.toLookAt.push_back(QCoreApplication::translate("TestDocument", "line %1: %2")
                                      .arg(QString::number(issue.line), issue.why));
    }
    return opened;
}

// A missing file gives the default stamp, so two stamps of a missing file are equal, while a file
// created or removed in between makes them differ.
FileStamp stampOf(const QString& nativePath) {
    const QFileInfo info(nativePath);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified(), info.metadataChangeTime()};
}

QByteArray savedTestBytes(const QString& title, const std::vector<TestRow>& rows) {
    SavedTestPieces pieces(title, rows);
    QByteArray bytes;
    for (QByteArrayView piece = pieces.next(); !piece.isEmpty(); piece = pieces.next()) {
        bytes += piece;
    }
    return bytes;
}

WriteOutcome saveTestAs(const QString& nativePath, const QString& title,
                        const std::vector<TestRow>& rows) {
    // The pieces are made on a thread of their own while the ones before are written: the
    // rows do not change meanwhile, as this waits for the write.
    SavedTestPieces pieces(title, rows);
    PiecesAhead ahead([&pieces] { return pieces.next(); });
    return replaceNativeFile(nativePath, [&ahead] { return ahead.next(); });
}

}  // namespace velmora
