// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/textdecoder.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmora {

namespace {

// Windows-1252 differs from Latin-1 only in 80..9F hex; the five bytes it leaves undefined
// keep their Latin-1 code points, as Windows itself maps them.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence a lead byte starts, or 0 for a byte that starts none.
int sequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    // C0 and C1 could only start overlong forms, and F5 and above only values past 10FFFF, so none
    // of them counts as a lead byte.
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

// The code point of a complete sequence, or -1 where it is overlong, a surrogate or too large.
char32_t codePoint(const unsigned char* s, int length) {
    // Callers handle single bytes themselves and pass a length of 2 to 4 with that many bytes
    // readable; a length of 1 would give 0 here, not the character.
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(s[i])) return char32_t(-1);
    }
    char32_t c = 0;
    if (length == 2) c = char32_t(s[0] & 0x1F) << 6 | (s[1] & 0x3F);
    // E2 82 AC gives 2000 | 0080 | 002C, which is 20AC hex.
    if (length == 3) c = char32_t(s[0] & 0x0F) << 12 | char32_t(s[1] & 0x3F) << 6 | (s[2] & 0x3F);
    if (length == 4) {
        c = char32_t(s[0] & 0x07) << 18 | char32_t(s[1] & 0x3F) << 12 | char32_t(s[2] & 0x3F) << 6 |
            (s[3] & 0x3F);
    }
    // The smallest value each length may carry, indexed by length: E0 80 80 works out to 0, below
    // 800 hex, and is refused as overlong.
    const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return char32_t(-1);
    return c;
}

}  // namespace

// Four bytes hold the longest UTF-8 sequence. A piece size of zero would make every read return
// nothing, which fillBytes takes for the device's end.
TextDecoder::TextDecoder(QIODevice& device, qsizetype pieceBytes)
    : device_(device), pieceBytes_(pieceBytes < 4 ? 4 : pieceBytes) {}

// Drops the decoded bytes and reads one more piece behind the undecoded tail, so a character split
// between two pieces becomes contiguous. This moves or reallocates the buffer: pointers into
// bytes_ don't survive a call. A read of zero bytes counts as the end, a negative one also as a
// failure.
bool TextDecoder::fillBytes() {
    if (deviceEnded_) return false;
    bytes_.remove(0, used_);
    used_ = 0;
    const qsizetype kept = bytes_.size();
    bytes_.resize(kept + pieceBytes_);
    const qint64 got = device_.read(bytes_.data() + kept, pieceBytes_);
    if (got < 0) failed_ = true;
    // Cut back to what was really read, or the unfilled rest of the piece would be decoded as
    // text.
    bytes_.resize(kept + (got > 0 ? got : 0));
    if (got <= 0) deviceEnded_ = true;
    return got > 0;
}

// Each call replaces the text with the next decoded stretch. False means the end, a failure or
// invalid UTF-8, which the flags tell apart. Good text before an invalid byte is returned first,
// and the following call reports the fault.
bool TextDecoder::read(QString& text) {
    text.resize(0);
    // used_ still points at the offending bytes, so once continuePastInvalid has been called
    // decoding resumes exactly there; until then each call fails again.
    if (halted_) {
        if (!pastInvalid_) {
            invalidUtf8_ = true;
            return false;
        }
        halted_ = false;
    }
    if (!started_) {
        started_ = true;
        // The longest mark is three bytes; a device may give fewer at a time.
        while (bytes_.size() < 3 && fillBytes()) {
        }
        if (bytes_.startsWith("\xEF\xBB\xBF")) {
            encoding_ = TextEncoding::Utf8WithBom;
            used_ = 3;
        } else if (bytes_.startsWith("\xFF\xFE")) {
            encoding_ = TextEncoding::Utf16LittleEndian;
            used_ = 2;
        } else if (bytes_.startsWith("\xFE\xFF")) {
            encoding_ = TextEncoding::Utf16BigEndian;
            used_ = 2;
        }
    }
    for (;;) {
        if (used_ < bytes_.size()) {
            switch (encoding_) {
                case TextEncoding::Utf8:
                case TextEncoding::Utf8WithBom:
                    decodeUtf8(text);
                    break;
                case TextEncoding::Utf16LittleEndian:
                    decodeUtf16(text, false);
                    break;
                case TextEncoding::Utf16BigEndian:
                    decodeUtf16(text, true);
                    break;
                case TextEncoding::Windows1252:
                    decodeWindows1252(text);
                    break;
            }
            // Empty text without a halt means that only the start of a character is buffered, so
            // the loop fetches more bytes.
            if (!text.isEmpty()) return true;
            if (halted_) {
                invalidUtf8_ = true;
                return false;
            }
        }
        if (!fillBytes()) break;
    }
    // Bytes left at the end that make no whole character.
    if (used_ < bytes_.size()) {
        const bool utf8 = encoding_ == TextEncoding::Utf8 || encoding_ == TextEncoding::Utf8WithBom;
        if (utf8 && !pastInvalid_) {
            halted_ = invalidUtf8_ = true;
            return false;
        }
        // The whole unfinished rest becomes one replacement character, and marking it used makes
        // the next call return false.
        used_ = bytes_.size();
        text = QString(QChar::ReplacementCharacter);
        return true;
    }
    return false;
}

