// SPDX-License-Identifier: GPL-3.0-or-later
#include "combining/packedtextlist.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace velmora {

namespace {

// Texts of every kind a test file gives: empty, plain, wide, beyond the basic plane, starting
// with U+FEFF, a lone surrogate (from a broken UTF-16 file), at the lengths where the length tag
// grows a byte, and longer than a block of the list.
QStringList kinds() {
    QStringList texts{QString(),
                      QStringLiteral("a"),
                      QStringLiteral("He said \"hi\""),
                      QString::fromUtf8("Жёлтый 😀 ß"),
                      QString(QChar(0xfeff)) + QStringLiteral("t"),
                      QString(QChar(0xd800)) + QStringLiteral("x"),
                      QStringLiteral("x") + QChar(0xdc00)};
    for (const qsizetype n : {21, 22, 63, 64, 2730, 2731}) texts << QString(n, QChar(u'q'));
    texts << QString(700 * 1024, QChar(0x416));  // 1.4 MB of UTF-8
    return texts;
}

TEST(PackedTextList, GivesBackEveryTextAsItWasSet) {
    const QStringList texts = kinds();
    PackedTextList list;
    // Many rounds, so that the texts run across many blocks.
    for (int round = 0; round < 5; ++round) {
        for (const QString& t : texts) list.setItem(list.count(), t);
    }
    ASSERT_EQ(list.count(), 5 * texts.size());
    for (qsizetype i = 0; i < list.count(); ++i) {
        const QString& want = texts[i % texts.size()];
        EXPECT_EQ(list.item(i), want) << i;
        const PackedTextList::Stored s = list.stored(i);
        if (want.isValidUtf16()) {
            EXPECT_FALSE(s.utf16);
            EXPECT_EQ(QByteArray(s.data, s.bytes), want.toUtf8()) << i;
        } else {
            EXPECT_TRUE(s.utf16);
        }
    }
    EXPECT_EQ(list.item(-1), QString());
    EXPECT_EQ(list.item(list.count()), QString());
}

TEST(PackedTextList, SettingPastTheEndPadsAndSettingAnItemReplacesIt) {
    PackedTextList list;
    list.setItem(-1, QStringLiteral("never"));
    EXPECT_EQ(list.count(), 0);
    list.setItem(3, QStringLiteral("four"));
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(0), QString());
    EXPECT_EQ(list.item(3), QStringLiteral("four"));
    list.setItem(3, QStringLiteral("longer than before"));
    list.setItem(0, QStringLiteral("one"));
    list.setItem(0, QString());
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(0), QString());
    EXPECT_EQ(list.item(3), QStringLiteral("longer than before"));

    // A combination fills such lists with hundreds of thousands of items; once emptied, their
    // storage must not stay with the program.
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.capacity(), 0);
    EXPECT_EQ(list.item(3), QString());
}

// Rows taken by a list that starts empty share the texts; rows taken by a list holding texts
// of its own are copied. Either way each list keeps its items when the other changes.
TEST(PackedTextList, AppendedRowsStayWhenTheirSourceChanges) {
    const QStringList texts = kinds();
    PackedTextList source, empty, own;
    for (const QString& t : texts) source.setItem(source.count(), t);
    own.setItem(0, QStringLiteral("own"));
    empty.appendRows(source, 1, source.count());  // one row past the end
    own.appendRows(source, 0, 3);
    for (qsizetype i = 0; i < source.count(); ++i) source.setItem(i, QStringLiteral("changed"));
    source.clear();

    ASSERT_EQ(empty.count(), texts.size());
    for (qsizetype i = 0; i + 1 < texts.size(); ++i) EXPECT_EQ(empty.item(i), texts[i + 1]) << i;
    EXPECT_EQ(empty.item(texts.size() - 1), QString());
    ASSERT_EQ(own.count(), 4);
    EXPECT_EQ(own.item(0), QStringLiteral("own"));
    for (qsizetype i = 0; i < 3; ++i) EXPECT_EQ(own.item(i + 1), texts[i]) << i;
}

