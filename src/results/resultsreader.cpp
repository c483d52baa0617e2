// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/resultsreader.h"

#include "results/questionline.h"
#include "results/stamp.h"
#include "storage/testfile.h"
#include "storage/textencoding.h"

#include <QStringView>

#include <algorithm>
#include <optional>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmora {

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
    FileReader(const QString& text, const QString& file, ResultsRead& into, const QLocale& home)
        : text_(text), file_(file), into_(into), home_(home) {}

    // A line without its end, and its fields (split at every comma), which it may change.
    void line(qsizetype number, QStringView text, std::vector<QStringView>& fields);
    void end();
    bool stopped() const { return stopped_; }

private:
    void report(qsizetype line, const QString& message) {
        into_.problems.push_back({file_, line, message});
    }
    void beginBlock(qsizetype number);
    void questionLine(qsizetype number);
    void closeBlock();
    void cutOff(const QString& why);

    const QString& text_;
    QString file_;
    ResultsRead& into_;
    std::vector<QStringView>* fields_ = nullptr;  // of the line being read
    QLocale home_;
    std::optional<OpenBlock> block_;
    bool anyLine_ = false;
    size_t questionsHint_ = 20;
    bool stopped_ = false;
};

void FileReader::line(qsizetype number, QStringView text, std::vector<QStringView>& fields) {
    if (text.isEmpty() && !block_) return;  // blank lines between blocks are harmless
    fields_ = &fields;
    const bool first = !anyLine_;
    anyLine_ = true;
    if (fields[0] == QLatin1String("BOR")) {
        if (block_) cutOff(QStringLiteral("the next BOR record comes first"));
        beginBlock(number);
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
    questionLine(number);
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

QString joined(const std::vector<QStringView>& fields, size_t from, size_t to) {
    QString out;
    for (size_t i = from; i < to; ++i) {
        if (i > from) out += QLatin1Char(',');
        out += fields[i];
    }
    return out;
}

void FileReader::beginBlock(qsizetype number) {
    const std::vector<QStringView>& fields = *fields_;
    block_ = OpenBlock{};
    Attempt& a = block_->attempt;
    // Blocks of one file are mostly of one test: room for as many questions as the last.
    a.questions.reserve(questionsHint_);
    a.text = text_;
    a.file = file_;
    a.line = number;
    // The percent is written with the locale's decimal separator, which may be a comma.
    size_t at = 1;
    while (at < fields.size() && !fields[at].endsWith(QLatin1Char('%'))) ++at;
    if (at + 4 > fields.size()) {
        report(number, QStringLiteral("the BOR record does not give score, student, time and "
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
            report(number, QStringLiteral("a comma in the student's name or the test's title, and "
                                          "no single time stamp to tell them apart; the block "
                                          "is left out"));
            block_->bad = true;
            return;
        }
        stampAt = stamps.front();
    }
    a.student = joined(fields, name, stampAt);
    a.stamp = fields[stampAt].toString();
    a.when = parseStamp(a.stamp, home_);
    a.title = joined(fields, stampAt + 1, fields.size());
}

void FileReader::questionLine(qsizetype number) {
    if (block_->bad) return;
    const std::vector<QStringView>& fields = *fields_;
    Attempt& a = block_->attempt;
    const qsizetype expected = qsizetype(a.questions.size()) + 1;
    const QStringView result = fields.size() > 1 ? fields[1] : QStringView();
    const bool numbered = isNumber(fields[0], expected);
    if (fields.size() < 10 || !numbered ||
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
    if (!readQuestionTexts(text_, std::span<const QStringView>(fields).subspan(2), q)) {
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
    questionsHint_ = block.attempt.questions.size();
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

bool isAscii(const QByteArray& bytes) {
    const char* at = bytes.constData();
    const char* const end = at + bytes.size();
#ifdef __SSE2__
    __m128i any = _mm_setzero_si128();
    for (; end - at >= 16; at += 16) {
        any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
    }
    if (_mm_movemask_epi8(any) != 0) return false;
#endif
    for (; at < end; ++at) {
        if (static_cast<unsigned char>(*at) >= 0x80) return false;
    }
    return true;
}

}  // namespace

void readResultsText(const QString& text, const QString& file, ResultsRead& into,
                     const QLocale& home) {
    FileReader reader(text, file, into, home);
    // One pass over the text finds both the line ends and the commas.
    std::vector<QStringView> fields;
    const QChar* at = text.constData();
    const QChar* const end = at + text.size();
    const QChar* lineStart = at;
    const QChar* fieldStart = at;
    qsizetype number = 0;
    const auto comma = [&](const QChar* c) {
        fields.emplace_back(fieldStart, c);
        fieldStart = c + 1;
    };
    // The line up to `lineFeed` (or the end of the text) is whole.
    const auto lineEnds = [&](const QChar* lineFeed) {
        const QChar* lineEnd = lineFeed;
        if (lineEnd > lineStart && lineEnd[-1] == QLatin1Char('\r')) --lineEnd;
        fields.emplace_back(fieldStart, std::max(fieldStart, lineEnd));
        reader.line(++number, QStringView(lineStart, lineEnd), fields);
        fields.clear();
        lineStart = fieldStart = lineFeed + 1;
    };
#ifdef __SSE2__
    // Sixteen characters at a time, narrowed to bytes: a character above FF hex becomes FF and
    // one above 7FFF becomes 0, neither of them a comma or a line feed.
    const __m128i commaBytes = _mm_set1_epi8(',');
    const __m128i lineFeedBytes = _mm_set1_epi8('\n');
    for (; end - at >= 16 && !reader.stopped(); at += 16) {
        const __m128i narrow =
            _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8)));
        const unsigned lineFeeds =
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(narrow, lineFeedBytes)));
        unsigned hits = lineFeeds | unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(narrow, commaBytes)));
        while (hits != 0 && !reader.stopped()) {
            const int i = __builtin_ctz(hits);
            hits &= hits - 1;
            if (lineFeeds & (1u << i)) {
                lineEnds(at + i);
            } else {
                comma(at + i);
            }
        }
    }
#endif
    for (; at < end && !reader.stopped(); ++at) {
        if (at->unicode() == u'\n') {
            lineEnds(at);
        } else if (at->unicode() == u',') {
            comma(at);
        }
    }
    if (!reader.stopped() && lineStart < end) lineEnds(end);
    if (!reader.stopped()) reader.end();
}

void readResultsFile(const QString& path, ResultsRead& into, const QLocale& home) {
    QString reason;
    const std::optional<QByteArray> bytes = readWholeFile(path, &reason);
    if (!bytes) {
        into.problems.push_back({path, 0, QStringLiteral("cannot be read: %1").arg(reason)});
        return;
    }
    // Bytes all below 80 hex read as the same characters in every encoding the program
    // decodes (no byte-order mark can start them), so they need no decoder.
    readResultsText(isAscii(*bytes) ? QString::fromLatin1(*bytes) : decodeFileText(*bytes).text,
                    path, into, home);
}

}  // namespace velmora
