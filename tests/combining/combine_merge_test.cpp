// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering the listed tests and writing the combined test.
#include "combinefixture.h"

#include "support/smalldisk.h"
#include "testfile/questionloop.h"

#include "testfile/testfile.h"
#include "testfile/testrecord.h"
#include "testfile/testwriter.h"

#include <QDir>
#include <QFile>

#include <array>
#include <iterator>

namespace velmora {

namespace {

// The constructor lays out five source files in the temporary tree before a test body runs. The
// questions a file is expected to give are kept under its name in sources, and the tests build
// their expected output from there, so a file's bytes and its expected questions must be changed
// together.
class CombineMerge : public CombineFixture {
protected:
    CombineMerge() {
        putTest("ten.csv", sampleQuestions("ten", 10));
        putTest("fifteen.csv", sampleQuestions("fifteen", 15));
        putTest("three.csv", sampleQuestions("three", 3));
        // A question with "EOT" in its fluid part ends that file's questions.
        auto eot = sampleQuestions("eot", 9);
        // Index 5 is the sixth question, so questions 0 to 4 come before the marker and count.
        eot[5].fluid = QStringLiteral("EOT");
        // The file holds all nine questions but only the first five are named as its yield. A
        // reader that went on past the marker would add four more and fail the byte comparison.
        putBytes("eot.csv", TestFileBuilder("eot").questions(eot), {eot.begin(), eot.begin() + 5});
        // A file cut off before its trailer still gives the questions before its end.
        const auto cut = sampleQuestions("cut", 4);
        // All four questions are expected, so the end of the file has to end the loop just as a
        // trailer does.
        putBytes("cut.csv", TestFileBuilder("cut").questions(cut).noEnd(), cut);
    }
};

TEST_F(CombineMerge, TenAndFifteenGiveTwentyFiveNumberedFromOneFirstFileFirst) {
    CombineTests& w = open();
    pick(w, {"ten.csv", "fifteen.csv"});
    // The list holds full paths in the order of picking, and that order decides the numbering:
    // ten.csv becomes 1 to 10, fifteen.csv 11 to 25.
    EXPECT_EQ(w.TestsAdded.items().items(),
              (QStringList{"c:\\Test\\Tests\\ten.csv", "c:\\Test\\Tests\\fifteen.csv"}));
    w.TestName.setText("Both");
    click(w.DoneButton);

    // Comparing whole files covers the header's name, the renumbering, the field texts and the
    // trailer in one check.
    EXPECT_EQ(written("Both"), combined("Both", {"ten.csv", "fifteen.csv"}));
    EXPECT_EQ(w.TotalQuestions.caption(), QStringLiteral("25"));
    EXPECT_EQ(w.QuestionTotal, 25);
    EXPECT_EQ(w.Combined, 1);
    // A finished Load gives both buttons a new caption and a new meaning. Further clicks on them
    // no longer load or remove, which later tests that combine more than once have to allow for.
    EXPECT_EQ(w.DoneButton.caption(), QStringLiteral("DONE"));
    EXPECT_EQ(w.RemoveSelected.caption(), QStringLiteral("Another?"));
    EXPECT_TRUE(warnings.isEmpty());
}

struct Selection {
    // Also the suffix of the test's name, so it has to be unique within the suite and made of
    // characters GoogleTest accepts there, such as letters and digits.
    const char* what;
    // File names clicked in this order; a name may appear twice and then makes two entries.
    std::vector<QString> picks;
    qsizetype removeIndex;  // -1: nothing removed
    // The files still listed at Load, in list order. Its length is also the expected FileCount.
    std::vector<QString> contributes;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const Selection& c, std::ostream* os) {
    *os << c.what;
}

class CombineSelections : public CombineMerge, public ::testing::WithParamInterface<Selection> {};

TEST_P(CombineSelections, EveryEntryContributesItsOwnQuestionsInListOrder) {
    const Selection& s = GetParam();
    CombineTests& w = open();
    ASSERT_TRUE(w.Dir1.setPath(QStringLiteral("c:\\Test\\Tests")));
    // An entry that was not clicked would make the expected bytes wrong, so the test stops here
    // instead of failing later with a confusing difference.
    for (const QString& f : s.picks) ASSERT_TRUE(w.File1.clickName(f));
    // The entry is selected first because the button acts on the selected one. Zero is a real
    // index, which is why "nothing removed" is -1.
    if (s.removeIndex >= 0) {
        w.TestsAdded.setListIndex(s.removeIndex);
        click(w.RemoveSelected);
    }
    // Checked before Load: the count has to follow the removal at once. Three picks with index 1
    // removed leave 2.
    EXPECT_EQ(w.FileCount, qsizetype(s.contributes.size()));
    w.TestName.setText("Mix");
    click(w.DoneButton);

    // The expected questions are the sources joined in list order and then numbered afresh from 1.
    // For a file added twice that is 3 + 3 questions, numbered 1 to 6, not 1 to 3 twice.
    std::vector<Question> all;
    for (const QString& f : s.contributes) {
        all.insert(all.end(), sources.at(f).begin(), sources.at(f).end());
    }
    EXPECT_EQ(written("Mix"), TestFileBuilder("Mix").questions(renumbered(all)).bytes());
    EXPECT_EQ(w.TotalQuestions.caption(), QString::number(all.size()));
}

// The totals to expect are 6, 25, 10, 28, 8 and 7. ShorterAfterLonger matters because the work
// lists keep rows of a longer file: three.csv after fifteen.csv must give 3 questions, not 15. The
// "EOT" case gives 5 + 3, the one without a trailer 4 + 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombineSelections,
    ::testing::Values(
        Selection{"AddedTwice", {"three.csv", "three.csv"}, -1, {"three.csv", "three.csv"}},
        Selection{"RemovedEntryGivesNothing",
                  {"ten.csv", "three.csv", "fifteen.csv"},
                  1,
                  {"ten.csv", "fifteen.csv"}},
        Selection{"RemovedFirst", {"three.csv", "ten.csv"}, 0, {"ten.csv"}},
        Selection{"ShorterAfterLonger",
                  {"fifteen.csv", "three.csv", "ten.csv"},
                  -1,
                  {"fifteen.csv", "three.csv", "ten.csv"}},
        Selection{
            "EotInAQuestionCutsThatFile", {"eot.csv", "three.csv"}, -1, {"eot.csv", "three.csv"}},
        Selection{"FileWithoutTrailer", {"cut.csv", "three.csv"}, -1, {"cut.csv", "three.csv"}}),
    [](const auto& info) { return std::string(info.param.what); });

// The Data lists are filled from row 0 again for the next file and are not cleared in between. The
// blank row marks where the shorter file ended, so code that goes by the list's length would pick
// up rows of an earlier file.
TEST_F(CombineMerge, WorkListsKeepTheRowsALongerFileLeftBehind) {
    CombineTests& w = open();
    pick(w, {"fifteen.csv", "three.csv"});
    w.TestName.setText("Rows");
    click(w.DoneButton);
    // three.csv filled rows 0..2 and blanked row 3; rows 4..14 are still fifteen.csv's.
    EXPECT_EQ(w.Data3.item(2), QStringLiteral("three fluid 2"));
    EXPECT_EQ(w.Data3.item(3), QString());
    EXPECT_EQ(w.Data3.item(14), QStringLiteral("fifteen fluid 14"));
    EXPECT_EQ(w.NewData1.item(0), QStringLiteral("9"));
}

// Texts of every width and a file in Windows-1252 (read twice, as its encoding shows only near
// its end), shorter after longer, in a combination written in several pieces: the file
// written holds exactly the questions' bytes.
TEST_F(CombineMerge, WideTextsAndALargeCombinationAreWrittenExactly) {
    std::vector<Question> wide = sampleQuestions("wide", 6000);
    // Every 31st question gets a text as long as its index, from 0 up to 5983 letters, with
    // ordinary short ones between. Each added letter takes two bytes in UTF-8 and the emoji four,
    // so lengths in characters and in bytes differ.
    for (size_t i = 0; i < wide.size(); i += 31) {
        wide[i].fluid = QString::fromUtf8("Жёлтый 😀 ") + QString(qsizetype(i), QChar(0x416));
    }
    putTest("wide.csv", wide);
    std::vector<Question> latin = sampleQuestions("latin", 2000);
    // Only the very last answer has a letter outside ASCII, so everything before it reads the same
    // in either encoding.
    latin.back().answer = QString::fromUtf8("café");
    QByteArray latinBytes = TestFileBuilder("latin").questions(latin);
    // Turns the two UTF-8 bytes of the accented letter into its single Windows-1252 byte. The
    // expected questions keep the real letter, so the combined file must have it back in UTF-8.
    latinBytes.replace("caf\xc3\xa9", "caf\xe9");
    putBytes("latin.csv", latinBytes, latin);
    CombineTests& w = open();
    pick(w, {"wide.csv", "latin.csv", "three.csv"});
    w.TestName.setText("Wide");
    click(w.DoneButton);

    const QByteArray bytes = written("Wide");
    // Guards the test itself: with a smaller output it would pass without writing in several
    // pieces. The added letters alone make 580,351 characters, about 1.16 million bytes, against
    // the 1,048,576 asked for here.
    EXPECT_GT(bytes.size(), 2 * 512 * 1024);
    EXPECT_EQ(bytes, combined("Wide", {"wide.csv", "latin.csv", "three.csv"}));
    // Row 7999 is the last of latin.csv: 6000 rows of wide.csv come first, then its own 2000,
    // counted from 0.
    EXPECT_EQ(w.NewData4.item(7999), QString::fromUtf8("café"));
    EXPECT_TRUE(warnings.isEmpty());
}

struct NameCase {
    const char* what;
    const char* typed;
    const char* cleaned;
};
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.what;
}

