// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/resultsreader.h"

#include "results/linesplitter.h"
#include "results/questionline.h"
#include "results/resultsfiles.h"
#include "results/stamp.h"
#include "testfile/testfile.h"
#include "testfile/textdecoder.h"

#include <QCoreApplication>
#include <QStringView>

#include <optional>
#include <span>

namespace velmora {

namespace {

const QLatin1String Header(
    "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,"
    "Choice 3,Choice 4");

// The block being read, until its EOR record.
struct OpenBlock {
    Attempt attempt;
    TextId title = NoText, student = NoText;
    std::vector<AnsweredQuestion> questions;
    bool bad = false;  // a line of it could not be read: the block is left out
    bool headerSeen = false;
};

// How many fields tell a BOR record: "BOR", the score in the second or third, and the four
// after the score.
constexpr qsizetype BorFieldsLookedAt = 6;

// Whether the fields, from the first, read as a BOR record's: "BOR", then a score ending in
// "%" (which may hold a decimal comma), then student, time stamp and title.
bool looksLikeBor(const std::vector<QStringView>& fields) {
    if (fields.empty() || fields[0] != QLatin1String("BOR")) return false;
    for (size_t at = 1; at < fields.size() && at <= 2; ++at) {
        if (fields[at].endsWith(QLatin1Char('%'))) return at + 4 <= fields.size();
    }
    return false;
}

// Where a BOR record starts inside a line that does not begin with one: after a fragment that
// lost its line end (an editor's save, an append cut short), the next block's BOR was written
// onto the same line. -1 when there is none.
qsizetype gluedBor(QStringView line) {
    std::vector<QStringView> fields;
    // A search for the one character is much faster than one for the text, and most lines
    // hold no "B" at all.
    for (qsizetype at = line.indexOf(QLatin1Char('B'), 1); at > 0;
         at = line.indexOf(QLatin1Char('B'), at + 1)) {
        if (!line.mid(at).startsWith(QLatin1String("BOR,"))) continue;
        // Only the record's first six fields tell, so each try looks no further than them:
        // a line of many "BOR," pieces costs as much as its length, not its square.
        splitFields(line.mid(at), fields, BorFieldsLookedAt);
        if (looksLikeBor(fields)) return at;
    }
    return -1;
}

class FileReader {
public:
    FileReader(const QString& file, ResultsRead& into, const QLocale& home)
        : file_(file),
          into_(into),
          store_(*into.store),
          texts_(store_.texts()),
          fileId_(texts_.add(file)),
          home_(home) {}

