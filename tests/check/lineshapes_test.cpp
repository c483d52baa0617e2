// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lineshapes.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {

namespace {

LineShapes scan(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return scanLineShapes(buffer);
}

QByteArray utf16(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

void expectSame(const LineShapes& a, const LineShapes& b) {
    EXPECT_EQ(a.firstCommas, b.firstCommas);
    EXPECT_EQ(a.firstSemicolons, b.firstSemicolons);
    EXPECT_EQ(a.firstTabs, b.firstTabs);
    EXPECT_EQ(a.firstField, b.firstField);
    EXPECT_EQ(a.questionLines, b.questionLines);
    EXPECT_EQ(a.questionLinesOfThree, b.questionLinesOfThree);
    EXPECT_EQ(a.emptyLines, b.emptyLines);
    EXPECT_EQ(a.emptyLineCount, b.emptyLineCount);
    EXPECT_EQ(a.linesWithText, b.linesWithText);
    EXPECT_EQ(a.linesOfSheetColumns, b.linesOfSheetColumns);
}

// UTF-8 is scanned on its bytes, UTF-16 character by character: both give the same shapes.
TEST(LineShapes, Utf8BytesGiveTheShapesOfTheSameTextInUtf16) {
    std::vector<QString> cases = {
        QStringLiteral("\"BOT\";\"Name\";\"Q\";\"A\"\r\n1;a;b;c\r\n\r\n  \r\n\"EOT\",,,\r\n"),
        QStringLiteral("\u00DCbung,\"a,\u20AC\",b\n\u00A0\t\n\u00A0x,y\n \"\u4E2D\r\n\u6587\",z\r"),
        QStringLiteral("\"BOT\",n,q,a\n\U0001F600\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"
                       "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9,b,c\nEOT"),
    };
    // Long lines whose quotes hold separators, quotes and line ends across many sixteen-byte
    // blocks, each starting inside or outside quotes.
    const QString longLines[] = {
        QStringLiteral("\"BOT\",\"a name, with; commas\tand tabs that runs on\",\"Question\""
                       ",\"Answer\";x;y\tz\n"),
        QStringLiteral("1,\"one, two, three, four; five\t six, seven, eight\",\"\"\"quoted\"\" "
                       "and more, more\",last one, long enough to span\r\n"),
        QStringLiteral("2,\"a field of ,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,, commas\",b\n"),
        QStringLiteral(
            "3,\"a line end\r\ninside quotes, then, more, text ;;;;;;;;;;;;;;;;\",c,d\n"),
        QStringLiteral(
            "4,\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"x,y,z,\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"),
    };
    QString all;
    for (const QString& line : longLines) {
        all += line;
        cases.push_back(all);
        cases.push_back(longLines[0] + line + line + line);
    }
    // Spaces of two and three bytes that the end of the first MiB read cuts, on a line of
    // nothing else: still an empty line.
    for (qsizetype before = 1; before <= 6; ++before) {
        const QString pad(1024 * 1024 - 7 - before, QLatin1Char('x'));
        cases.push_back(QStringLiteral("BOT,a,") + pad +
                        QStringLiteral("\n\u00A0\u3000\u00A0\u3000\nq,b\n"));
    }
    for (const QString& text : cases) {
        SCOPED_TRACE(text.left(40).toStdString());
        expectSame(scan(text.toUtf8()), scan(utf16(text)));
        expectSame(scan("\xEF\xBB\xBF" + text.toUtf8()), scan(utf16(text)));
    }
}

// Bytes that are not UTF-8 read as U+FFFD, one a byte; a character cut off by the end of the
// file as one.
TEST(LineShapes, BytesThatAreNotUtf8ReadAsReplacementCharacters) {
    const QChar r = QChar::ReplacementCharacter;
    const struct {
        QByteArray bytes;
        QString first;
    } cases[] = {
        {"\x80"
         "BOT\xE9,a,b,c\n",
         QString(r) + QStringLiteral("BOT") + r},
        {"\xC3(,a\n", QString(r) + QLatin1Char('(')},
        {"AB\xE2\x82", QStringLiteral("AB") + r},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(scan(c.bytes).firstField, c.first);
    }
}

}  // namespace

}  // namespace velmora
