// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/resultsreader.h"

#include "results/questionline.h"
#include "results/stamp.h"
#include "storage/testfile.h"
#include "storage/textencoding.h"

#include <QStringView>

#include <optional>

namespace {

const QLatin1String Header(
    "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,"
    "Choice 3,Choice 4");

// The block being read, until its EOR record.
struct OpenBlock {
    Attempt attempt;
    bool bad = false;  // a line of it could not be read: the block is left out
    bool headerSeen = false;
};

class FileReader {
public:
    FileReader(const QString& file, ResultsRead& into, const QLocale& home)
        : file_(file), into_(into), home_(home) {}

    void line(qsizetype number, const QString& text);
    void end();
    bool stopped() const { return stopped_; }

private:
    void report(qsizetype line, const QString& message) {
        into_.problems.push_back({file_, line, message});
    }
    void beginBlock(qsizetype number, const QStringList& fields);
    void questionLine(qsizetype number, const QStringList& fields);
    void closeBlock();
    void cutOff(const QString& why);

    QString file_;
    ResultsRead& into_;
    QLocale home_;
    std::optional<OpenBlock> block_;
    bool anyLine_ = false;
    bool stopped_ = false;
};

void FileReader::line(qsizetype number, const QString& text) {
    if (text.isEmpty() && !block_) return;  // blank lines between blocks are harmless
    const QStringList fields = text.split(QLatin1Char(','));
    const bool first = !anyLine_;
    anyLine_ = true;
    if (fields[0] == QLatin1String("BOR")) {
        if (block_) cutOff(QStringLiteral("the next BOR record comes first"));
        beginBlock(number, fields);
        return;
    }
    if (first) {
        report(0, QStringLiteral("no results file: its first line is no BOR record"));
        stopped_ = true;
        return;
    }
    if (!block_) {
        report(number, QStringLiteral("a line outside the BOR..EOR blocks, left out"));
        return;
    }
    if (text == QLatin1String("EOR")) {
        closeBlock();
        return;
    }
    if (!block_->headerSeen && block_->attempt.questions.empty()) {
        block_->headerSeen = true;
        if (text == Header) return;
        report(number, QStringLiteral("the header line of the block is missing or changed"));
    }
    questionLine(number, fields);
}

void FileReader::beginBlock(qsizetype number, const QStringList& fields) {
    block_ = OpenBlock{};
    Attempt& a = block_->attempt;
    a.file = file_;
    a.line = number;
    // The percent is written with the locale's decimal separator, which may be a comma.
    qsizetype at = 1;
    while (at < fields.size() && !fields[at].endsWith(QLatin1Char('%'))) ++at;
    const QStringList rest = fields.mid(at + 1);
    if (at >= fields.size() || rest.size() < 3) {
        report(number, QStringLiteral("the BOR record does not give score, student, time and "
                                      "test; the block is left out"));
        block_->bad = true;
        return;
    }
    qsizetype stampAt = 1;
    if (rest.size() > 3) {
        // A comma in the student's name or the test's title: the time stamp, which holds none,
        // tells them apart when exactly one field in between reads as one.
        std::vector<qsizetype> stamps;
        for (qsizetype i = 1; i + 1 < rest.size(); ++i) {
            if (parseStamp(rest[i], home_)) stamps.push_back(i);
        }
        if (stamps.size() != 1) {
            report(number, QStringLiteral("a comma in the student's name or the test's title, and "
                                          "no single time stamp to tell them apart; the block "
                                          "is left out"));
            block_->bad = true;
            return;
        }
        stampAt = stamps.front();
    }
    a.student = rest.mid(0, stampAt).join(QLatin1Char(','));
    a.stamp = rest[stampAt];
    a.when = parseStamp(a.stamp, home_);
    a.title = rest.mid(stampAt + 1).join(QLatin1Char(','));
}

void FileReader::questionLine(qsizetype number, const QStringList& fields) {
    if (block_->bad) return;
    Attempt& a = block_->attempt;
    const QString expected = QString::number(a.questions.size() + 1);
    const QString& result = fields.size() > 1 ? fields[1] : QString();
    if (fields.size() < 10 || fields[0] != expected ||
        (result != QLatin1String("Correct") && result != QLatin1String("Wrong"))) {
        report(number, QStringLiteral("no question line %1 (number, result and eight texts); "
                                      "the block is left out")
                           .arg(expected));
        block_->bad = true;
        return;
    }
    AnsweredQuestion q;
    q.line = number;
    q.correct = result == QLatin1String("Correct");
    if (!readQuestionTexts(fields.mid(2), q)) {
        report(number,
               QStringLiteral("question %1: a text holds a comma and the line splits in more than "
                              "one way; it counts for the score only")
                   .arg(expected));
    }
    a.questions.push_back(std::move(q));
}

void FileReader::closeBlock() {
    OpenBlock block = std::move(*block_);
    block_.reset();
    if (block.bad) return;
    if (block.attempt.questions.empty()) {
        report(block.attempt.line, QStringLiteral("a block without questions, left out"));
        return;
    }
    block.attempt.order = qsizetype(into_.attempts.size());
    into_.attempts.push_back(std::move(block.attempt));
}

void FileReader::cutOff(const QString& why) {
    report(block_->attempt.line,
           QStringLiteral("a block cut off: no EOR record before %1; left out").arg(why));
    block_.reset();
}

void FileReader::end() {
    if (block_) cutOff(QStringLiteral("the end of the file"));
    if (!anyLine_) report(0, QStringLiteral("no results file: it is empty"));
}

}  // namespace

void readResultsText(const QString& text, const QString& file, ResultsRead& into,
                     const QLocale& home) {
    FileReader reader(file, into, home);
    qsizetype number = 0;
    qsizetype start = 0;
    while (start < text.size() && !reader.stopped()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last) end = text.size();
        qsizetype cut = end;
        if (cut > start && text[cut - 1] == QLatin1Char('\r')) --cut;
        reader.line(++number, text.mid(start, cut - start));
        start = end + 1;
    }
    if (!reader.stopped()) reader.end();
}

void readResultsFile(const QString& path, ResultsRead& into, const QLocale& home) {
    QString reason;
    const std::optional<QByteArray> bytes = readWholeFile(path, &reason);
    if (!bytes) {
        into.problems.push_back({path, 0, QStringLiteral("cannot be read: %1").arg(reason)});
        return;
    }
    readResultsText(decodeFileText(*bytes).text, path, into, home);
}
