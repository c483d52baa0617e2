// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/nativenames.h"
#include "support/printers.h"
#include "support/temptree.h"
#include "testfile/testfile.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

// Checks that file names which are not valid UTF-8 survive the way into a QString and back. The
// table compares the bytes, the shown text and the undecoded flag for one name at a time; the last
// test follows such a name from a folder listing to reading the file.
struct NameCase {
    const char* what;
    QByteArray bytes;
    QString shown;
};

TEST(NativeNames, EveryNameGoesBackToItsBytesAndShowsWhatCanBeDecoded) {
    const QChar r = QChar::ReplacementCharacter;
    // Each byte that cannot be decoded shows as one replacement character, so f4 90 80 80 gives
    // four. Some literals are split after an escape such as \xe7 because the a that follows would
    // be read as another hex digit.
    const NameCase cases[] = {
        {"plain", "a.csv", "a.csv"},
        {"valid UTF-8",
         "Fran\xc3\xa7"
         "ais.csv",
         QString::fromUtf8("Fran\xc3\xa7"
                           "ais.csv")},
        {"four-byte character", "\xf0\x9f\x98\x80.csv", QString::fromUtf8("\xf0\x9f\x98\x80.csv")},
        {"Latin-1 byte",
         "Fran\xe7"
         "ais.csv",
         QStringLiteral("Fran") + r + "ais.csv"},
        {"cut-short sequence", "a\xe2\x82", QStringLiteral("a") + r + r},
        {"overlong form", "\xc0\xaf", QString(2, r)},
        {"encoded surrogate", "\xed\xa0\x80x", QString(3, r) + "x"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", QString(4, r)},
        {"bytes mixed with a valid character", "\xff\xc3\xa9\xfe",
         r + QString::fromUtf8("\xc3\xa9") + r},
    };
    for (const NameCase& c : cases) {
        const QString name = decodeNativeName(c.bytes);
        EXPECT_EQ(encodeNativeName(name), c.bytes) << c.what;
        EXPECT_EQ(shownName(name), c.shown) << c.what;
        EXPECT_EQ(hasUndecodedBytes(name), c.shown.contains(r)) << c.what;
    }
}

TEST(NativeNames, AFileNamedInAnotherEncodingIsListedAndRead) {
    TempTree tree;
    tree.makeFolders("c:\\T");
    tree.putRawName("c:\\T",
                    "Fran\xe7"
                    "ais.csv",
                    "bytes");
    const QStringList names = folderEntries(tree.real("c:\\T"), EntryKind::Files);
    ASSERT_EQ(names.size(), 1);
    // Reading works only if the listed name turns back into the byte e7 when the path is encoded.
    EXPECT_EQ(readWholeFile(tree.real("c:\\T") + '/' + names[0]), QByteArray("bytes"));
}

}  // namespace

}  // namespace velmora
