// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/recordreader.h"

#include "testfile/textdecoder.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "testfile/sse2.h"

namespace velmora {

namespace {

constexpr qsizetype DroppedLength = 64;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isSeparator(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

// The first position from `i` on, before `size`, holding one of the three bytes.
[[gnu::always_inline]] inline qsizetype findAny(const char* d, qsizetype i, qsizetype size, char a,
                                                char b, char c) {
#ifdef VELMORA_SSE2
    // Sixteen bytes at a time: the usual field is a run of plain text.
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)),
                                         _mm_cmpeq_epi8(v, vc));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) return i + __builtin_ctz(unsigned(mask));
    }
#endif
    while (i < size) {
        const char u = d[i];
        if (u == a || u == b || u == c) break;
        ++i;
    }
    return i;
}

// Empties a text, keeping its storage for the next one (resizing a null text would allocate).
void empty(QString& text) {
    if (!text.isEmpty()) text.resize(0);
}

}  // namespace

RecordReader::RecordReader(QString text) {
    appendUtf16AsBytes(reinterpret_cast<const char16_t*>(text.constData()), text.size(), true,
                       own_);
    d_ = own_.constData();
    size_ = own_.size();
}

RecordReader::RecordReader(TextDecoder& decoder) : decoder_(&decoder) {}

void RecordReader::observePieces(std::function<void(const char*, qsizetype)> observe) {
    observe_ = std::move(observe);
}

void RecordReader::setTextLimit(qsizetype limit) {
    limit_ = std::max<qsizetype>(limit, 4);
    // A field read ahead past a line's fourth belongs to the next record, which the limit
    // covers too.
    if (hasPending_ && pending_.value.size() > limit_) pending_.value.truncate(limit_);
}

bool RecordReader::refill() {
    if (!decoder_) return false;
    pos_ = 0;
    if (!decoder_->readBytes(d_, size_)) {
        size_ = 0;
        return false;
    }
    form_ = decoder_->byteForm();
    if (observe_) observe_(d_, size_);
    return true;
}

bool RecordReader::atEnd() {
    return nothingPending() && !more();
}

TestRecord RecordReader::ReadRecord() {
    TestRecord record;
    ReadRecord(record);
    return record;
}

qsizetype RecordReader::findPlainRecord(qsizetype (&from)[RecordFieldCount],
                                        qsizetype (&to)[RecordFieldCount]) const {
    // The piece in locals: the record's texts could otherwise alias the reader's members.
    const char* const d = d_;
    const qsizetype size = size_;
    qsizetype p = pos_;
    for (int i = 0; i < RecordFieldCount; ++i) {
        while (p < size && isBlank(d[p])) ++p;
        if (p == size) return -1;
        qsizetype end;  // the field's separator
        if (d[p] == '"') {
            const qsizetype q = findAny(d, p + 1, size, '"', '\n', '\r');
            // A quoted line break, a doubled quote or text after the closing quote.
            if (q + 1 >= size || d[q] != '"' || !isSeparator(d[q + 1])) return -1;
            from[i] = p + 1;
            to[i] = q;
            end = q + 1;
        } else {
            end = findAny(d, p, size, ',', '\n', '\r');
            if (end == size) return -1;
            qsizetype t = end;
            while (t > p && isBlank(d[t - 1])) --t;
            from[i] = p;
            to[i] = t;
        }
        const char c = d[end];
        p = end + 1;
        if (i < RecordFieldCount - 1) {
            if (c != ',') return -1;
            continue;
        }
        // More fields after the fourth, or a CR that may be the start of CR LF.
        if (c == ',' || (c == '\r' && p == size)) return -1;
        if (c == '\r' && d[p] == '\n') ++p;
    }
    return p;
}

int RecordReader::endField(const qsizetype (&from)[RecordFieldCount],
                           const qsizetype (&to)[RecordFieldCount]) const {
    for (int i = 0; i < RecordFieldCount; ++i) {
        if (to[i] - from[i] == 3 && std::memcmp(d_ + from[i], "EOT", 3) == 0) return i;
    }
    return -1;
}

bool RecordReader::readPlainRecord(TestRecord& record, int keptFields) {
    qsizetype from[RecordFieldCount];
    qsizetype to[RecordFieldCount];
    const qsizetype p = findPlainRecord(from, to);
    if (p < 0) return false;
    // An end record is read whole, since the loop that looks for it keeps it.
    if (keptFields < RecordFieldCount && endField(from, to) >= 0) keptFields = RecordFieldCount;
    const qsizetype line = line_;
    for (int i = 0; i < RecordFieldCount; ++i) {
        if (i < keptFields) {
            keep(record.fields[i], d_ + from[i], to[i] - from[i], true, limit_);
        } else {
            empty(record.fields[i]);
        }
        empty(record.dropped[i]);
        record.lines[i] = line;
    }
    record.complete = true;
    record.brokenField = -1;
    record.shortLineField = -1;
    record.extraFields = false;
    record.droppedEmptyFields = 0;
    pos_ = p;
    line_ = line + 1;
    return true;
}

