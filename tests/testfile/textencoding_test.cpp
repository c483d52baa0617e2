// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/textencoding.h"

#include "testfile/textdecoder.h"

#include <QBuffer>

#include "support/printers.h"

#include <gtest/gtest.h>

namespace velmora {

TEST(TextEncoding, EveryTextReadsBackUnchanged) {
    // The samples take one to four bytes a character in UTF-8; the empty text must also come back
    // as plain Utf8.
    for (const char* s : {"plain", "a, b 'c'", "é ß Ж 漢字", "emoji 😀 end", ""}) {
        const QString text = QString::fromUtf8(s);
        const DecodedText back = decodeFileText(encodeFileText(text));
        EXPECT_EQ(back.text, text) << s;
        EXPECT_EQ(back.encoding, TextEncoding::Utf8) << s;
    }
}

TEST(TextEncoding, InvalidUtf8IsReadAsWindows1252) {
    // "café €" as a Western Windows system writes it.
    const DecodedText d = decodeFileText(QByteArray("caf\xE9 \x80 \x93x\x94"));
    // E9 would open a three-byte UTF-8 sequence, but a space follows it. The whole text is then
    // read as Windows-1252, where 80 is the euro sign and 93 and 94 are the curly quotes.
    EXPECT_EQ(d.text, QString::fromUtf8("café € “x”"));
    EXPECT_EQ(d.encoding, TextEncoding::Windows1252);
}

TEST(TextEncoding, ByteOrderMarkIsSkipped) {
    const DecodedText d = decodeFileText(QByteArray("\xEF\xBB\xBF\"BOT\""));
    EXPECT_EQ(d.text, QStringLiteral("\"BOT\""));
    EXPECT_EQ(d.encoding, TextEncoding::Utf8WithBom);
}

TEST(TextEncoding, ByteOrderMarkIsSkippedAlsoBeforeBytesThatAreNotUtf8) {
    const DecodedText d = decodeFileText(QByteArray("\xEF\xBB\xBF\"BOT\",\"caf\xE9\""));
    EXPECT_EQ(d.text, QString::fromUtf8("\"BOT\",\"café\""));
    // The mark does not settle the encoding: the later stray E9 still turns the result to
    // Windows1252, yet the three mark bytes must not show up as text.
    EXPECT_EQ(d.encoding, TextEncoding::Windows1252);
}

TEST(TextEncoding, WrittenTextHasNoByteOrderMark) {
    EXPECT_EQ(encodeFileText(QStringLiteral("é")), QByteArray("\xC3\xA9"));
}

namespace {

QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        // Each UTF-16 unit is split on its own: Z (U+005A) becomes 00 5A in big-endian order and
        // 5A 00 in little-endian. The emoji is two units, written one after the other.
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return out;
}

// All of a decoder's text, read in pieces of `piece` bytes.
QString readAll(TextDecoder& decoder) {
    // A false read ends the loop both at the end of the data and at a stray byte, so a caller that
    // must tell them apart asks invalidUtf8() afterwards.
    QString all, piece;
    while (decoder.read(piece)) all += piece;
    return all;
}

}  // namespace

TEST(TextEncoding, Utf16WithItsMarkIsReadInEitherByteOrder) {
    const QString text = QString::fromUtf8("\"BOT\",\"Zürich 😀\"\r\n");
    for (const bool big : {false, true}) {
        // Pieces of 5 bytes can end inside a two-byte unit, and pieces of 4 can end between the
        // emoji's two surrogates, at byte 32 with the mark counted. The last size exceeds the
        // whole text.
        for (const qsizetype piece : {qsizetype(4), qsizetype(5), qsizetype(64 * 1024)}) {
            QBuffer buffer;
            buffer.setData(utf16(text, big));
            buffer.open(QIODevice::ReadOnly);
            TextDecoder decoder(buffer, piece);
            EXPECT_EQ(readAll(decoder), text) << big << " " << piece;
            EXPECT_EQ(decoder.encoding(),
                      big ? TextEncoding::Utf16BigEndian : TextEncoding::Utf16LittleEndian);
        }
    }
}

TEST(TextEncoding, BytesThatAreNotUtf8StopTheTextWhereTheyStandUntilRestarted) {
    QBuffer buffer;
    buffer.setData(QByteArray("caf\xC3\xA9 ok,\xE9 rest"));
    buffer.open(QIODevice::ReadOnly);
    TextDecoder decoder(buffer);
    QString piece;
    ASSERT_TRUE(decoder.read(piece));
    EXPECT_EQ(piece, QString::fromUtf8("café ok,"));
    // Only reading on meets the stray byte.
    EXPECT_FALSE(decoder.invalidUtf8());
    EXPECT_FALSE(decoder.read(piece));
    EXPECT_TRUE(decoder.invalidUtf8());
    decoder.restartAsWindows1252();
    // The restart goes back to the first byte, so text read earlier has to be dropped, not added
    // to. The valid pair C3 A9, é a moment ago, now reads as the two characters Ã and ©.
    EXPECT_EQ(readAll(decoder), QString::fromUtf8("cafÃ© ok,é rest"));
    EXPECT_EQ(decoder.encoding(), TextEncoding::Windows1252);
}

TEST(TextEncoding, PastTheSettledPartStrayBytesReadAsReplacements) {
    QBuffer buffer;
    // The literal is split because a hex escape takes every hex digit after it: "\xFFc" would be
    // one escape. FF never occurs in UTF-8 and the final C3 lacks its second byte, so each becomes
    // one U+FFFD.
    buffer.setData(
        QByteArray("ab\xFF"
                   "c\xC3"));
    buffer.open(QIODevice::ReadOnly);
    TextDecoder decoder(buffer);
    decoder.continuePastInvalid();
    EXPECT_EQ(readAll(decoder), QString::fromUtf8("ab\uFFFDc\uFFFD"));
    EXPECT_FALSE(decoder.invalidUtf8());
}

// A UTF-16 file that ends on a lone byte reads that byte as one U+FFFD, however much text
// came before it in the last piece.
TEST(TextEncoding, AUtf16FileEndingOnOneByteEndsInAReplacement) {
    // The lengths are given because the bytes contain zeros, at which QByteArray would otherwise
    // end the text. The last case is 2 + 600 + 1 = 603 bytes.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("\xFE\xFF\x00", 3), QString::fromUtf8("\uFFFD")},
        {QByteArray("\xFF\xFE"
                    "a\0"
                    "b",
                    5),
         QString::fromUtf8("a\uFFFD")},
        {QByteArray("\xFE\xFF") + QByteArray("\0x", 2).repeated(300) + QByteArray("\x01", 1),
         QString(300, QLatin1Char('x')) + QString::fromUtf8("\uFFFD")},
    };
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        TextDecoder decoder(buffer);
        EXPECT_EQ(readAll(decoder), c.text) << c.bytes.toHex().constData();
    }
}

}  // namespace velmora
