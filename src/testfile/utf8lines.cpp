// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/utf8lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace velmora {

void Utf8Lines::raw(const char* text) {
    put(text, qsizetype(std::strlen(text)));
}

// One there would end the field early for every reader. Each becomes an apostrophe instead, as
// the creator does with what is typed, so what is read back is never cut short. UTF-8 holds the
// byte 22 hex only for the double quote itself.
void Utf8Lines::quoted(QStringView field) {
    char* const from = room(field.size() * 3 + 2);
    *from = '"';
    // Most texts are ASCII without a quote, whose UTF-8 is each unit's low byte: those are
    // copied four units at a time, and any other text is encoded afresh from its start.
    char* to = from + 1;
    const char16_t* units = field.utf16();
    const char16_t* const end = units + field.size();
    constexpr std::uint64_t Lows = 0x0001000100010001, Highs = 0x8000800080008000;
    for (; end - units >= 4; units += 4, to += 4) {
        std::uint64_t word;
        std::memcpy(&word, units, 8);
        const std::uint64_t quote = word ^ (Lows * '"');
        // A unit above ASCII, or one that is a quote (a zero unit here, all being ASCII).
        if ((word & (Highs | Lows * 0x7F80)) || ((quote - Lows) & ~quote & Highs)) break;
        for (int i = 0; i < 4; ++i) to[i] = char(word >> (16 * i));
    }
    for (; units < end && *units < 0x80 && *units != u'"'; ++units) *to++ = char(*units);
    if (units != end) {
        quotesEnd(from, encoder_.appendToBuffer(from + 1, field));
        return;
    }
    *to++ = '"';
    used_ = to - bytes_.data();
}

void Utf8Lines::quotedUtf8(const char* field, qsizetype bytes) {
    char* const from = room(bytes + 2);
    *from = '"';
    // An empty text is stored as no bytes at all, without a place of its own.
    if (bytes > 0) std::memcpy(from + 1, field, size_t(bytes));
    quotesEnd(from, from + 1 + bytes);
}

void Utf8Lines::line(std::initializer_list<QStringView> fields) {
    bool first = true;
    for (QStringView f : fields) {
        if (!first) put(",", 1);
        quoted(f);
        first = false;
    }
    raw("\r\n");
}

QByteArray Utf8Lines::take() {
    bytes_.resize(used_);
    return std::move(bytes_);
}

char* Utf8Lines::room(qsizetype n) {
    if (used_ + n > bytes_.size()) bytes_.resize(std::max(used_ + n, bytes_.size() * 2));
    return bytes_.data() + used_;
}

void Utf8Lines::put(const char* text, qsizetype n) {
    std::memcpy(room(n), text, size_t(n));
    used_ += n;
}

// Turns the quotes of a field written from `open` (its opening quote) to `to` into apostrophes
// and closes it.
void Utf8Lines::quotesEnd(char* open, char* to) {
    // Quotes are rare: a field is looked at eight bytes at a time, and only one that holds a
    // quote is searched for them.
    if (holdsQuote(open + 1, to)) {
        for (char* q = open + 1; (q = static_cast<char*>(std::memchr(q, '"', size_t(to - q))));) {
            *q++ = '\'';
        }
    }
    *to++ = '"';
    used_ = to - bytes_.data();
}

bool Utf8Lines::holdsQuote(const char* from, const char* to) {
    constexpr std::uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
    for (; to - from >= 8; from += 8) {
        std::uint64_t word;
        std::memcpy(&word, from, 8);
        // A byte of the word is a quote exactly when that byte becomes 0 here.
        word ^= Ones * '"';
        if ((word - Ones) & ~word & Highs) return true;
    }
    for (; from < to; ++from) {
        if (*from == '"') return true;
    }
    return false;
}

}  // namespace velmora