qsizetype RecordReader::skipPlainRecords() {
    qsizetype skipped = 0;
    qsizetype from[RecordFieldCount];
    qsizetype to[RecordFieldCount];
    while (nothingPending() && more()) {
        const qsizetype p = findPlainRecord(from, to);
        if (p < 0 || endField(from, to) >= 0) break;
        // A first text that could read as "EOT" in other letters or between spaces is looked
        // at: three bytes that are those letters, or more with other than a letter, digit or
        // sign at an end (a byte from 80 hex on may start a space of another script).
        const char* const first = d_ + from[0];
        const qsizetype n = to[0] - from[0];
        const auto plain = [](char c) { return c > ' ' && c < '\x7F'; };
        if (n == 3 && (first[0] | 0x20) == 'e' && (first[1] | 0x20) == 'o' &&
            (first[2] | 0x20) == 't')
            break;
        if (n > 3 && (!plain(first[0]) || !plain(first[n - 1]))) break;
        pos_ = p;
        ++line_;
        ++skipped;
    }
    return skipped;
}

void RecordReader::skimRecord(TestRecord& record, int keptFields) {
    if (nothingPending() && readPlainRecord(record, keptFields)) return;
    readFieldByField(record);
}

void RecordReader::ReadRecord(TestRecord& record) {
    // Nearly every record is one line of four fields in the piece at hand.
    if (nothingPending() && readPlainRecord(record, RecordFieldCount)) return;
    readFieldByField(record);
}

void RecordReader::readFieldByField(TestRecord& record) {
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
    while (more() && isBlank(d_[pos_])) ++pos_;
    if (more() && d_[pos_] == '"') {
        ++pos_;
        return readQuoted(field, limit, stopWhenCut);
    }
    return readUnquoted(field, limit, stopWhenCut);
}

RecordReader::FieldEnd RecordReader::readQuoted(Field& field, qsizetype limit, bool stopWhenCut) {
    bool kept = false;  // the field's text has begun
    bool fits = true;
    // A quote that never closes runs to the end of the text.
    while (more()) {
        const qsizetype i = findAny(d_, pos_, size_, '"', '\n', '\r');
        if (i > pos_) {
            fits = keep(field.value, d_ + pos_, i - pos_, !kept, limit) && fits;
            kept = true;
        }
        pos_ = i;
        if (stopWhenCut && !fits) return FieldEnd::Stopped;
        if (i == size_) continue;
        const char* const c = quotedStop(field);
        if (!c) break;
        fits = keep(field.value, c, 1, !kept, limit) && fits;
        kept = true;
        if (stopWhenCut && !fits) return FieldEnd::Stopped;
    }
    if (!kept) empty(field.value);
    if (!more()) return FieldEnd::EndOfText;
    // Almost always the closing quote stands right before its comma or line end.
    if (!isSeparator(d_[pos_])) readDropped(field);
    return readSeparator();
}

const char* RecordReader::quotedStop(Field& field) {
    const char c = d_[pos_++];
    if (c == '"') {
        // Two quotes in a row stand for one; any other character closes the field.
        if (!more() || d_[pos_] != '"') return nullptr;
        ++pos_;
        return "\"";
    }
    field.broken = true;
    // CR LF is one line end: its LF counts it.
    const bool lf = c == '\n';
    if (lf || !more() || d_[pos_] != '\n') ++line_;
    return lf ? "\n" : "\r";
}

void RecordReader::readDropped(Field& field) {
    bool kept = false;
    while (more()) {
        const qsizetype i = findAny(d_, pos_, size_, ',', '\n', '\r');
        if (i > pos_) {
            keep(field.dropped, d_ + pos_, i - pos_, !kept, DroppedLength);
            kept = true;
        }
        pos_ = i;
        if (i < size_) break;
    }
    if (field.dropped.isEmpty()) return;
    qsizetype start = 0;
    qsizetype end = field.dropped.size();
    while (start < end && (field.dropped[start] == u' ' || field.dropped[start] == u'\t')) ++start;
    while (end > start && (field.dropped[end - 1] == u' ' || field.dropped[end - 1] == u'\t'))
        --end;
    if (start > 0 || end < field.dropped.size())
        field.dropped = field.dropped.mid(start, end - start);
}

RecordReader::FieldEnd RecordReader::readUnquoted(Field& field, qsizetype limit, bool stopWhenCut) {
    // Blanks are kept aside until text follows them, so that the field loses exactly the blanks
    // its whole text ends in, wherever the pieces of bytes end. Leading blanks were skipped.
    bool kept = false;
    bool fits = true;
    blanks_.resize(0);
    while (more()) {
        const qsizetype i = findAny(d_, pos_, size_, ',', '\n', '\r');
        qsizetype text = i;  // the end of this part without its trailing blanks
        while (text > pos_ && isBlank(d_[text - 1])) --text;
        if (text > pos_) {
            if (!blanks_.isEmpty()) {
                fits = keep(field.value, blanks_.constData(), blanks_.size(), !kept, limit) && fits;
                kept = true;
                blanks_.resize(0);
            }
            fits = keep(field.value, d_ + pos_, text - pos_, !kept, limit) && fits;
            kept = true;
        }
        // Blanks past the limit would never be kept.
        const qsizetype room = limit + 1 - blanks_.size();
        if (i > text && room > 0) blanks_.append(d_ + text, std::min(i - text, room));
        pos_ = i;
        if (stopWhenCut && !fits) return FieldEnd::Stopped;
        if (i < size_) break;
    }
    if (!kept) empty(field.value);
    return readSeparator();
}

RecordReader::FieldEnd RecordReader::readSeparator() {
    if (!more()) return FieldEnd::EndOfText;
    const char c = d_[pos_++];
    if (c == ',') return FieldEnd::Comma;
    // CR LF, LF or CR.
    if (c == '\r' && more() && d_[pos_] == '\n') ++pos_;
    ++line_;
    return FieldEnd::LineEnd;
}

}  // namespace velmora
