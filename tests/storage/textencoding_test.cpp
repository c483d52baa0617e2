/*
 * Checks that text encoded for a file decodes to the same text, and that decoding reports which
 * encoding it settled on: UTF-8, UTF-8 with a byte order mark, or Windows-1252 when the bytes are
 * not valid UTF-8.
 */
#include "storage/textencoding.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, EveryTextReadsBackUnchanged) {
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
    // E9 followed by a space is not valid UTF-8. In Windows-1252, 80 is the euro sign and 93 and
    // 94 are curly quotes.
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
    // The mark does not decide the encoding: one invalid byte later on outweighs it.
    EXPECT_EQ(d.encoding, TextEncoding::Windows1252);
}

TEST(TextEncoding, WrittenTextHasNoByteOrderMark) {
    EXPECT_EQ(encodeFileText(QStringLiteral("é")), QByteArray("\xC3\xA9"));
}

}  // namespace