class CombineNames : public CombineMerge, public ::testing::WithParamInterface<NameCase> {};

// One cleaned name has to turn up in three places: the box, the file's name and the header inside
// the file. The last two are checked together, as written() looks the file up by that name and
// combined() puts it in the expected header.
TEST_P(CombineNames, TypedNameIsCleanedIntoTheBoxTheFileAndTheHeader) {
    CombineTests& w = open();
    pick(w, {"three.csv"});
    // Typed key by key into the widget, as a user would, and not set as a whole like in the other
    // tests.
    QTest::keyClicks(w.TestName.widget(), GetParam().typed);
    click(w.DoneButton);
    const QString cleaned = QString::fromUtf8(GetParam().cleaned);
    EXPECT_EQ(w.TestName.text(), cleaned);
    EXPECT_EQ(written(cleaned), combined(cleaned, {"three.csv"}));
    // Load goes through in these cases too where the typed name has nothing but removed
    // characters, whereas a name box that was never filled stops it.
    EXPECT_EQ(w.Combined, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, CombineNames,
                         ::testing::Values(NameCase{"SpaceAndQuestionMark", "My Test?", "MyTest"},
                                           NameCase{"OnlyRemovedCharacters", "???", ""},
                                           NameCase{"LeadingDots", ".NET basics", "NETbasics"},
                                           NameCase{"OnlyDots", "...", ""}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(CombineMerge, ANameAndNoEntriesWriteHeaderAndTrailerOnly) {
    CombineTests& w = open();
    w.TestName.setText("Empty");
    click(w.DoneButton);
    EXPECT_EQ(written("Empty"), TestFileBuilder("Empty").bytes());
    // With no entries the total stays blank and does not become "0", though the Load still counts
    // as done.
    EXPECT_EQ(w.TotalQuestions.caption(), QString());
    EXPECT_EQ(w.DoneButton.caption(), QStringLiteral("DONE"));
}

TEST_F(CombineMerge, LoadWithoutANameDoesNothing) {
    CombineTests& w = open();
    pick(w, {"three.csv"});
    click(w.DoneButton);
    expectCollecting(w, {"c:\\Test\\Tests\\three.csv"});
    // Without a name there is no path to check, so the folder as a whole must have stayed empty.
    EXPECT_TRUE(QDir(tree.real(NewTestFolder)).isEmpty());
}

TEST_F(CombineMerge, AFileThatIsNoTestIsNotAdded) {
    // A complete test file except for the case of its first word, so the header check must tell
    // upper from lower case.
    tree.put("c:\\Test\\Tests\\lower.csv", TestFileBuilder("x").firstField("bot"));
    tree.put("c:\\Test\\Tests\\notes.csv", "shopping,list\r\n");
    tree.put("c:\\Test\\Tests\\empty.csv", "");
    CombineTests& w = open();
    pick(w, {"lower.csv", "notes.csv", "empty.csv"});
    // A file refused while picking is passed over silently. A warning comes only when a file that
    // was already listed turns out to be broken at Load.
    EXPECT_EQ(w.FileCount, 0);
    EXPECT_EQ(w.TestsAdded.count(), 0);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(CombineMerge, ADoubleQuoteInAHandMadeFieldIsWrittenAsAnApostrophe) {
    // Fields without quotes, as a hand-made file may have them.
    TestFileBuilder hand("Hand");
    hand.raw("1,He said \"hi\",fluid,ans\r\n");
    // Adds questions 2 to 6, which makes six in all, rows 0 to 5.
    for (int i = 2; i <= 6; ++i)
        hand.raw(QByteArray::number(i) + ",s,f" + QByteArray::number(i) + ",a\r\n");
    tree.put("c:\\Test\\Tests\\hand.csv", hand);
    CombineTests& w = open();
    pick(w, {"hand.csv"});
    ASSERT_EQ(w.FileCount, 1);
    w.TestName.setText("Quoted");
    click(w.DoneButton);
    // The gathered lists still have the double quotes. They become apostrophes only on the way
    // into the file, so this check and the one on the file read back differ on purpose.
    ASSERT_EQ(w.NewData2.item(0), QStringLiteral("He said \"hi\""));

    auto file = openTestFile(tree.drives(), newTestPath("Quoted"));
    ASSERT_TRUE(file.has_value());
    // Takes the header off the reader first; the question loop then starts with the record after
    // it.
    TestRecord last = file->reader.ReadRecord();
    StringList n, s, f, a;
    runQuestionLoop(file->reader, last, {&n, &s, &f, &a});
    EXPECT_EQ(s.item(0), QStringLiteral("He said 'hi'"));
    EXPECT_EQ(f.item(0), QStringLiteral("fluid"));
    EXPECT_EQ(a.item(0), QStringLiteral("ans"));
    EXPECT_EQ(s.item(5), QStringLiteral("s"));
}

struct BrokenEntry {
    const char* what;
    // Runs after the entry was listed and before Load. A plain function pointer is enough, as the
    // lambdas below capture nothing.
    void (*breakIt)(const TempTree& tree, const QString& path);
};
void PrintTo(const BrokenEntry& c, std::ostream* os) {
    *os << c.what;
}

class CombineBrokenEntry : public CombineMerge,
                           public ::testing::WithParamInterface<BrokenEntry> {};

TEST_P(CombineBrokenEntry, WritesNothingNamesTheFileAndKeepsCollecting) {
    CombineTests& w = open();
    pick(w, {"ten.csv", "fifteen.csv", "three.csv"});
    const QString broken = QStringLiteral("c:\\Test\\Tests\\fifteen.csv");
    // All three files passed the check when they were picked, so Load has to notice by itself that
    // this one has changed since.
    GetParam().breakIt(tree, broken);
    w.TestName.setText("Broken");
    click(w.DoneButton);

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(prompt.over.value(0), &w.form());
    EXPECT_TRUE(warnings[0].contains(broken)) << warnings[0].toStdString();
    // ten.csv comes before the broken entry and is good, yet not even its part may be left as a
    // file.
    EXPECT_FALSE(tree.exists(newTestPath("Broken")));
    const QStringList entries{"c:\\Test\\Tests\\ten.csv", broken, "c:\\Test\\Tests\\three.csv"};
    expectCollecting(w, entries);

    // Removing the entry lets the rest combine, each question once.
    w.TestsAdded.setText(broken);
    click(w.RemoveSelected);
    click(w.DoneButton);
    EXPECT_EQ(written("Broken"), combined("Broken", {"ten.csv", "three.csv"}));
    // 10 + 3. If the failed Load had left its first ten questions gathered, this would be 23.
    EXPECT_EQ(w.TotalQuestions.caption(), QStringLiteral("13"));
}

// The two ways an entry can break: the file can't be opened any more, or it opens but its first
// record is no test header.
INSTANTIATE_TEST_SUITE_P(Cases, CombineBrokenEntry,
                         ::testing::Values(BrokenEntry{"Deleted",
                                                       [](const TempTree& t, const QString& p) {
                                                           QFile::remove(t.real(p));
                                                       }},
                                           BrokenEntry{"NoLongerATest",
                                                       [](const TempTree& t, const QString& p) {
                                                           t.put(p, "\"Bot\",\"x\",,\r\n");
                                                       }}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(CombineMerge, AnUnwritableFolderKeepsTheEntriesUntilItCanBeWritten) {
    CombineTests& w = open();
    pick(w, {"ten.csv", "three.csv"});
    // A file where the new-tests folder should be.
    ASSERT_TRUE(QDir(tree.real(NewTestFolder)).removeRecursively());
    tree.put(NewTestFolder, "in the way");
    w.TestName.setText("Blocked");
    QString totalWhileWarned = "not warned";
    // Looks at the total at the moment the message is up. After the click has returned it would be
    // too late to tell whether a total had been shown for a file that was not written.
    prompt.whenAsked = [&] { totalWhileWarned = w.TotalQuestions.caption(); };
    click(w.DoneButton);

    ASSERT_EQ(warnings.size(), 1);
    // The file as the program names it and as it is on this computer, and the true reason.
    EXPECT_TRUE(warnings[0].contains(newTestPath("Blocked"))) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(tree.real(newTestPath("Blocked"))))
        << warnings[0].toStdString();
    // The reason names the obstacle itself, not just that the write failed, so the user can see
    // what to move away.
    EXPECT_TRUE(warnings[0].contains(tree.real(NewTestFolder) + " is a file, not a folder"))
        << warnings[0].toStdString();
    EXPECT_EQ(totalWhileWarned, QString());
    expectCollecting(w, {"c:\\Test\\Tests\\ten.csv", "c:\\Test\\Tests\\three.csv"});

    QFile::remove(tree.real(NewTestFolder));
    tree.makeFolders(NewTestFolder);
    // The same click again, with nothing picked or typed anew: the entries and the name have to
    // survive the failure.
    click(w.DoneButton);
    EXPECT_EQ(written("Blocked"), combined("Blocked", {"ten.csv", "three.csv"}));
    EXPECT_EQ(w.DoneButton.caption(), QStringLiteral("DONE"));
    // Still the one warning of the first attempt; the second Load adds none.
    EXPECT_EQ(warnings.size(), 1);
}

TEST_F(CombineMerge, ANameTheFileSystemRefusesIsReportedWithItsReason) {
    CombineTests& w = open();
    pick(w, {"three.csv"});
    // 300 characters are well past the 255 bytes that common file systems allow for one name.
    const QString name(300, QLatin1Char('n'));
    w.TestName.setText(name);
    click(w.DoneButton);
    ASSERT_EQ(warnings.size(), 1);
    const QString path = tree.drives().shownPath(newTestPath(name));
    EXPECT_TRUE(warnings[0].contains(path + QStringLiteral(" could not be written: the file name "
                                                           "is too long")))
        << warnings[0].toStdString();
    expectCollecting(w, {"c:\\Test\\Tests\\three.csv"});
}

// On a full disk Load writes nothing: the message says why, the old test of that name stays
// whole, the list is kept, and neither "DONE" nor "Another?" shows. Once there is room, Load
// writes the combination.
TEST_F(CombineMerge, AFullDiskKeepsTheListAndTheOldTest) {
    // Set up before the old test is put in the folder, so that the old file lies on the small disk
    // too.
    SmallDisk disk(tree.real(NewTestFolder));
    const QByteArray old = TestFileBuilder("Full").questions(sampleQuestions("old", 1));
    // Spaces after the trailer bring the old test to exactly 4096 bytes. The single question keeps
    // it below that, so the number of spaces stays positive.
    tree.put(newTestPath("Full"), old + QByteArray(4096 - old.size(), ' '));
    const QByteArray before = written("Full");
    CombineTests& w = open();
    pick(w, {"ten.csv", "three.csv"});
    w.TestName.setText("Full");
    // The disk is full only during the click: the old test is already on it, and it is freed again
    // before the second Load.
    disk.fill();
    click(w.DoneButton);
    disk.free();

    ASSERT_EQ(warnings.size(), 1);
    // The kinds of disk refuse in different ways: tmpfs runs out of space, the other reports a
    // file that is too large.
    EXPECT_TRUE(
        warnings[0].contains(disk.kind() == std::string("tmpfs") ? "No space left" : "too large"))
        << warnings[0].toStdString();
    EXPECT_EQ(written("Full"), before);
    expectCollecting(w, {"c:\\Test\\Tests\\ten.csv", "c:\\Test\\Tests\\three.csv"});

    click(w.DoneButton);
    EXPECT_EQ(written("Full"), combined("Full", {"ten.csv", "three.csv"}));
    EXPECT_EQ(w.DoneButton.caption(), QStringLiteral("DONE"));
}

// A name whose file just fits is written on every Load, "Another?" in between; one byte more
// is refused, with the list kept.
TEST_F(CombineMerge, NamesAtTheLengthLimitAreWrittenAgainAndAgain) {
    CombineTests& w = open();
    // With ".csv" these make 255 and 256 bytes, just at and just over the usual limit for a file
    // name. A longer temporary name beside the target would already fail at 251.
    for (const int length : {251, 252}) {
        for (int time = 0; time < 2; ++time) {
            // The warnings pile up over the whole test, so each round has to start from none for
            // the counts below to hold.
            warnings.clear();
            pick(w, {"three.csv"});
            w.TestName.setText(QString(length, 'n'));
            click(w.DoneButton);
            if (length == 252) {
                ASSERT_EQ(warnings.size(), 1);
                EXPECT_TRUE(warnings[0].contains("too long"));
                expectCollecting(w, {"c:\\Test\\Tests\\three.csv"});
                // No second round here: the refused Load kept its entry, and picking three.csv
                // again would list it twice.
                break;
            }
            EXPECT_TRUE(warnings.isEmpty())
                << "time " << time << ": " << warnings.value(0).toStdString();
            EXPECT_EQ(written(QString(length, 'n')), combined(QString(length, 'n'), {"three.csv"}));
            // Starts a new combination with an empty list, so the next round picks three.csv
            // afresh and writes over the file of this one.
            click(w.RemoveSelected);  // "Another?"
        }
    }
}

// What reading the files one after another into four lists through the question loop leaves
// in them, up to the first file that is no test.
std::array<StringList, RecordFieldCount> readOneAfterAnother(const DriveMap& drives,
                                                             const QStringList& paths) {
    // One set of lists for all files, not cleared between them, so rows of a longer file stay
    // below those of a shorter one. Reading fifteen.csv and then three.csv leaves rows 0 to 2 from
    // the second, a blank row 3 and rows 4 to 14 from the first.
    std::array<StringList, RecordFieldCount> rows;
    for (const QString& path : paths) {
        auto file = openTestFile(drives, path);
        // Stops at a broken file without touching the rows, so the result also serves as the
        // expected state after a Load that failed there.
        if (!file) break;
        TestRecord last = file->reader.ReadRecord();
        if (!isTestHeader(last)) break;
        runQuestionLoop(file->reader, last, {&rows[0], &rows[1], &rows[2], &rows[3]});
    }
    return rows;
}

void expectWorkRows(const CombineTests& w, const std::array<StringList, RecordFieldCount>& want) {
    // In the order of a record's fields, to match the order in which readOneAfterAnother hands its
    // lists to the loop.
    const std::array<const PackedTextList*, RecordFieldCount> work{&w.Data1, &w.Data2, &w.Data3,
                                                                   &w.Data4};
    for (size_t k = 0; k < work.size(); ++k) {
        // Ends this helper on a difference in length, so the loop below doesn't ask for rows that
        // aren't there. The calling test itself goes on.
        ASSERT_EQ(work[k]->count(), want[k].count()) << "field " << k;
        for (qsizetype i = 0; i < want[k].count(); ++i)
            EXPECT_EQ(work[k]->item(i), want[k].item(i)) << "field " << k << ", row " << i;
    }
}

// More entries than are read ahead of the one being gathered: the questions come in list
// order, and the work lists end as reading the files one after another into them leaves them.
TEST_F(CombineMerge, ManyEntriesComeInListOrderAndLeaveTheWorkRowsOfOneAfterAnother) {
    // One round of the six gives 15 + 3 + 10 + 5 + 3 + 4 = 40 questions. The 45 entries are seven
    // rounds and three files more, 280 + 28 = 308 questions, with long and short files taking
    // turns.
    const QString cycle[] = {"fifteen.csv", "three.csv", "ten.csv",
                             "eot.csv",     "three.csv", "cut.csv"};
    CombineTests& w = open();
    ASSERT_TRUE(w.Dir1.setPath(QStringLiteral("c:\\Test\\Tests")));
    std::vector<Question> all;
    for (int i = 0; i < 45; ++i) {
        const QString& f = cycle[i % std::size(cycle)];
        ASSERT_TRUE(w.File1.clickName(f));
        all.insert(all.end(), sources.at(f).begin(), sources.at(f).end());
    }
    // Taken from the window, so the reference reading goes over the same full paths in the same
    // order as Load.
    const QStringList paths = w.TestsAdded.items().items();
    w.TestName.setText("Many");
    click(w.DoneButton);

    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(written("Many"), TestFileBuilder("Many").questions(renumbered(all)).bytes());
    EXPECT_EQ(w.QuestionTotal, qsizetype(all.size()));
    expectWorkRows(w, readOneAfterAnother(tree.drives(), paths));
}

// Of two broken entries far down a long list, the first is the one named, though the files
// after it may have been read already.
TEST_F(CombineMerge, TheFirstBrokenOfManyEntriesIsNamedAndNothingIsWritten) {
    putTest("first.csv", sampleQuestions("first", 7));
    putTest("second.csv", sampleQuestions("second", 7));
    CombineTests& w = open();
    ASSERT_TRUE(w.Dir1.setPath(QStringLiteral("c:\\Test\\Tests")));
    for (int i = 0; i < 40; ++i) {
        // Entries 12 and 30 are the ones to break; the others alternate between fifteen.csv at
        // even and ten.csv at odd places.
        const char* f = i == 12   ? "first.csv"
                        : i == 30 ? "second.csv"
                        : i % 2   ? "ten.csv"
                                  : "fifteen.csv";
        ASSERT_TRUE(w.File1.clickName(QString::fromLatin1(f)));
    }
    const QStringList paths = w.TestsAdded.items().items();
    // Broken in two different ways, and only after both were listed. Opening the removed file
    // fails sooner than reading a header, but list order must still decide which one is named.
    tree.put("c:\\Test\\Tests\\first.csv", "no test at all\r\n");
    QFile::remove(tree.real("c:\\Test\\Tests\\second.csv"));
    w.TestName.setText("Broken");
    click(w.DoneButton);

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("first.csv")) << warnings[0].toStdString();
    EXPECT_FALSE(warnings[0].contains("second.csv")) << warnings[0].toStdString();
    EXPECT_FALSE(tree.exists(newTestPath("Broken")));
    expectCollecting(w, paths);
    // Only entries 0 to 11 may show in the work lists, even if later files were read ahead. The
    // last two are fifteen.csv and ten.csv, which leaves ten.csv in rows 0 to 9, a blank row 10
    // and fifteen.csv in rows 11 to 14.
    expectWorkRows(w, readOneAfterAnother(tree.drives(), paths));
}

// The new file is written while the files are read: a broken entry after many good ones
// still leaves the old test of that name as it was, and no part of the new one.
TEST_F(CombineMerge, ABrokenEntryAfterManyKeepsTheOldTestWholeAndLeavesNoPart) {
    tree.put(newTestPath("Broken"), "the old test\r\n");
    CombineTests& w = open();
    ASSERT_TRUE(w.Dir1.setPath(QStringLiteral("c:\\Test\\Tests")));
    // Sixty good entries come first, so that writing can be well under way when the broken one is
    // reached.
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(w.File1.clickName(i % 2 ? "ten.csv" : "three.csv"));
    ASSERT_TRUE(w.File1.clickName("fifteen.csv"));
    const QStringList paths = w.TestsAdded.items().items();
    tree.put("c:\\Test\\Tests\\fifteen.csv", "no test at all\r\n");
    w.TestName.setText("Broken");
    click(w.DoneButton);

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("fifteen.csv")) << warnings[0].toStdString();
    EXPECT_EQ(written("Broken"), QByteArray("the old test\r\n"));
    // Hidden files are listed as well, so a temporary file left behind under a dotted name would
    // show.
    EXPECT_EQ(QDir(tree.real(NewTestFolder)).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Broken.csv"});
    expectCollecting(w, paths);
}

// A file whose lines are too many to be prepared whole is written from its lists, numbered on
// from the files before it, between files whose lines were prepared.
TEST_F(CombineMerge, ALargeFileAmongSmallOnesIsNumberedOnInItsPlace) {
    putTest("many.csv", sampleQuestions("many", 20000));
    // The large file stands once between small ones and once at both ends. In the first round it
    // must be numbered 11 to 20010 and fifteen.csv go on from 20011; in the second its second copy
    // starts at 20004.
    for (const auto& files : std::vector<std::vector<QString>>{
             {"ten.csv", "many.csv", "fifteen.csv"}, {"many.csv", "three.csv", "many.csv"}}) {
        CombineTests& w = open();
        ASSERT_TRUE(w.Dir1.setPath(QStringLiteral("c:\\Test\\Tests")));
        std::vector<Question> all;
        for (const QString& f : files) {
            ASSERT_TRUE(w.File1.clickName(f));
            all.insert(all.end(), sources.at(f).begin(), sources.at(f).end());
        }
        // Both rounds use the same name, so the second one also has to replace the large file of
        // the first.
        w.TestName.setText("Mixed");
        click(w.DoneButton);
        EXPECT_EQ(w.QuestionTotal, qsizetype(all.size()));
        EXPECT_EQ(written("Mixed"), TestFileBuilder("Mixed").questions(renumbered(all)).bytes());
        click(w.DoneButton);  // "DONE"
    }
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(CombineMerge, OwnWrongAnswersComeAlongRenumberedWithTheirQuestions) {
    auto own = sampleQuestions("own", 6);
    // Only the first and the last question have wrong answers of their own, so the block has gaps
    // and its numbers can't simply be counted up.
    own[0].wrong = {QStringLiteral("w0"), QStringLiteral("x0"), QString()};
    own[5].wrong = {QStringLiteral("w5"), QString(), QString()};
    putBytes("own.csv", testFileBytes(QStringLiteral("own"), own), own);
    // A block with a flaw is left behind, as the loader leaves it out.
    auto flawed = sampleQuestions("flawed", 6);
    QByteArray flawedBytes = testFileBytes(QStringLiteral("flawed"), flawed);
    // The block speaks of question 7 while the file has six. The expected questions therefore have
    // no wrong answers, and the six themselves still come along.
    flawedBytes +=
        "\"BOW\",\"Wrong answer 1\",\"Wrong answer 2\",\"Wrong answer 3\"\r\n"
        "\"7\",\"late\",\"\",\"\"\r\n\"EOW\",,,\r\n";
    putBytes("flawed.csv", flawedBytes, flawed);
    CombineTests& w = open();
    pick(w, {"own.csv", "ten.csv", "flawed.csv", "own.csv"});
    w.TestName.setText("Own");
    click(w.DoneButton);

    std::vector<Question> all;
    for (const char* f : {"own.csv", "ten.csv", "flawed.csv", "own.csv"}) {
        const auto& q = sources.at(QLatin1String(f));
        all.insert(all.end(), q.begin(), q.end());
    }
    const QByteArray bytes = written("Own");
    // Built with testFileBytes like the sources, so the expected file has the block of wrong
    // answers after the questions.
    EXPECT_EQ(bytes, testFileBytes(QStringLiteral("Own"), renumbered(all)));
    // Question 1 and 6 of the first copy, 23 and 28 of the second (after 6 + 10 + 6).
    EXPECT_TRUE(
        bytes.endsWith("\"EOT\",,,\r\n"
                       "\"BOW\",\"Wrong answer 1\",\"Wrong answer 2\",\"Wrong answer 3\"\r\n"
                       "\"1\",\"w0\",\"x0\",\"\"\r\n\"6\",\"w5\",\"\",\"\"\r\n"
                       "\"23\",\"w0\",\"x0\",\"\"\r\n\"28\",\"w5\",\"\",\"\"\r\n"
                       "\"EOW\",,,\r\n"))
        << bytes.toStdString();
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(CombineMerge, FortyThousandQuestionsAreWrittenWhole) {
    auto many = sampleQuestions("many", 20000);
    putTest("many.csv", std::move(many));
    CombineTests& w = open();
    // The same file twice: its second copy must be numbered 20001 to 40000.
    pick(w, {"many.csv", "many.csv"});
    w.TestName.setText("Large");
    click(w.DoneButton);
    EXPECT_EQ(w.TotalQuestions.caption(), QStringLiteral("40000"));
    EXPECT_EQ(written("Large"), combined("Large", {"many.csv", "many.csv"}));
}

}  // namespace

}  // namespace velmora