    // One line without its end, and its fields (split at every comma); false to stop.
    bool line(qsizetype number, QStringView text, std::vector<QStringView>& fields, bool tooLong);
    void end();
    // The attempts read, in order, and how many ways of joining were tried.
    Attempts& attempts() { return attempts_; }
    qint64 joinsTried() const { return budget_.spent(); }

private:
    void report(qsizetype line, const QString& message) {
        into_.problems.push_back({file_, line, message});
    }
    void take(qsizetype number, QStringView text, std::vector<QStringView>& fields, bool tooLong);
    void beginBlock(qsizetype number, const std::vector<QStringView>& fields);
    void questionLine(qsizetype number, const std::vector<QStringView>& fields);
    void closeBlock();
    void cutOff(const QString& why);
    void fragmentBeforeBor(qsizetype number, QStringView fragment);
    void takePending(bool glued);
    QString file_;
    ResultsRead& into_;
    AttemptStore& store_;
    TextPool& texts_;
    TextId fileId_;
    QLocale home_;
    Attempts attempts_;
    std::optional<OpenBlock> block_;
    JoinBudget budget_;
    bool anyLine_ = false;
    size_t questionsHint_ = 20;
    bool stopped_ = false;
    // A line holding a glued BOR record, held until the next line tells whether it is one.
    struct Pending {
        qsizetype number = 0;
        QString text;
        qsizetype borAt = 0;
    };
    std::optional<Pending> pending_;
};

bool FileReader::line(qsizetype number, QStringView text, std::vector<QStringView>& fields,
                      bool tooLong) {
    budget_.addLine();
    if (pending_) takePending(text == Header);
    if (stopped_) return false;
    if (!tooLong && fields[0] != QLatin1String("BOR")) {
        const qsizetype at = gluedBor(text);
        if (at > 0) {
            pending_ = Pending{number, text.toString(), at};
            return true;
        }
    }
    take(number, text, fields, tooLong);
    return !stopped_;
}

// The held line: a fragment and a BOR record when the header follows it, else one line.
void FileReader::takePending(bool glued) {
    Pending p = std::move(*pending_);
    pending_.reset();
    const QStringView text(p.text);
    std::vector<QStringView> fields;
    if (glued) {
        fragmentBeforeBor(p.number, text.left(p.borAt));
        if (stopped_) return;
        splitFields(text.mid(p.borAt), fields);
        take(p.number, text.mid(p.borAt), fields, false);
    } else {
        splitFields(text, fields);
        take(p.number, text, fields, false);
    }
}

void FileReader::fragmentBeforeBor(qsizetype number, QStringView fragment) {
    anyLine_ = true;
    if (block_) {
        if (fragment == QLatin1String("EOR")) {
            closeBlock();
        } else {
            cutOff(QCoreApplication::translate("velmora::ResultsReading",
                                               "the next BOR record, on line %1")
                       .arg(number));
        }
    } else if (fragment != QLatin1String("EOR")) {
        report(number, QCoreApplication::translate("velmora::ResultsReading",
                                                   "a line outside the BOR..EOR blocks, left out"));
    }
}

void FileReader::take(qsizetype number, QStringView text, std::vector<QStringView>& fields,
                      bool tooLong) {
    if (text.isEmpty() && !tooLong && !block_) return;  // blank lines between blocks
    const bool first = !anyLine_;
    anyLine_ = true;
    if (!tooLong && fields[0] == QLatin1String("BOR")) {
        if (block_)
            cutOff(QCoreApplication::translate("velmora::ResultsReading",
                                               "the next BOR record comes first"));
        beginBlock(number, fields);
        return;
    }
    if (first) {
        report(0, QCoreApplication::translate("velmora::ResultsReading",
                                              "no results file: its first line is no BOR record"));
        stopped_ = true;
        return;
    }
    if (!block_) {
        report(number, QCoreApplication::translate("velmora::ResultsReading",
                                                   "a line outside the BOR..EOR blocks, left out"));
        return;
    }
    if (tooLong) {
        report(number,
               QCoreApplication::translate("velmora::ResultsReading",
                                           "a line too long to be a results line; the block is "
                                           "left out"));
        block_->bad = true;
        return;
    }
    if (text == QLatin1String("EOR")) {
        closeBlock();
        return;
    }
    if (!block_->headerSeen && block_->questions.empty()) {
        block_->headerSeen = true;
        if (text == Header) return;
        report(number,
               QCoreApplication::translate("velmora::ResultsReading",
                                           "the header line of the block is missing or changed"));
    }
    questionLine(number, fields);
}

// Whether the text is `n` as the program writes it: decimal digits, no sign, no leading zero.
bool isNumber(QStringView text, qsizetype n) {
    if (text.isEmpty() || text.size() > 18 || text[0] == QLatin1Char('0')) return false;
    qsizetype value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return value == n;
}

// The fields from `from` to `to` as one text, the commas between them included.
QStringView joined(const std::vector<QStringView>& fields, size_t from, size_t to) {
    if (from >= to) return QStringView();
    const QChar* begin = fields[from].data();
    return QStringView(begin, fields[to - 1].data() + fields[to - 1].size() - begin);
}

void FileReader::beginBlock(qsizetype number, const std::vector<QStringView>& fields) {
    block_ = OpenBlock{};
    Attempt& a = block_->attempt;
    // Blocks of one file are mostly of one test: room for as many questions as the last.
    block_->questions.reserve(questionsHint_);
    a.store = into_.store;
    a.line = qint32(number);
    // The percent is written with the locale's decimal separator, which may be a comma.
    size_t at = 1;
    while (at < fields.size() && !fields[at].endsWith(QLatin1Char('%'))) ++at;
    if (at + 4 > fields.size()) {
        report(number,
               QCoreApplication::translate("velmora::ResultsReading",
                                           "the BOR record does not give score, student, time and "
                                           "test; the block is left out"));
        block_->bad = true;
        return;
    }
    // Student, time stamp and title follow the score.
    const size_t name = at + 1;
    size_t stampAt = name + 1;
    if (fields.size() - name > 3) {
        // A comma in the student's name or the test's title: the time stamp, which holds none,
        // tells them apart when exactly one field in between reads as one.
        std::vector<size_t> stamps;
        for (size_t i = name + 1; i + 1 < fields.size(); ++i) {
            if (parseStamp(fields[i], home_)) stamps.push_back(i);
        }
        if (stamps.size() != 1) {
            report(number, QCoreApplication::translate(
                               "velmora::ResultsReading",
                               "a comma in the student's name or the test's title, and "
                               "no single time stamp to tell them apart; the block "
                               "is left out"));
            block_->bad = true;
            return;
        }
        stampAt = stamps.front();
    }
    block_->student = texts_.add(joined(fields, name, stampAt));
    const std::optional<QDateTime> when = parseStamp(fields[stampAt], home_);
    a.timed = when && when->isValid();
    if (a.timed) {
        a.time = when->toMSecsSinceEpoch();
    } else {
        a.time = texts_.add(fields[stampAt]);
    }
    block_->title = texts_.add(joined(fields, stampAt + 1, fields.size()));
}

void FileReader::questionLine(qsizetype number, const std::vector<QStringView>& fields) {
    if (block_->bad) return;
    const qsizetype expected = qsizetype(block_->questions.size()) + 1;
    const QStringView result = fields.size() > 1 ? fields[1] : QStringView();
    const bool numbered = isNumber(fields[0], expected);
    if (fields.size() < 10 || !numbered ||
        (result != QLatin1String("Correct") && result != QLatin1String("Wrong"))) {
        report(number,
               QCoreApplication::translate("velmora::ResultsReading",
                                           "no question line %1 (number, result and eight texts); "
                                           "the block is left out")
                   .arg(expected));
        block_->bad = true;
        return;
    }
    AnsweredQuestion q;
    q.correct = result == QLatin1String("Correct");
    const QuestionTexts texts =
        readQuestionTexts(std::span<const QStringView>(fields).subspan(2), q.correct, budget_);
    if (texts.key) q.key = texts_.add(*texts.key);
    q.stationarySize = qint32(texts.stationarySize);
    if (texts.chosen) q.chosen = texts_.add(*texts.chosen);
    if (texts.correctAnswer) q.correctAnswer = texts_.add(*texts.correctAnswer);
    if (texts.overBudget) {
        report(number, QCoreApplication::translate(
                           "velmora::ResultsReading",
                           "question %1: a text holds a comma and the line splits in "
                           "more ways than are tried; it counts for the score only")
                           .arg(expected));
    } else if (!texts.whole()) {
        report(number, QCoreApplication::translate(
                           "velmora::ResultsReading",
                           "question %1: a text holds a comma and the line splits in more than "
                           "one way; it counts for the score only")
                           .arg(expected));
    }
    block_->questions.push_back(q);
}

void FileReader::closeBlock() {
    OpenBlock block = std::move(*block_);
    block_.reset();
    if (block.bad) return;
    if (block.questions.empty()) {
        report(block.attempt.line,
               QCoreApplication::translate("velmora::ResultsReading",
                                           "a block without questions, left out"));
        return;
    }
    questionsHint_ = block.questions.size();
    const AttemptStore::Placed placed =
        store_.add(block.title, fileId_, block.student, block.questions);
    block.attempt.version = placed.version;
    block.attempt.answersAt = placed.at;
    block.attempt.reordered = placed.reordered;
    attempts_.push_back(std::move(block.attempt));
}

void FileReader::cutOff(const QString& why) {
    report(block_->attempt.line,
           QCoreApplication::translate("velmora::ResultsReading",
                                       "a block cut off: no EOR record before %1; left out")
               .arg(why));
    block_.reset();
}

void FileReader::end() {
    if (pending_) takePending(false);
    if (stopped_) return;
    if (block_)
        cutOff(QCoreApplication::translate("velmora::ResultsReading", "the end of the file"));
    if (!anyLine_)
        report(0, QCoreApplication::translate("velmora::ResultsReading",
                                              "no results file: it is empty"));
}

// Reads a file's text, handed over in pieces by `pieces` (false at the end), into `into`.
template <typename Pieces>
void readPieces(const QString& file, ResultsRead& into, const QLocale& home, Pieces pieces) {
    FileReader reader(file, into, home);
    qsizetype number = 0;
    LineSplitter lines([&](QStringView text, std::vector<QStringView>& fields, bool tooLong) {
        return reader.line(++number, text, fields, tooLong);
    });
    QString piece;
    bool going = true;
    while (going && pieces(piece)) going = lines.feed(piece);
    if (going) {
        lines.finish();
        reader.end();
    }
    for (Attempt& a : reader.attempts()) {
        a.order = qint32(into.attempts.size());
        into.attempts.push_back(std::move(a));
    }
    into.joinsTried += reader.joinsTried();
}

}  // namespace

void readResultsText(const QString& text, const QString& file, ResultsRead& into,
                     const QLocale& home) {
    bool given = false;
    readPieces(file, into, home, [&](QString& piece) {
        if (given) return false;
        piece = text;
        given = true;
        return true;
    });
}

void readResultsFile(const QString& path, ResultsRead& into, const QLocale& home) {
    QString problem;
    const std::unique_ptr<QFile> file = openResultsFile(path, &problem);
    if (!file) {
        into.problems.push_back({path, 0, problem});
        return;
    }
    readResultsDevice(*file, path, into, home);
}

void readResultsDevice(QIODevice& device, const QString& path, ResultsRead& into,
                       const QLocale& home, qsizetype pieceBytes) {
    TextDecoder decoder(device, pieceBytes);
    const auto read = [&](ResultsRead& part) {
        readPieces(path, part, home, [&](QString& piece) { return decoder.read(piece); });
    };
    // Read into a part of its own first: text that turns out not to be UTF-8 is read again
    // from the start as Windows-1252, and only that reading counts.
    ResultsRead part;
    part.store = into.store;
    readAsUtf8OrWindows1252(
        decoder, [&] { read(part); },
        [&] {
            part.attempts.clear();
            part.problems.clear();
        });
    if (decoder.failed()) {
        part.problems.push_back(
            {path, 0,
             QCoreApplication::translate("velmora::ResultsReading", "cannot be read to its end: %1")
                 .arg(device.errorString())});
    }
    while (!part.attempts.empty()) {
        Attempt& a = part.attempts.front();
        a.order = qint32(into.attempts.size());
        into.attempts.push_back(std::move(a));
        part.attempts.pop_front();
    }
    for (Problem& p : part.problems) into.problems.push_back(std::move(p));
    into.joinsTried += part.joinsTried;
}

}  // namespace velmora