// Windows of rows before, across and past the source's rows, taken into a list that shares the
// source's texts (it starts empty, so each window after the first is shared as well) and into
// one with texts of its own: every row is the source's row, or empty outside it.
TEST(PackedTextList, TakenRowsKeepTheirTextsAndTheListGoesOnAfterThem) {
    const QStringList texts = kinds();
    // Into an empty list, a list of its own, and one whose blocks another list shares; from a
    // list of its own and from one sharing its blocks with another.
    struct Case {
        const char* name;
        bool intoFilled, intoShared, fromShared;
    };
    for (const Case& c :
         {Case{"empty", false, false, false}, Case{"own", true, false, false},
          Case{"into shared", true, true, false}, Case{"from shared", true, false, true}}) {
        SCOPED_TRACE(c.name);
        PackedTextList list, sharer, source, sourceSharer;
        QStringList want;
        if (c.intoFilled) {
            for (int k = 0; k < 3; ++k) {
                list.setItem(list.count(), texts[k + 1]);
                want << texts[k + 1];
            }
        }
        if (c.intoShared) sharer.appendRows(list, 0, list.count());
        for (int round = 0; round < 3; ++round) {
            for (const QString& t : texts) source.setItem(source.count(), t);
        }
        if (c.fromShared) sourceSharer.appendRows(source, 0, source.count());
        // Two rows past the source's end come as empty texts.
        const qsizetype taken = source.count() + 2;
        list.takeRows(std::move(source), taken);
        for (int round = 0; round < 3; ++round) want << texts;
        want << QString() << QString();
        EXPECT_EQ(source.count(), 0);
        // The emptied source takes texts afresh, none of them read as the empty text.
        for (const QString& t : texts) source.setItem(source.count(), t);
        for (qsizetype i = 0; i < texts.size(); ++i) EXPECT_EQ(source.item(i), texts[i]) << i;
        // Texts set after the taken ones go into room of their own.
        for (const QString& t : texts) {
            list.setItem(list.count(), t);
            want << t;
        }
        ASSERT_EQ(list.count(), want.size());
        for (qsizetype i = 0; i < want.size(); ++i) EXPECT_EQ(list.item(i), want[i]) << i;
        if (c.intoShared) {
            for (qsizetype i = 0; i < 3; ++i) EXPECT_EQ(sharer.item(i), texts[i + 1]);
        }
        if (c.fromShared) {
            EXPECT_EQ(sourceSharer.item(4), texts[4]);
        }
    }
}

// Lists begun on a worker thread under a region scope, many more than a region holds the first
// blocks of, and taken into one list once the thread has ended: every text reads back, also
// after some of the lists are dropped and more texts are set.
TEST(PackedTextList, ListsCutFromAThreadsRegionsOutliveTheThread) {
    const QStringList texts = kinds();
    std::vector<PackedTextList> lists(100);
    std::thread worker([&] {
        const PackedTextList::RegionScope regions;
        for (size_t l = 0; l < lists.size(); ++l) {
            // The texts of every kind in turn, one of them the long one now and then.
            for (qsizetype k = 0; k < 5; ++k) {
                const QString& t = texts[(qsizetype(l) + k) % texts.size()];
                lists[l].setItem(k, t);
            }
        }
    });
    worker.join();
    PackedTextList all;
    QStringList want;
    for (size_t l = 0; l < lists.size(); ++l) {
        if (l % 3 == 0) {
            lists[l].clear();
            continue;
        }
        for (qsizetype k = 0; k < 5; ++k) want << texts[(qsizetype(l) + k) % texts.size()];
        all.takeRows(std::move(lists[l]), 5);
    }
    lists.clear();
    all.setItem(all.count(), texts[3]);
    want << texts[3];
    ASSERT_EQ(all.count(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i) EXPECT_EQ(all.item(i), want[i]) << i;
}

TEST(PackedTextList, AppendedWindowsMatchTheSourceRowForRow) {
    PackedTextList source;
    for (const char* t : {"zero", "one", "", "three", "Жёлтый"})
        source.setItem(source.count(), QString::fromUtf8(t));
    const struct {
        qsizetype first, n;
    } windows[] = {{0, 5}, {7, 2}, {1, 5}, {-2, 4}, {-3, 10}, {4, 3}, {-5, 2}, {2, 0}, {3, -1}};
    for (const bool ownTexts : {false, true}) {
        PackedTextList list;
        QStringList want;
        if (ownTexts) {
            list.setItem(0, QStringLiteral("own"));
            want << QStringLiteral("own");
        }
        for (const auto& w : windows) {
            list.appendRows(source, w.first, w.n);
            for (qsizetype r = w.first; r < w.first + w.n; ++r) want << source.item(r);
        }
        // Handed on by a move, as a list of one file's questions is.
        const PackedTextList moved = std::move(list);
        EXPECT_EQ(list.count(), 0);
        ASSERT_EQ(moved.count(), want.size()) << ownTexts;
        for (qsizetype i = 0; i < want.size(); ++i)
            EXPECT_EQ(moved.item(i), want[i])
                << (ownTexts ? "own texts, row " : "shared, row ") << i;
    }
}

}  // namespace

}  // namespace velmora