void TextDecoder::continuePastInvalid() {
    pastInvalid_ = true;
}

// Decodes the device again from its beginning, so the caller must discard any text already
// received. started_ stays set, which keeps read from looking for a mark and changing the encoding
// back.
void TextDecoder::restartAsWindows1252() {
    const bool bom = encoding_ == TextEncoding::Utf8WithBom;
    encoding_ = TextEncoding::Windows1252;
    invalidUtf8_ = false;
    halted_ = false;
    failed_ = false;
    deviceEnded_ = false;
    bytes_.clear();
    used_ = 0;
    // A UTF-8 mark is skipped here, since it would otherwise come out as three Windows-1252
    // characters. On failure both flags are set, so the next read returns false without touching
    // the device.
    if (!device_.seek(0) || (bom && device_.read(3).size() != 3)) failed_ = deviceEnded_ = true;
}

void TextDecoder::decodeUtf8(QString& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes_.constData());
    const qsizetype size = bytes_.size();
    qsizetype i = used_;
    text.resize(size - i);  // never more characters than bytes
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const begin = out;
    while (i < size) {
#ifdef __SSE2__
        // Sixteen bytes below 80 hex at a time: the usual text of a test file.
        if (size - i >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            // The mask gathers the top bit of each byte; one set bit sends the block to the slower
            // steps below.
            if (_mm_movemask_epi8(v) == 0) {
                const __m128i zero = _mm_setzero_si128();
                // Interleaving with zeros widens each byte to a 16-bit unit, 41 to 0041. The
                // sixteen units fit because out never advances further than i.
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(v, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(v, zero));
                out += 16;
                i += 16;
                continue;
            }
        }
#endif
        // Eight bytes below 80 hex at a time.
        if (size - i >= 8) {
            std::uint64_t word;
            // Copied because s + i may not be aligned for a 64-bit load.
            std::memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                for (int k = 0; k < 8; ++k) out[k] = s[i + k];
                out += 8;
                i += 8;
                continue;
            }
        }
        const unsigned char b = s[i];
        if (b < 0x80) {
            *out++ = b;
            ++i;
            continue;
        }
        const int length = sequenceLength(b);
        // A sequence is cut only when too few bytes remain and those present are continuations: a
        // final E2 82 waits for its third byte, while a final E2 41 is invalid at once.
        bool cut = size - i < length;
        for (qsizetype k = i + 1; cut && k < size; ++k) {
            if (!isContinuation(s[k])) cut = false;
        }
        // A sequence cut by the piece's end is completed from the next piece.
        if (cut && length > 0) break;
        const char32_t c =
            length == 0 || size - i < length ? char32_t(-1) : codePoint(s + i, length);
        if (c == char32_t(-1)) {
            if (!pastInvalid_) {
                halted_ = true;
                break;
            }
            *out++ = char16_t(QChar::ReplacementCharacter);
            // Only one byte is skipped, so the next is tried as a lead byte: E2 41 gives a
            // replacement character and then "A".
            ++i;
            continue;
        }
        // Values past FFFF become a surrogate pair: 1F600 less 10000 is F600, giving D83D and
        // DE00.
        if (c >= 0x10000) {
            *out++ = char16_t(0xD800 + ((c - 0x10000) >> 10));
            *out++ = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            *out++ = char16_t(c);
        }
        i += length;
    }
    used_ = i;
    text.resize(out - begin);
}

void TextDecoder::decodeUtf16(QString& text, bool bigEndian) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes_.constData());
    // An odd last byte stays unused until the next piece brings its partner. Surrogates are copied
    // unit by unit, so a pair may be divided between two reads.
    const qsizetype units = (bytes_.size() - used_) / 2;
    text.resize(units);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype k = 0; k < units; ++k) {
        const unsigned char a = s[used_ + 2 * k];
        const unsigned char b = s[used_ + 2 * k + 1];
        out[k] = bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a);
    }
    used_ += 2 * units;
}

void TextDecoder::decodeWindows1252(QString& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes_.constData());
    const qsizetype count = bytes_.size() - used_;
    text.resize(count);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype k = 0; k < count; ++k) {
        const unsigned char b = s[used_ + k];
        // The table covers 80 to 9F alone, so byte 93 hex reads entry 19; other bytes equal their
        // code points.
        out[k] = (b >= 0x80 && b < 0xA0) ? Cp1252High[b - 0x80] : char16_t(b);
    }
    used_ += count;
}

// Appends to the text and takes the input as complete: with no later piece to wait for, a sequence
// cut at the end gives a replacement character for each of its bytes.
void appendUtf8(const char* bytes, qsizetype size, QString& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    for (qsizetype i = 0; i < size;) {
        if (s[i] < 0x80) {
            text += QChar(char16_t(s[i++]));
            continue;
        }
        const int length = sequenceLength(s[i]);
        const char32_t c =
            length == 0 || size - i < length ? char32_t(-1) : codePoint(s + i, length);
        if (c == char32_t(-1)) {
            text += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        text += QStringView(QChar::fromUcs4(c));
        i += length;
    }
}

}  // namespace velmora
