// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/recordreader.h"

#include "storage/textdecoder.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmora {

namespace {

constexpr qsizetype DroppedLength = 64;

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
bool isSeparator(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The first position from `i` on, before `size`, holding one of the three characters.
qsizetype findAny(const QChar* d, qsizetype i, qsizetype size, char16_t a, char16_t b, char16_t c) {
#ifdef __SSE2__
    // Eight characters at a time: the usual field is a run of plain text.
    const __m128i va = _mm_set1_epi16(short(a));
    const __m128i vb = _mm_set1_epi16(short(b));
    const __m128i vc = _mm_set1_epi16(short(c));
    for (; i + 8 <= size; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i hit = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb)), _mm_cmpeq_epi16(v, vc));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) return i + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    while (i < size) {
        const char16_t u = d[i].unicode();
        if (u == a || u == b || u == c) break;
        ++i;
    }
    return i;
}

// Empties a text, keeping its storage for the next one (resizing a null text would allocate).
void empty(QString& text) {
    if (!text.isEmpty()) text.resize(0);
}

// Adds `count` characters to a text of which `seen` came before, keeping the first `limit` in
// all. The first characters replace what the text held, reusing its storage.
void keep(QString& value, const QChar* from, qsizetype count, qsizetype seen, qsizetype limit) {
    if (count <= 0 || seen >= limit) return;
    const qsizetype n = std::min(count, limit - seen);
    if (seen == 0) {
        // A text still shared with a list that kept it gets storage of its own, of exactly its
        // size: detaching would copy the old text and round the storage up for growth.
        if (value.isDetached() && value.capacity() >= n) {
            value.setUnicode(from, n);
        } else {
            value = QString(from, n);
        }
    } else {
        value.append(from, n);
    }
}

}  // namespace

RecordReader::RecordReader(QString text) : text_(std::move(text)) {}

RecordReader::RecordReader(TextDecoder& decoder) : decoder_(&decoder) {}

void RecordReader::setTextLimit(qsizetype limit) {
    limit_ = std::max<qsizetype>(limit, 4);
    // A field read ahead past a line's fourth belongs to the next record, which the limit
    // covers too.
    if (hasPending_ && pending_.value.size() > limit_) pending_.value.truncate(limit_);
}

bool RecordReader::refill() {
    if (!decoder_) return false;
    pos_ = 0;
    if (decoder_->read(text_)) return true;
    text_.clear();
    return false;
}

bool RecordReader::atEnd() {
    return pendingEmpty_ == 0 && !hasPending_ && !more();
}

TestRecord RecordReader::ReadRecord() {
    TestRecord record;
    ReadRecord(record);
    return record;
}

void RecordReader::ReadRecord(TestRecord& record) {
    record.complete = true;
    record.brokenField = -1;
    record.shortLineField = -1;
    record.extraFields = false;
    record.droppedEmptyFields = 0;
    bool begun = !atEnd();
    for (int i = 0; i < RecordFieldCount; ++i) {
        record.lines[i] = line_;
        if (!begun) {
            empty(record.fields[i]);
            empty(record.dropped[i]);
            record.complete = false;
            continue;
        }
        Field field{record.fields[i], record.dropped[i]};
        const FieldEnd end = nextField(field, record.lines[i]);
        if (field.broken && record.brokenField < 0) record.brokenField = i;
        if (end == FieldEnd::LineEnd && i < 3 && record.shortLineField < 0) {
            record.shortLineField = i;
        }
        begun = end == FieldEnd::Comma || end == FieldEnd::LineEnd;
        if (i == 3 && end == FieldEnd::Comma) dropEmptyFieldsAfterFourth(record);
    }
}

void RecordReader::dropEmptyFieldsAfterFourth(TestRecord& record) {
    const qsizetype line = line_;
    qsizetype empty = 0;
    for (;;) {
        Field next{pending_.value, pending_.dropped};
        const FieldEnd end = readField(next, limit_, false);
        pending_.broken = next.broken;
        if (!next.value.isEmpty() || !next.dropped.isEmpty() || next.broken) {
            // A field with text: reading goes on there, as if the line had no special end.
            pendingEmpty_ = empty;
            hasPending_ = true;
            pendingLine_ = line;
            pending_.end = end;
            record.extraFields = true;
            return;
        }
        ++empty;
        if (end != FieldEnd::Comma) break;
    }
    record.droppedEmptyFields = empty;
}

RecordReader::FieldEnd RecordReader::nextField(Field& field, qsizetype& line) {
    if (pendingEmpty_ > 0) {
        --pendingEmpty_;
        empty(field.value);
        empty(field.dropped);
        field.broken = false;
        line = pendingLine_;
        return FieldEnd::Comma;
    }
    if (hasPending_) {
        hasPending_ = false;
        field.value.swap(pending_.value);
        field.dropped.swap(pending_.dropped);
        field.broken = pending_.broken;
        line = pendingLine_;
        return pending_.end;
    }
    line = line_;
    return readField(field, limit_, false);
}

