// SPDX-License-Identifier: GPL-3.0-or-later
// The reader gives the same records however its bytes arrive: in one piece, where nearly every
// record takes the quick way, or a few bytes at a time, where none does; and from a file in any
// encoding as from the text that file decodes to.
#include "testfile/recordreader.h"
#include "testfile/textdecoder.h"
#include "testfile/textencoding.h"

#include <QBuffer>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace velmora {

namespace {

// Every record up to the end, each with everything the reader tells of it.
QStringList readAll(RecordReader& reader, qsizetype limit) {
    if (limit > 0) reader.setTextLimit(limit);
    QStringList out;
    TestRecord r;
    for (int n = 0; n < 10000 && !reader.atEnd(); ++n) {
        reader.ReadRecord(r);
        QString line = QStringLiteral("%1 %2 %3 %4 %5:")
                           .arg(r.complete)
                           .arg(r.brokenField)
                           .arg(r.shortLineField)
                           .arg(r.extraFields)
                           .arg(r.droppedEmptyFields);
        for (int i = 0; i < RecordFieldCount; ++i) {
            line += QStringLiteral(" [%1|%2|%3]").arg(r.fields[i], r.dropped[i]).arg(r.lines[i]);
        }
        out << line;
    }
    return out;
}

QStringList readBytes(const QByteArray& bytes, qsizetype piece, qsizetype limit = 0) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TextDecoder decoder(buffer, piece);
    RecordReader reader(decoder);
    return readAll(reader, limit);
}

// Texts of the characters that matter to the reader, and of one, two, three and four bytes.
QByteArray randomText(std::uint32_t& seed) {
    static const char* const parts[] = {"\"",
                                        "\"",
                                        "\"\"",
                                        ",",
                                        ",",
                                        ",",
                                        "\r",
                                        "\n",
                                        "\r\n",
                                        " ",
                                        "\t",
                                        "a",
                                        "bc",
                                        "EOT",
                                        "\xC3\xA9",
                                        "\xE2\x82\xAC",
                                        "\xF0\x9F\x98\x80"};
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    QByteArray text;
    const unsigned length = next() % 40;
    for (unsigned k = 0; k < length; ++k) text += parts[next() % std::size(parts)];
    return text;
}

TEST(ReaderPieces, RecordsDoNotDependOnWhereThePiecesEnd) {
    std::uint32_t seed = 7;
    for (int t = 0; t < 3000; ++t) {
        const QByteArray text = randomText(seed);
        const qsizetype limit = t % 3 == 0 ? 4 + t % 5 : 0;
        const QStringList whole = readBytes(text, 1 << 20, limit);
        for (const qsizetype piece : {1, 2, 3, 5}) {
            ASSERT_EQ(readBytes(text, piece, limit), whole)
                << "text " << text.toStdString() << " piece " << piece << " limit " << limit;
        }
    }
}

QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char hi = char(c.unicode() >> 8);
        const char lo = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{hi, lo} : QByteArray{lo, hi};
    }
    return bytes;
}

// A file in each encoding reads as its decoded text does, an unpaired surrogate, a byte
// Windows-1252 leaves undefined and a text cut inside a pair included.
TEST(ReaderPieces, EveryEncodingReadsAsItsText) {
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString lone(QChar(0xD83D));
    const QString text = QStringLiteral("\"BOT\",\"caf\u00E9\",Q,A\r\n1,\"a \"\"b\"\" ") + pair +
                         QStringLiteral("\",x") + lone + QStringLiteral(" ,\"\u20AC\"\"\"\r\n") +
                         QStringLiteral("2,abc") + pair + QStringLiteral(",q,\"") + lone +
                         QStringLiteral("\"\n\"EOT\",,,\n");
    const QByteArray cp1252 = "\"BOT\",\"caf\xE9\",Q,A\r\n1,\"\x80\x81\x9F\",x,\xFF\r\n";
    for (const qsizetype limit : {qsizetype(0), qsizetype(4), qsizetype(6)}) {
        for (const QByteArray& bytes : {utf16(text, false), utf16(text, true), cp1252,
                                        QByteArray("\xEF\xBB\xBF") + text.toUtf8()}) {
            RecordReader fromText(decodeFileText(bytes).text);
            const QStringList expected = readAll(fromText, limit);
            for (const qsizetype piece : {1, 3, 1 << 16}) {
                if (bytes == cp1252) {
                    // Bytes that are not UTF-8 are read again as Windows-1252.
                    QBuffer buffer;
                    buffer.setData(bytes);
                    buffer.open(QIODevice::ReadOnly);
                    TextDecoder decoder(buffer, piece);
                    RecordReader first(decoder);
                    readAll(first, limit);
                    ASSERT_TRUE(decoder.invalidUtf8());
                    decoder.restartAsWindows1252();
                    RecordReader again(decoder);
                    EXPECT_EQ(readAll(again, limit), expected) << "piece " << piece;
                } else {
                    EXPECT_EQ(readBytes(bytes, piece, limit), expected)
                        << "piece " << piece << " limit " << limit;
                }
            }
        }
    }
}

}  // namespace

}  // namespace velmora
