// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/textdecoder.h"

#include "testfile/utf8.h"

#include <string>

#include "testfile/sse2.h"

namespace velmora {

namespace {

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

TextDecoder::TextDecoder(QIODevice& device, qsizetype pieceBytes)
    : device_(device), pieceBytes_(pieceBytes < 4 ? 4 : pieceBytes) {}

bool TextDecoder::fillBytes() {
    if (deviceEnded_) return false;
    bytes_.remove(0, used_);
    used_ = 0;
    const qsizetype kept = bytes_.size();
    bytes_.resize(kept + pieceBytes_);
    const qint64 got = device_.read(bytes_.data() + kept, pieceBytes_);
    if (got < 0) failed_ = true;
    bytes_.resize(kept + (got > 0 ? got : 0));
    if (got <= 0) deviceEnded_ = true;
    return got > 0;
}

void TextDecoder::start() {
    if (started_) return;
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

bool TextDecoder::resume() {
    if (halted_) {
        if (!pastInvalid_) {
            invalidUtf8_ = true;
            return false;
        }
        halted_ = false;
    }
    start();
    return true;
}

ByteForm TextDecoder::byteForm() const {
    switch (encoding_) {
        case TextEncoding::Windows1252:
            return ByteForm::Windows1252;
        case TextEncoding::Utf16LittleEndian:
        case TextEncoding::Utf16BigEndian:
            return ByteForm::Utf16;
        default:
            return ByteForm::Utf8;
    }
}

bool TextDecoder::readBytes(const char*& data, qsizetype& size) {
    size = 0;
    if (!resume()) return false;
    const bool utf16 = byteForm() == ByteForm::Utf16;
    const auto convert = [&](bool final) {
        const bool big = encoding_ == TextEncoding::Utf16BigEndian;
        const qsizetype units = (bytes_.size() - used_) / 2;
        std::u16string piece(size_t(units), u'\0');
        const auto* s = reinterpret_cast<const unsigned char*>(bytes_.constData()) + used_;
        for (qsizetype k = 0; k < units; ++k) {
            piece[size_t(k)] = big ? char16_t(s[2 * k] << 8 | s[2 * k + 1])
                                   : char16_t(s[2 * k + 1] << 8 | s[2 * k]);
        }
        converted_.resize(0);
        used_ += 2 * appendUtf16AsBytes(piece.data(), units, final, converted_);
        data = converted_.constData();
        size = converted_.size();
    };
    for (;;) {
        if (used_ < bytes_.size()) {
            if (utf16) {
                convert(false);
                if (size > 0) return true;
            } else {
                const qsizetype end = byteForm() == ByteForm::Utf8 ? utf8PieceEnd() : bytes_.size();
                if (end > used_) {
                    data = bytes_.constData() + used_;
                    size = end - used_;
                    used_ = end;
                    return true;
                }
                if (halted_) {
                    invalidUtf8_ = true;
                    return false;
                }
            }
        }
        if (!fillBytes()) break;
    }
    if (used_ >= bytes_.size()) return false;
    // Bytes left at the end that make no whole character: a high surrogate ends as itself, the
    // rest reads as one U+FFFD.
    if (utf16) {
        convert(true);
        if (used_ < bytes_.size()) converted_.append("\xEF\xBF\xBD");
        used_ = bytes_.size();
        // The append may have moved the text: the view of it is taken again.
        data = converted_.constData();
        size = converted_.size();
        return true;
    }
    if (!pastInvalid_) {
        halted_ = invalidUtf8_ = true;
        return false;
    }
    used_ = bytes_.size();
    data = "\xEF\xBF\xBD";
    size = 3;
    return true;
}

namespace {

// Where a sequence that the end of the `size` bytes cuts starts, looked for from `from` on;
// `size` when none is cut.
qsizetype cutSequenceStart(const unsigned char* s, qsizetype from, qsizetype size) {
    for (qsizetype k = size - 1; k >= from && k >= size - 3; --k) {
        if (s[k] < 0x80) break;
        if (s[k] >= 0xC0) {
            const int length = utf8SequenceLength(s[k]);
            if (length > 0 && size - k < length) return k;
            break;
        }
    }
    return size;
}

// The end of the run of bytes below 80 hex from `i` on, taken 64 and 16 at a time where SSE2
// is there; a byte at a time only for the last of it.
[[gnu::always_inline]] inline qsizetype asciiRunEnd(const unsigned char* s, qsizetype i,
                                                    qsizetype size) {
#ifdef VELMORA_SSE2
    for (; size - i >= 64; i += 64) {
        const auto* v = reinterpret_cast<const __m128i*>(s + i);
        const __m128i any =
            _mm_or_si128(_mm_or_si128(_mm_loadu_si128(v), _mm_loadu_si128(v + 1)),
                         _mm_or_si128(_mm_loadu_si128(v + 2), _mm_loadu_si128(v + 3)));
        if (_mm_movemask_epi8(any) != 0) break;
    }
    for (; size - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(v) != 0) break;
    }
#endif
    while (i < size && s[i] < 0x80) ++i;
    return i;
}

}  // namespace

qsizetype TextDecoder::utf8PieceEnd() {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes_.constData());
    const qsizetype size = bytes_.size();
    // Past invalid bytes every byte goes as it is; only a sequence the end cuts waits for the
    // rest.
    if (pastInvalid_) return cutSequenceStart(s, used_, size);
    qsizetype i = used_;
    while ((i = asciiRunEnd(s, i, size)) < size) {
        const int length = utf8SequenceLength(s[i]);
        bool cut = size - i < length;
        for (qsizetype k = i + 1; cut && k < size; ++k) {
            if (!isContinuation(s[k])) cut = false;
        }
        if (cut && length > 0) return i;
        if (length == 0 || size - i < length || utf8CodePoint(s + i, length) == char32_t(-1)) {
            halted_ = true;
            return i;
        }
        i += length;
    }
    return i;
}

bool TextDecoder::read(QString& text) {
    text.resize(0);
    const char* data = nullptr;
    qsizetype size = 0;
    if (!readBytes(data, size)) return false;
    // No form makes more characters than bytes.
    appendReaderText(text, data, size, size, byteForm(), true);
    return true;
}

void TextDecoder::continuePastInvalid() {
    pastInvalid_ = true;
}

void TextDecoder::restartAsWindows1252() {
    const bool bom = encoding_ == TextEncoding::Utf8WithBom;
    encoding_ = TextEncoding::Windows1252;
    invalidUtf8_ = false;
    halted_ = false;
    failed_ = false;
    deviceEnded_ = false;
    bytes_.clear();
    used_ = 0;
    if (!device_.seek(0) || (bom && device_.read(3).size() != 3)) failed_ = deviceEnded_ = true;
}

void TextDecoder::startAsWindows1252() {
    start();
    if (byteForm() == ByteForm::Utf8) restartAsWindows1252();
}

void readAsUtf8OrWindows1252(TextDecoder& decoder, const std::function<void()>& read,
                             const std::function<void()>& restart) {
    read();
    if (!decoder.invalidUtf8()) return;
    decoder.restartAsWindows1252();
    restart();
    read();
}

}  // namespace velmora
