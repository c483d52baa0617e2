// SPDX-License-Identifier: GPL-3.0-or-later
#include "combining/numberedlines.h"

#include "files/datafolders.h"
#include "support/temptree.h"
#include "testfile/testwriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {

namespace {

// The whole test file from the lists: the header, the lines' pieces, then the trailer, each as
// a piece of its own, as the combine writes them.
ChunkSource testFileChunks(const QString& cleanedName, const NumberedQuestions& questions) {
    struct State {
        QByteArray header;
        ChunkSource lines;
        int part = 0;  // 0 the header, 1 the lines and then the trailer, 2 the end
    };
    auto state = std::make_shared<State>();
    state->header = testHeaderLine(cleanedName);
    state->lines = numberedLineChunks(questions);
    return [state]() -> QByteArrayView {
        State& s = *state;
        switch (s.part) {
            case 0:
                s.part = 1;
                return s.header;
            case 1:
                if (const QByteArrayView piece = s.lines(); !piece.isEmpty()) return piece;
                s.part = 2;
                return testTrailerLine();
            default:
                return {};
        }
    };
}

QByteArray numberedFileBytes(const QString& cleanedName, const NumberedQuestions& questions) {
    const ChunkSource chunks = testFileChunks(cleanedName, questions);
    QByteArray bytes;
    for (QByteArrayView piece = chunks(); !piece.isEmpty(); piece = chunks()) bytes += piece;
    return bytes;
}

class NumberedLines : public ::testing::Test {
protected:
    void SetUp() override { CreateDataFolders(tree.drives()); }
    TempTree tree;
};

}  // namespace

// A double quote at every place of fields of every length up to a few words, and two of
// them, becomes an apostrophe there, whether the field is written from a text or from a list.
TEST_F(NumberedLines, EveryDoubleQuoteOfAFieldBecomesAnApostrophe) {
    for (int length = 1; length <= 40; ++length) {
        for (int at = 0; at < length; ++at) {
            QString field(length, QChar(u'a' + at % 26));
            field[at] = u'"';
            if (length > 20) field[length - 1 - at / 2] = u'"';
            QString want = field;
            want.replace(u'"', u'\'');
            const QByteArray line = "\"1\",\"" + want.toUtf8() + "\",\"b\",\"c\"\r\n";
            const QByteArray bytes = testFileBytes(QStringLiteral("Q"), {{"1", field, "b", "c"}});
            EXPECT_TRUE(bytes.contains(line)) << length << " " << at;
            PackedTextList stationary, fluid, answer;
            stationary.setItem(0, field);
            fluid.setItem(0, u"b");
            answer.setItem(0, u"c");
            EXPECT_EQ(numberedLines(NumberedQuestions{stationary, fluid, answer, 1}, 1 << 20), line)
                << length << " " << at;
        }
    }
}

// The combine writes its lists renumbered from 1, a piece at a time: the same bytes as those
// questions written one by one, across the numbers' changes of length and the pieces' ends,
// with quotes, wide characters, lone surrogates and lists shorter than the count.
TEST_F(NumberedLines, NumberedListsWriteTheSameBytesAsTheirQuestions) {
    PackedTextList stationary, fluid, answer;
    std::vector<Question> qs;
    for (int i = 0; i < 1001; ++i) {
        const QString st = i % 7 == 0 ? QStringLiteral("say \"%1\"").arg(i) : QString();
        // Every hundredth text is long, so that the file takes several pieces.
        const QString fl = i % 100 == 0  ? QString(100000 + i, QChar(0x416))
                           : i % 11 == 0 ? QString(QChar(0xd800)) + QString::number(i)
                                         : QString::fromUtf8("Ж %1 😀").arg(i);
        const QString an = i < 1000 ? QString::number(i * 3) : QString();
        stationary.setItem(i, st);
        fluid.setItem(i, fl);
        if (i < 1000) answer.setItem(i, an);
        qs.push_back({QString::number(i + 1), st, fl, an});
    }
    for (const qsizetype count : {0, 1, 9, 10, 99, 100, 1001}) {
        const std::vector<Question> first(qs.begin(), qs.begin() + count);
        EXPECT_EQ(numberedFileBytes(QStringLiteral("N"),
                                    NumberedQuestions{stationary, fluid, answer, count}),
                  testFileBytes(QStringLiteral("N"), first))
            << count;
    }
    ASSERT_TRUE(replaceFile(tree.drives(), newTestPath(QStringLiteral("N")),
                            testFileChunks(QStringLiteral("N"),
                                           NumberedQuestions{stationary, fluid, answer, 1001}))
                    .ok);
    EXPECT_EQ(tree.get(newTestPath(QStringLiteral("N"))), testFileBytes(QStringLiteral("N"), qs));
}

}  // namespace velmora
