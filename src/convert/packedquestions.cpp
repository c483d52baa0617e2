// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/packedquestions.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {

// Packs questions into byte records at the end of large blocks and decodes them on demand. put()
// writes a record and returns its place, which append() keeps in records_ and setWrong() in late_;
// recordAt() turns a place back into a pointer. Nothing in a record marks its fields, so readers
// must walk them in the order put() wrote them: line, stationary part, question, answer, count of
// wrong answers, wrong answers.
constexpr qsizetype BlockBytes = 4 << 20;

// Seven bits go to a byte, lowest first, with the high bit set on all but the last: 300 becomes
// 0xAC 0x02. A 64-bit number takes at most ten bytes, the room bytesOf() allows for each length.
void putNumber(char*& to, std::uint64_t n) {
    while (n >= 0x80) {
        *to++ = char(0x80 | (n & 0x7F));
        n >>= 7;
    }
    *to++ = char(n);
}

std::uint64_t takeNumber(const char*& from) {
    std::uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto b = static_cast<unsigned char>(*from++);
        n |= std::uint64_t(b & 0x7F) << shift;
        if (b < 0x80) return n;
    }
}

// A packed text as it went in: a U+FEFF at its start is a character of the text, which
// QString::fromUtf8 would take for a byte-order mark and drop.
QString textOf(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// The view points into the block itself; no text is copied until textOf() decodes it.
QByteArrayView takeText(const char*& from) {
    const auto size = qsizetype(takeNumber(from));
    const QByteArrayView text(from, size);
    from += size;
    return text;
}

void skipText(const char*& from) {
    from += qsizetype(takeNumber(from));
}

// The texts as UTF-8, with room for their lengths; `extra` more bytes besides.
qsizetype bytesOf(const std::vector<QByteArray>& texts, qsizetype extra) {
    qsizetype n = extra;
    for (const QByteArray& t : texts) n += t.size() + 10;
    return n;
}

void putTexts(char*& to, const std::vector<QByteArray>& texts) {
    for (const QByteArray& t : texts) {
        putNumber(to, std::uint64_t(t.size()));
        std::memcpy(to, t.constData(), size_t(t.size()));
        to += t.size();
    }
}

QStringList wrongFrom(const char*& from) {
    QStringList wrong;
    // The count is a single byte, read as unsigned so that 128 and more do not come out negative.
    const int n = static_cast<unsigned char>(*from++);
    for (int w = 0; w < n; ++w) wrong << textOf(takeText(from));
    return wrong;
}

}  // namespace

std::uint64_t PackedQuestions::reserve(qsizetype bytes, char*& to) {
    // A record never spans two blocks: when the rest of the last one is too small it is given up,
    // and a record larger than BlockBytes gets a block of its own size.
    if (blocks_.empty() || blocks_.back().size - blocks_.back().used < bytes) {
        const qsizetype size = std::max(bytes, BlockBytes);
        blocks_.push_back({std::make_unique<char[]>(size_t(size)), size, 0});
    }
    Block& b = blocks_.back();
    to = b.bytes.get() + b.used;
    // Offset 16 in the second block gives 0x100000010. The block's used count is not moved here,
    // since the size asked for is only an upper bound; put() adds the true length.
    const std::uint64_t place = (std::uint64_t(blocks_.size() - 1) << 32) | std::uint64_t(b.used);
    return place;
}

const char* PackedQuestions::recordAt(std::uint64_t place) const {
    return blocks_[size_t(place >> 32)].bytes.get() + (place & 0xFFFFFFFFu);
}

std::uint64_t PackedQuestions::put(int line, std::initializer_list<QStringView> texts,
                                   const QStringList& wrong) {
    std::vector<QByteArray> utf8;
    for (QStringView t : texts) utf8.push_back(t.toUtf8());
    for (const QString& w : wrong) utf8.push_back(w.toUtf8());
    char* to = nullptr;
    // Eleven is ten bytes for the line number and one for the count of wrong answers.
    const std::uint64_t place = reserve(bytesOf(utf8, 11), to);
    char* const start = to;
    // A negative line, as setWrong() passes, writes no line and no texts, so the record begins at
    // the count byte, where wrongFrom() starts.
    if (line >= 0) putNumber(to, std::uint64_t(line));
    const auto given = qsizetype(texts.size());
    putTexts(to, {utf8.begin(), utf8.begin() + given});
    *to++ = char(wrong.size());
    putTexts(to, {utf8.begin() + given, utf8.end()});
    blocks_.back().used += to - start;
    return place;
}

void PackedQuestions::append(const ImportedQuestion& q) {
    records_.push_back(put(q.line, {q.stationary, q.question, q.answer}, q.wrong));
    anyStationary_ = anyStationary_ || !q.stationary.isEmpty();
    withOwn_ += !q.wrong.isEmpty();
}

void PackedQuestions::setWrong(qsizetype i, const QStringList& wrong) {
    // Must be read before late_ changes, as at() already reflects earlier calls of setWrong().
    const bool had = !at(i).wrong.isEmpty();
    const std::uint64_t place = put(-1, {}, wrong);
    // late_ stays sorted by question for the binary search in lateWrong(). A second change to the
    // same question replaces its place; the older record stays in its block, unread, until
    // clear().
    const auto by = std::lower_bound(late_.begin(), late_.end(), i,
                                     [](const auto& e, qsizetype q) { return e.first < q; });
    if (by != late_.end() && by->first == i) {
        by->second = place;
    } else {
        late_.insert(by, {i, place});
    }
    withOwn_ += qsizetype(!wrong.isEmpty()) - qsizetype(had);
}

void PackedQuestions::dropSetWrong() {
    late_.clear();
    withOwn_ = 0;
    // With late_ emptied, at() gives the appended wrong answers again, so the count is rebuilt
    // from those.
    for (qsizetype i = 0; i < count(); ++i) withOwn_ += !at(i).wrong.isEmpty();
}

const char* PackedQuestions::lateWrong(qsizetype i) const {
    const auto by = std::lower_bound(late_.begin(), late_.end(), i,
                                     [](const auto& e, qsizetype q) { return e.first < q; });
    return by != late_.end() && by->first == i ? recordAt(by->second) : nullptr;
}

ImportedQuestion PackedQuestions::at(qsizetype i) const {
    const char* from = recordAt(records_[size_t(i)]);
    ImportedQuestion q;
    q.line = int(takeNumber(from));
    q.stationary = textOf(takeText(from));
    q.question = textOf(takeText(from));
    q.answer = textOf(takeText(from));
    // Both pointers stand at a count byte here, so the later record simply takes over from the
    // appended one.
    if (const char* late = lateWrong(i)) from = late;
    q.wrong = wrongFrom(from);
    return q;
}

QByteArrayView PackedQuestions::answerBytes(qsizetype i) const {
    const char* from = recordAt(records_[size_t(i)]);
    takeNumber(from);
    skipText(from);
    skipText(from);
    return takeText(from);
}

QString PackedQuestions::answer(qsizetype i) const {
    return textOf(answerBytes(i));
}

int PackedQuestions::line(qsizetype i) const {
    const char* from = recordAt(records_[size_t(i)]);
    return int(takeNumber(from));
}

void PackedQuestions::clear() {
    // Frees the record bytes, so views from answerBytes() must not be used after this.
    blocks_.clear();
    records_.clear();
    records_.shrink_to_fit();
    late_.clear();
    anyStationary_ = false;
    withOwn_ = 0;
}

}  // namespace velmora
