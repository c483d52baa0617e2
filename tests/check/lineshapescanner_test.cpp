// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lineshapescanner.h"
#include "check/plainlineshapes.h"
#include "testfile/readertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace velmora {

namespace {

// The scanner fed the bytes in pieces that end at `cuts`, each before a byte below 80 hex,
// which no character of more bytes holds.
LineShapes scannedShapes(const QByteArray& bytes, ByteForm form,
                         const std::vector<qsizetype>& cuts) {
    LineShapeScanner scanner(form);
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        if (cut <= from || cut >= bytes.size() || static_cast<unsigned char>(bytes[cut]) >= 0x80)
            continue;
        scanner.feed(bytes.constData() + from, cut - from);
        from = cut;
    }
    scanner.feed(bytes.constData() + from, bytes.size() - from);
    return scanner.finish();
}

void expectSame(const LineShapes& scanned, const LineShapes& plain) {
    EXPECT_EQ(scanned, plain);
}

QByteArray asUtf16Form(const QString& text) {
    QByteArray out;
    appendUtf16AsBytes(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), true, out);
    return out;
}

// The bytes in each form: as UTF-8 (the same bytes read as Windows-1252 too), whole and in
// pieces ending at each of `cuts`, and as UTF-16.
void expectPlainInEveryForm(const QString& text, const std::vector<qsizetype>& cuts) {
    const QByteArray utf8 = text.toUtf8();
    for (const ByteForm form : {ByteForm::Utf8, ByteForm::Windows1252}) {
        SCOPED_TRACE(form == ByteForm::Utf8 ? "UTF-8" : "Windows-1252");
        const LineShapes plain = plainShapes(utf8, form);
        expectSame(scannedShapes(utf8, form, {}), plain);
        for (const qsizetype cut : cuts) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            expectSame(scannedShapes(utf8, form, {cut}), plain);
        }
    }
    SCOPED_TRACE("UTF-16");
    const QByteArray units = asUtf16Form(text);
    expectSame(scannedShapes(units, ByteForm::Utf16, {}), plainShapes(units, ByteForm::Utf16));
}

// Quotes, separators and line ends at every place around the 16- and 64-byte blocks, inside
// and outside quotes, at a line's start and after it, with the pieces cut around them.
TEST(LineShapeScanner, GivesThePlainShapesWhereverTheMarksFall) {
    const QString headers[] = {
        QStringLiteral("\"BOT\",\"Name\",\"Q\",\"A\"\r\n"),
        QStringLiteral("BOT;Name;Q;A\n"),
        QStringLiteral("BOT\tName\tQ\tA\r"),
    };
    // What goes before the marks on the line: settled at once, blanks only (unsettled), a
    // long first field, and inside quotes.
    const QString befores[] = {
        QStringLiteral("1,"),
        QStringLiteral(" "),
        QStringLiteral("a"),
        QStringLiteral("1,\""),
    };
    const QString marks[] = {
        QStringLiteral("\r\n"),
        QStringLiteral("\r"),
        QStringLiteral("\n"),
        QStringLiteral("\n\r"),
        QStringLiteral(",;\t"),
        QStringLiteral("\"a,b;c\td\""),
        QStringLiteral("\"x\r\ny\",\"\r\"\n"),
        QStringLiteral("\"\"\"\","),
        QStringLiteral("\r\n\r\n \t\r\n"),
        QStringLiteral("\nEOT,,,\n"),
        QStringLiteral("\n  \"EOT\" ,,\r\n"),
        QStringLiteral("\r\u00E9,a\r\n\u00A0\u3000\n\U0001F600x;y\n\u4E2D\u6587,\n"),
    };
    const QString after = QStringLiteral(",z\n1,2,3\r\nq,b\n\n");
    for (const QString& header : headers) {
        for (const QString& before : befores) {
            for (const QString& mark : marks) {
                for (qsizetype pad = 0; pad <= 136; ++pad) {
                    const QString filler(
                        pad, before == QLatin1String(" ") ? QLatin1Char(' ') : QLatin1Char('x'));
                    const QString line = before + filler;
                    const QString text = header + line + mark + after + line + mark;
                    // Cut at the marks, and before and after each of them.
                    const qsizetype at = (header + line).toUtf8().size();
                    std::vector<qsizetype> cuts;
                    for (qsizetype k = at - 1; k <= at + mark.toUtf8().size(); ++k) {
                        cuts.push_back(k);
                    }
                    SCOPED_TRACE(text.toStdString());
                    expectPlainInEveryForm(text, cuts);
                    if (::testing::Test::HasFailure()) return;
                }
            }
        }
    }
}

// Arbitrary mixes of the marks, texts, blanks and bytes that are no UTF-8, fed whole, a
// character at a time, and in pieces cut at random.
TEST(LineShapeScanner, GivesThePlainShapesOfArbitraryText) {
    const QByteArray tokens[] = {
        "\"",
        "\"",
        ",",
        ",",
        ";",
        "\t",
        "\r",
        "\n",
        "\r\n",
        " ",
        "  ",
        "a",
        "xyz",
        "0123456789abcdefghij",
        "EOT",
        "BOT",
        "\xC3\xA9",
        "\xC2\xA0",
        "\xE3\x80\x80",
        "\xF0\x9F\x98\x80",
        "\xE4\xB8\xAD",
        "\xFF",
        "\xC3",
        "\xE2\x82",
        "\x80\x80",
    };
    std::mt19937 random(20261225);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int count = int(random() % 400);
        for (int k = 0; k < count; ++k) bytes += tokens[random() % std::size(tokens)];
        std::vector<qsizetype> everyByte, someCuts;
        for (qsizetype k = 1; k < bytes.size(); ++k) everyByte.push_back(k);
        for (qsizetype k = 0; k < 4 && !bytes.isEmpty(); ++k)
            someCuts.push_back(random() % bytes.size());
        std::sort(someCuts.begin(), someCuts.end());
        SCOPED_TRACE(bytes.toHex().toStdString());
        for (const ByteForm form : {ByteForm::Utf8, ByteForm::Windows1252}) {
            const LineShapes plain = plainShapes(bytes, form);
            expectSame(scannedShapes(bytes, form, {}), plain);
            expectSame(scannedShapes(bytes, form, everyByte), plain);
            expectSame(scannedShapes(bytes, form, someCuts), plain);
        }
        // UTF-16 with an unpaired surrogate, as the reader's bytes hold it.
        const QString text = QString::fromUtf8(bytes) + QChar(0xD800) + QStringLiteral(",x\n");
        const QByteArray units = asUtf16Form(text);
        expectSame(scannedShapes(units, ByteForm::Utf16, someCuts),
                   plainShapes(units, ByteForm::Utf16));
        if (::testing::Test::HasFailure()) return;
    }
}

// Only the first hundred empty lines are listed, all of them counted; none after "EOT".
TEST(LineShapeScanner, ListsTheFirstEmptyLinesAndCountsAll) {
    QString text = QStringLiteral("BOT,a,b,c\n");
    for (int k = 0; k < 150; ++k) text += QStringLiteral(" \r\n\r");
    text += QStringLiteral("EOT,,,\n\n\n");
    const LineShapes s = scannedShapes(text.toUtf8(), ByteForm::Utf8, {});
    EXPECT_EQ(s.emptyLineCount, 300);
    ASSERT_EQ(s.emptyLines.size(), 100u);
    EXPECT_EQ(s.emptyLines.front(), 2);
    EXPECT_EQ(s.emptyLines.back(), 101);
    expectSame(s, plainShapes(text.toUtf8(), ByteForm::Utf8));
}

}  // namespace

}  // namespace velmora