bool RecordReader::nextFieldIs(QLatin1StringView text) {
    QString value, dropped;
    Field field{value, dropped};
    return readField(field, text.size(), true) != FieldEnd::Stopped && field.value == text;
}

RecordReader::FieldEnd RecordReader::readField(Field& field, qsizetype limit, bool stopWhenCut) {
    empty(field.dropped);
    field.broken = false;
    while (more() && isBlank(text_.at(pos_))) ++pos_;
    if (more() && text_.at(pos_) == QLatin1Char('"')) {
        ++pos_;
        return readQuoted(field, limit, stopWhenCut);
    }
    return readUnquoted(field, limit, stopWhenCut);
}

RecordReader::FieldEnd RecordReader::readQuoted(Field& field, qsizetype limit, bool stopWhenCut) {
    qsizetype length = 0;
    for (;;) {
        // A quote that never closes runs to the end of the text.
        if (!more()) break;
        const QChar* d = text_.constData();
        const qsizetype size = text_.size();
        const qsizetype i = findAny(d, pos_, size, u'"', u'\n', u'\r');
        keep(field.value, d + pos_, i - pos_, length, limit);
        length += i - pos_;
        pos_ = i;
        if (stopWhenCut && length > limit) return FieldEnd::Stopped;
        if (i == size) continue;
        const QChar c = d[i];
        ++pos_;
        if (c == QLatin1Char('"')) {
            // Two quotes in a row stand for one; any other character closes the field.
            if (!more() || text_.at(pos_) != QLatin1Char('"')) break;
            ++pos_;
        } else {
            field.broken = true;
            // CR LF is one line end: its LF counts it.
            if (c == QLatin1Char('\n') || !more() || text_.at(pos_) != QLatin1Char('\n')) ++line_;
        }
        keep(field.value, &c, 1, length, limit);
        ++length;
        if (stopWhenCut && length > limit) return FieldEnd::Stopped;
    }
    if (length == 0) empty(field.value);
    if (!more()) return FieldEnd::EndOfText;
    // Almost always the closing quote stands right before its comma or line end.
    if (!isSeparator(text_.at(pos_))) readDropped(field);
    return readSeparator();
}

void RecordReader::readDropped(Field& field) {
    qsizetype seen = 0;
    while (more()) {
        const QChar* d = text_.constData();
        const qsizetype size = text_.size();
        const qsizetype i = findAny(d, pos_, size, u',', u'\n', u'\r');
        keep(field.dropped, d + pos_, i - pos_, seen, DroppedLength);
        seen += i - pos_;
        pos_ = i;
        if (i < size) break;
    }
    if (field.dropped.isEmpty()) return;
    qsizetype start = 0;
    qsizetype end = field.dropped.size();
    while (start < end && isBlank(field.dropped[start])) ++start;
    while (end > start && isBlank(field.dropped[end - 1])) --end;
    if (start > 0 || end < field.dropped.size())
        field.dropped = field.dropped.mid(start, end - start);
}

RecordReader::FieldEnd RecordReader::readUnquoted(Field& field, qsizetype limit, bool stopWhenCut) {
    // The field's length without its trailing blanks, counted over all of it, so that the kept
    // part loses exactly the blanks the whole text ends in.
    qsizetype length = 0;
    qsizetype trimmed = 0;
    while (more()) {
        const QChar* d = text_.constData();
        const qsizetype size = text_.size();
        const qsizetype i = findAny(d, pos_, size, u',', u'\n', u'\r');
        keep(field.value, d + pos_, i - pos_, length, limit);
        for (qsizetype k = i; k > pos_; --k) {
            if (!isBlank(d[k - 1])) {
                trimmed = length + (k - pos_);
                break;
            }
        }
        length += i - pos_;
        pos_ = i;
        if (stopWhenCut && trimmed > limit) return FieldEnd::Stopped;
        if (i < size) break;
    }
    if (trimmed == 0) {
        empty(field.value);
    } else if (trimmed < field.value.size()) {
        field.value.truncate(trimmed);
    }
    return readSeparator();
}

RecordReader::FieldEnd RecordReader::readSeparator() {
    if (!more()) return FieldEnd::EndOfText;
    const QChar c = text_.at(pos_++);
    if (c == QLatin1Char(',')) return FieldEnd::Comma;
    // CR LF, LF or CR.
    if (c == QLatin1Char('\r') && more() && text_.at(pos_) == QLatin1Char('\n')) ++pos_;
    ++line_;
    return FieldEnd::LineEnd;
}

}  // namespace velmora
