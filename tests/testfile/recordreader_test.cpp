// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/recordreader.h"
#include "testfile/testfile.h"
#include "testfile/textdecoder.h"

#include <QBuffer>

#include "support/printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace velmora {

namespace {

// A record as it should be read, its texts given in UTF-8.
struct Expected {
    std::array<const char*, RecordFieldCount> fields;
    // False where the text ends before the record's fourth field has begun.
    bool complete = true;
};

// A text and all its records in order; after the last of them the reader must be at its end.
struct ReaderCase {
    const char* name;
    const char* text;
    std::vector<Expected> records;
};

class RecordReaderTable : public ::testing::TestWithParam<ReaderCase> {};

// Each text read whole, and streamed from its UTF-8 bytes in pieces small enough to cut
// every line end, doubled quote and character sequence somewhere.
TEST_P(RecordReaderTable, ReadsRecords) {
    const ReaderCase& c = GetParam();
    // Piece 0 stands for the text handed over whole; the others are the number of bytes the
    // decoder takes at a time.
    for (const qsizetype piece : {qsizetype(0), qsizetype(4), qsizetype(5), qsizetype(7)}) {
        QBuffer buffer;
        buffer.setData(QByteArray(c.text));
        buffer.open(QIODevice::ReadOnly);
        TextDecoder decoder(buffer, piece);
        RecordReader reader =
            piece == 0 ? RecordReader(QString::fromUtf8(c.text)) : RecordReader(decoder);
        for (size_t r = 0; r < c.records.size(); ++r) {
            const TestRecord got = reader.ReadRecord();
            for (int i = 0; i < RecordFieldCount; ++i) {
                EXPECT_EQ(got.fields[i].toStdString(), c.records[r].fields[i])
                    << "record " << r << " field " << i << " piece " << piece;
            }
            EXPECT_EQ(got.complete, c.records[r].complete) << "record " << r;
        }
        // The end must be known as soon as the last record is read. Otherwise a closing line end
        // or trailing commas would give a loop over atEnd() one empty record too many.
        EXPECT_TRUE(reader.atEnd());
        // Reading on past the end is allowed and gives an empty, incomplete record.
        const TestRecord past = reader.ReadRecord();
        EXPECT_FALSE(past.complete);
        EXPECT_TRUE(past.fields[0].isEmpty());
    }
}

// Records are made by counting four fields, not by lines. A line end separates fields as a comma
// does, so "a,b" and "c,d" on two lines are one record. Past the fourth field, empty ones up to
// the line end are dropped; if one of them has text, they all open the next record, so
// "a,b,c,d,,x" is followed by a record of an empty text, x and the next line's e and f. A comma
// after the third field is enough to begin the fourth, and the record is complete.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordReaderTable,
    ::testing::Values(
        ReaderCase{"WrittenBySystem",
                   "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"1\",\"a, b\",\"it's\",\"\"\r\n"
                   "\"EOT\",,,\r\n",
                   {{{"BOT", "T", "Question", "Answer"}},
                    {{"1", "a, b", "it's", ""}},
                    {{"EOT", "", "", ""}}}},
        ReaderCase{"LineFeedsOnly",
                   "\"BOT\",\"T\",\"Q\",\"A\"\n\"EOT\",,,\n",
                   {{{"BOT", "T", "Q", "A"}}, {{"EOT", "", "", ""}}}},
        ReaderCase{"CarriageReturnsOnly",
                   "\"BOT\",\"T\",\"Q\",\"A\"\r\"EOT\",,,\r",
                   {{{"BOT", "T", "Q", "A"}}, {{"EOT", "", "", ""}}}},
        ReaderCase{"UnquotedFieldsLoseSurroundingBlanks",
                   " BOT ,\tname\t, 12 ,x y\r\n",
                   {{{"BOT", "name", "12", "x y"}}}},
        ReaderCase{"TextAfterClosingQuoteDropped",
                   "\"a\"junk,\"b\" ,\"c\" d\"\",e\n",
                   {{{"a", "b", "c", "e"}}}},
        ReaderCase{"DoubledQuotesStandForOne",
                   "\"Montgomery \"\"the capital\"\"\",\"\"\"\",\"\"\"x\"\"\",\"\"\n",
                   {{{"Montgomery \"the capital\"", "\"", "\"x\"", ""}}}},
        ReaderCase{"EmptyFieldsAfterTheFourthGoWithTheLineEnd",
                   "a,b,c,d,,\r\n\"e\",\"f\",\"g\",\"h\",\"\", \r\ni,j,k,l,\r\n",
                   {{{"a", "b", "c", "d"}}, {{"e", "f", "g", "h"}}, {{"i", "j", "k", "l"}}}},
        ReaderCase{"FieldsAfterTheFourthWithTextBeginTheNextRecord",
                   "a,b,c,d,,x\r\ne,f\r\n",
                   {{{"a", "b", "c", "d"}}, {{"", "x", "e", "f"}}}},
        ReaderCase{"QuotedFieldHoldsLineBreak",
                   "\"a\",\"two\r\nlines\",c,d\r\n",
                   {{{"a", "two\r\nlines", "c", "d"}}}},
        ReaderCase{"LineEndsAreSeparators",
                   "a,b\r\nc,d\r\ne,f,g,h,i\r\n",
                   {{{"a", "b", "c", "d"}}, {{"e", "f", "g", "h"}}, {{"i", "", "", ""}, false}}},
        ReaderCase{"CutShort", "\"BOT\",\"x\"", {{{"BOT", "x", "", ""}, false}}},
        ReaderCase{"TrailingCommaBeginsLastField", "a,b,c,", {{{"a", "b", "c", ""}}}},
        ReaderCase{"UnclosedQuoteRunsToEnd", "a,\"b,c\r\nd", {{{"a", "b,c\r\nd", "", ""}, false}}},
        ReaderCase{"LastRecordWithoutLineEnd", "a,b,c,d", {{{"a", "b", "c", "d"}}}},
        ReaderCase{"TextBeyondAscii",
                   "\"Z\xC3\xBCrich\",\xE2\x82\xAC,\"\xF0\x9F\x98\x80\",\"\xE6\xBC\xA2\"\r\n",
                   {{{"Z\xC3\xBCrich", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xE6\xBC\xA2"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordReader, EmptyTextGivesIncompleteEmptyRecord) {
    // The braces matter: with QString() this line would declare a function.
    RecordReader reader(QString{});
    const TestRecord r = reader.ReadRecord();
    EXPECT_FALSE(r.complete);
    // An empty file is therefore turned down as a test by the usual header check, with no case of
    // its own.
    EXPECT_FALSE(isTestHeader(r));
}

TEST(RecordReader, RecordsKnowTheLinesTheirFieldsStartOn) {
    RecordReader reader(
        QStringLiteral("\"BOT\",\"T\",\"Q\",\"A\"\r\n\"1\",\"x\r\ny\",\"z\",\r\nw\r\n"));
    reader.ReadRecord();
    const TestRecord r = reader.ReadRecord();
    EXPECT_EQ(r.lines[0], 2);
    EXPECT_EQ(r.lines[1], 2);
    EXPECT_EQ(r.lines[2], 3);
    EXPECT_EQ(r.lines[3], 3);
    EXPECT_EQ(reader.ReadRecord().lines[0], 4);
}

TEST(RecordReader, TellsHowRecordsLieOnTheLines) {
    RecordReader reader(
        QStringLiteral("\"a\" x,\"b\",\"two\nlines\",d\r\n1,2\r\n3,4,,\r\n5,6,7,8,,9\r\n"));
    const TestRecord first = reader.ReadRecord();
    // Text between a closing quote and the next comma is no part of the field, but it is kept
    // aside here.
    EXPECT_EQ(first.dropped[0], QStringLiteral("x"));
    // The index of the field with a line break inside it.
    EXPECT_EQ(first.brokenField, 2);
    // -1 means that no line ended before the record had its four fields.
    EXPECT_EQ(first.shortLineField, -1);
    const TestRecord second = reader.ReadRecord();
    // The record is 1, 2, 3, 4 from two lines; the first of them ended after the field at index 1.
    EXPECT_EQ(second.shortLineField, 1);
    EXPECT_FALSE(second.extraFields);
    const TestRecord third = reader.ReadRecord();
    // The line goes on with an empty field and a 9 after its fourth. As the 9 is text, both are
    // kept for the next record, and none counts as dropped.
    EXPECT_TRUE(third.extraFields);
    EXPECT_EQ(third.droppedEmptyFields, 0);
    EXPECT_EQ(reader.ReadRecord().fields[1], QStringLiteral("9"));
}

TEST(RecordReader, LimitedTextsKeepTheirStartAndTellEndRecords) {
    RecordReader reader(QStringLiteral("\"EOT\", EOT      ,") + QString(100, QLatin1Char('x')) +
                        QStringLiteral(",EOT  x\r\n"));
    // One more than the length of the end word. With a limit of 3 a longer text that starts with
    // EOT would be cut to the end word itself.
    reader.setTextLimit(4);
    const TestRecord r = reader.ReadRecord();
    EXPECT_EQ(r.fields[0], QStringLiteral("EOT"));
    // The blanks after an unquoted text do not count, even where they run past the limit, so this
    // is still an end word.
    EXPECT_EQ(r.fields[1], QStringLiteral("EOT"));
    EXPECT_EQ(r.fields[2], QStringLiteral("xxxx"));
    // Here text follows the blanks, so they belong to the field. The cut leaves one of them, and
    // that keeps the field from passing for an end word.
    EXPECT_EQ(r.fields[3], QStringLiteral("EOT "));
    EXPECT_FALSE(r.fields[3] == QLatin1String("EOT"));
}

// A field of gigabytes made the reader hold all of it, two bytes a byte, until memory ran out.
TEST(RecordReader, NoTextKeepsMoreThanTheMaximumLength) {
    // Three over the maximum, so a text that is not cut shows in its length.
    const QByteArray tooLong(MaximumTextLength + 3, '\0');
    const QByteArray files[] = {
        tooLong + ",b,c,d\r\n",               // unquoted, as the first field of a file
        "a,\"" + tooLong + "\",c,d\r\n",      // quoted
        "a,b,c,d," + tooLong + ",f,g,h\r\n",  // read ahead past a line's fourth field
    };
    for (const QByteArray& bytes : files) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        // The opened file takes over the buffer and is read in pieces from there.
        OpenTestFile streamed(std::move(buffer));
        qsizetype longest = 0;
        streamed.readRecords([&](RecordReader& reader) {
            // Set back inside the callback, so that if the records are read through a second time
            // only that reading is measured.
            longest = 0;
            while (!reader.atEnd()) {
                for (const QString& f : reader.ReadRecord().fields) {
                    longest = std::max(longest, f.size());
                }
            }
        });
        // Equal, not just no greater: a text too long is cut to the maximum and not dropped.
        EXPECT_EQ(longest, MaximumTextLength);
    }
}

TEST(RecordReader, LimitCoversAFieldReadAheadPastTheFourth) {
    // The fifth field of the first line is read ahead to see whether it is empty; it opens
    // the next record, which is read under the limit.
    RecordReader reader(QStringLiteral("1,2,3,4,") + QString(100, QLatin1Char('y')) +
                        QStringLiteral(",b,c\r\n"));
    // By now the fifth field has been read in full, 100 characters, with no limit set.
    EXPECT_TRUE(reader.ReadRecord().extraFields);
    reader.setTextLimit(8);
    const TestRecord next = reader.ReadRecord();
    // The limit holds for the waiting text too, although it was set after that text was read.
    EXPECT_EQ(next.fields[0], QString(8, QLatin1Char('y')));
    // Cutting the waiting text does not disturb the fields that follow it on the line.
    EXPECT_EQ(next.fields[1], QStringLiteral("b"));
}

TEST(RecordReader, FirstFieldIsReadOnlyAsFarAsNeeded) {
    // The look ahead follows the same rules as a full reading: blanks around an unquoted text and
    // text after a closing quote do not count.
    EXPECT_TRUE(RecordReader(QStringLiteral(" BOT \t,x")).nextFieldIs(QLatin1StringView("BOT")));
    EXPECT_TRUE(RecordReader(QStringLiteral("\"BOT\"junk")).nextFieldIs(QLatin1StringView("BOT")));
    // The doubled quote stands for one that belongs to the field, so the field is BOT" and not
    // BOT.
    EXPECT_FALSE(RecordReader(QStringLiteral("\"BOT\"\"\"")).nextFieldIs(QLatin1StringView("BOT")));
    EXPECT_FALSE(RecordReader(QStringLiteral("BOTS")).nextFieldIs(QLatin1StringView("BOT")));
    EXPECT_FALSE(RecordReader(QStringLiteral("bot")).nextFieldIs(QLatin1StringView("BOT")));
}

TEST(RecordRules, AcceptAndEndRulesCompareExactly) {
    // Makes a record directly, without a reader, so that the rules are tried on texts as they
    // stand.
    auto rec = [](const char* a, const char* b, const char* c, const char* d) {
        TestRecord r;
        r.fields = {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c),
                    QString::fromUtf8(d)};
        return r;
    };
    EXPECT_TRUE(isTestHeader(rec("BOT", "x", "Question", "Answer")));
    EXPECT_FALSE(isTestHeader(rec("bot", "x", "", "")));
    EXPECT_FALSE(isTestHeader(rec("Bot", "x", "", "")));
    // The rule does not trim. The reader takes blanks off unquoted fields, so a blank still there
    // came from inside quotes and is part of the text.
    EXPECT_FALSE(isTestHeader(rec(" BOT", "x", "", "")));
    // The end word counts in any of the four fields, a question's answer included. A new record
    // each time keeps it in one field only.
    for (int field = 0; field < RecordFieldCount; ++field) {
        TestRecord r = rec("1", "a", "b", "c");
        r.fields[field] = QStringLiteral("EOT");
        EXPECT_TRUE(isEndRecord(r)) << field;
        EXPECT_EQ(endFieldIndex(r), field);
        r.fields[field] = QStringLiteral("eot");
        EXPECT_FALSE(isEndRecord(r)) << field;
        r.fields[field] = QStringLiteral("Eot");
        EXPECT_FALSE(isEndRecord(r)) << field;
    }
}

}  // namespace

}  // namespace velmora
