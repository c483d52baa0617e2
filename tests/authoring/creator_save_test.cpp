// SPDX-License-Identifier: GPL-3.0-or-later
// Saving with DONE, dropping with Exit and the close button, a save that fails, and the menus.
#include "creatorfixture.h"
#include "support/samples.h"
#include "support/smalldisk.h"

#include "support/testfilebuilder.h"
#include "testfile/testwriter.h"

#include <QAction>
#include <QFile>
#include <QPointer>

#include <vector>

namespace velmora {

namespace {

using Save = CreatorFixture;

TEST_F(Save, ATestTypedWithTheKeyboardAloneIsSavedByteForByte) {
    TestCreator& w = makeTest();
    // The keys are meant for whichever box has the focus, and a window holds the keyboard focus
    // only while it is active. Activation can come some time after the window is shown, so the
    // typing waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form()));
    type(w, "State Capitals");
    enter(w);
    type(w, "The Capital of :");
    enter(w);
    const std::pair<const char*, const char*> questions[] = {
        {"Alabama", "Montgomery"},   {"Alaska", "Juneau"},         {"Arizona", "Phoenix"},
        {"Arkansas", "Little Rock"}, {"California", "Sacramento"}, {"Colorado", "Denver"},
    };
    for (const auto& [fluid, answer] : questions) {
        type(w, fluid);
        enter(w);
        type(w, answer);
        enter(w);
    }
    // The caption gives the number of the question to be typed next, so six stored questions show
    // 7.
    EXPECT_EQ(w.QuestionNumber.caption(), QStringLiteral("7"));
    click(w.Done);

    EXPECT_EQ(saved("StateCapitals.csv"), StateCapitalsFile);
    // The whole folder is compared, so a temporary file left behind by the save would fail here
    // too.
    EXPECT_EQ(newTestFiles(), QStringList{"StateCapitals.csv"});
    EXPECT_FALSE(w.form().isVisible());
    EXPECT_TRUE(warnings.isEmpty());
}

// One save as the author types it and the file it must give. The three strings of a question are
// its stationary part, its fluid part and its answer, in the order that store() takes them; file
// and bytes are the expected name and the exact content, line ends included.
struct SaveCase {
    const char* label;
    const char* typedName;
    std::vector<std::array<const char*, 3>> questions;
    const char* file;
    const char* bytes;
};

// GoogleTest finds this by the type of its argument and prints the label for a failing case,
// instead of a dump of the object's bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.label;
}

class SavesAsTyped : public CreatorFixture, public ::testing::WithParamInterface<SaveCase> {};

// DONE right after the last Next: every stored question is written, the last one included.
TEST_P(SavesAsTyped, WithTheNameCleanedAndQuotesReplaced) {
    TestCreator& w = makeTest();
    w.TestName.setText(QString::fromUtf8(GetParam().typedName));
    for (const auto& [stationary, fluid, answer] : GetParam().questions) {
        store(w, QString::fromUtf8(stationary), QString::fromUtf8(fluid),
              QString::fromUtf8(answer));
    }
    click(w.Done);
    const QString file = QString::fromUtf8(GetParam().file);
    EXPECT_EQ(newTestFiles(), QStringList{file});
    EXPECT_EQ(saved(file), QByteArray(GetParam().bytes));
    EXPECT_FALSE(w.form().isVisible());
    // The author is told where the test went and, when the name was cleaned, what of it.
    const QString typed = QString::fromUtf8(GetParam().typedName);
    // The expected cleaned name is the file name less its four characters ".csv": "Unit3Verbs.csv"
    // gives "Unit3Verbs", and plain ".csv" gives the empty name.
    const QString cleaned = file.chopped(4);
    ASSERT_EQ(prompt.told.size(), 1);
    EXPECT_TRUE(prompt.told[0].contains(QStringLiteral("\"%1\"").arg(cleaned)));
    EXPECT_TRUE(prompt.told[0].contains(QStringLiteral("c:\\Test\\Tests\\NewTest\\") + file));
    // Both sides are truth values that must agree. For "Unit 3: Verbs?" the message has to quote
    // the typed name and say "without"; for "Quotes", where nothing was cleaned away, it does
    // quote the name, so "without" must be absent.
    EXPECT_EQ(prompt.told[0].contains(QStringLiteral("\"%1\"").arg(typed)) &&
                  prompt.told[0].contains(QStringLiteral("without")),
              typed != cleaned)
        << prompt.told[0].toStdString();
}

// The cleaned name has to appear twice, as the file's name and as the second field of the BOT
// line. Double quotes enclose the fields in the file, so those typed inside a text come out as
// apostrophes, while commas stay as they are. The labels become part of the test names, where
// GoogleTest requires them to be unique and takes no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavesAsTyped,
    ::testing::Values(
        SaveCase{"OneQuestionAndACleanedName",
                 "Unit 3: Verbs?",
                 {{"Past of", "go", "went"}},
                 "Unit3Verbs.csv",
                 "\"BOT\",\"Unit3Verbs\",\"Question\",\"Answer\"\r\n"
                 "\"1\",\"Past of\",\"go\",\"went\"\r\n"
                 "\"EOT\",,,\r\n"},
        SaveCase{"EmptyName",
                 "",
                 {{"a", "b", "c"}, {"d", "e", "f"}},
                 ".csv",
                 "\"BOT\",\"\",\"Question\",\"Answer\"\r\n"
                 "\"1\",\"a\",\"b\",\"c\"\r\n"
                 "\"2\",\"d\",\"e\",\"f\"\r\n"
                 "\"EOT\",,,\r\n"},
        SaveCase{"LeadingDotsAreDropped",
                 ".NET basics",
                 {{"a", "b", "c"}},
                 "NETbasics.csv",
                 "\"BOT\",\"NETbasics\",\"Question\",\"Answer\"\r\n"
                 "\"1\",\"a\",\"b\",\"c\"\r\n"
                 "\"EOT\",,,\r\n"},
        SaveCase{"OnlyDotsGiveDotCsv",
                 "...",
                 {{"a", "b", "c"}},
                 ".csv",
                 "\"BOT\",\"\",\"Question\",\"Answer\"\r\n"
                 "\"1\",\"a\",\"b\",\"c\"\r\n"
                 "\"EOT\",,,\r\n"},
        SaveCase{"DoubleQuotesBecomeApostrophes",
                 "Quotes",
                 {{"Say \"yes\" in:", "French", "oui"}, {"Say, \"no\"", "\"German\"", "\"nein\""}},
                 "Quotes.csv",
                 "\"BOT\",\"Quotes\",\"Question\",\"Answer\"\r\n"
                 "\"1\",\"Say 'yes' in:\",\"French\",\"oui\"\r\n"
                 "\"2\",\"Say, 'no'\",\"'German'\",\"'nein'\"\r\n"
                 "\"EOT\",,,\r\n"},
        SaveCase{"SameAnswerTwice",
                 "Twins",
                 {{"Capital of", "Georgia", "Atlanta"}, {"Largest city of", "Georgia", "Atlanta"}},
                 "Twins.csv",
                 "\"BOT\",\"Twins\",\"Question\",\"Answer\"\r\n"
                 "\"1\",\"Capital of\",\"Georgia\",\"Atlanta\"\r\n"
                 "\"2\",\"Largest city of\",\"Georgia\",\"Atlanta\"\r\n"
                 "\"EOT\",,,\r\n"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Save, AThousandQuestionsAreSavedAsTyped) {
    TestCreator& w = makeTest();
    w.TestName.setText("Big");
    std::vector<Question> expected;
    for (int i = 1; i <= 1000; ++i) {
        const QString n = QString::number(i);
        store(w, "Square of", n, QString::number(i * i));
        // The expected question is built next to the stored one, with its number as text, so the
        // file can be compared with what TestFileBuilder makes of the same list.
        expected.push_back({n, "Square of", n, QString::number(i * i)});
    }
    EXPECT_EQ(w.QuestionNumber.caption(), QStringLiteral("1001"));
    click(w.Done);
    EXPECT_EQ(saved("Big.csv"), TestFileBuilder("Big").questions(expected).bytes());
}

TEST_F(Save, DoneIsIgnoredWhileTheFluidOrAnswerBoxHoldsText) {
    TestCreator& w = makeTest();
    w.TestName.setText("Kept");
    store(w, "s", "f", "a");
    // The boxes are tried one at a time, the other being empty, so that text in either one alone
    // has to stop the save. Text in the stationary box does not: LeavingResets below presses DONE
    // with "s3" in it and the file is written.
    w.QuestionFluid.setText("typing");
    w.Done.setValue(true);
    w.QuestionFluid.setText(QString());
    w.Answer.setText("typing");
    w.Done.setValue(true);
    EXPECT_TRUE(newTestFiles().isEmpty());
    EXPECT_EQ(w.QuestionCount, 1);
    EXPECT_TRUE(w.form().isVisible());
}

// The two ways out that hide the window and keep it for the next test: DONE writes the file first,
// Exit writes nothing. Closing the window unloads it instead and has a test of its own.
enum class Leave { Done, Exit };
void PrintTo(Leave l, std::ostream* os) {
    *os << (l == Leave::Done ? "DONE" : "Exit");
}

class LeavingResets : public CreatorFixture, public ::testing::WithParamInterface<Leave> {};

// Leaves the window once with stored questions, a half-typed one and the About window open, then
// opens it again. The entries must be gone, but the check box keeps the author's choice.
TEST_P(LeavingResets, AndTheNextMakeTestShowsTheWindowEmpty) {
    TestCreator& w = makeTest();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form()));
    QTest::keyClick(w.Check1.widget(), Qt::Key_Space);  // the author unchecks it
    ASSERT_EQ(w.Check1.value(), 0);
    // The About window is opened here so that the checks after leaving can show that it is hidden
    // together with the creator.
    w.mnuAboutItem.action()->trigger();
    ASSERT_TRUE(about.loaded()->form().isVisible());
    w.TestName.setText("Left");
    store(w, "s1", "f1", "a1");
    store(w, "s2", "f2", "a2");
    // A third question is begun but not stored. It must neither hold DONE back nor turn up when
    // the window is opened again.
    w.QuestionStationary.setText("s3");

    if (GetParam() == Leave::Done) {
        click(w.Done);
        EXPECT_EQ(newTestFiles(), QStringList{"Left.csv"});
    } else {
        w.mnuExitItem.action()->trigger();
        EXPECT_TRUE(newTestFiles().isEmpty());
    }
    EXPECT_FALSE(w.form().isVisible());
    EXPECT_FALSE(about.loaded()->form().isVisible());

    // The same object comes back, so its fields have to be cleared by the program; a newly made
    // window would be empty anyway and prove nothing about that.
    EXPECT_EQ(&makeTest(), &w);
    EXPECT_TRUE(w.form().isVisible());
    expectEmpty(w);
    EXPECT_EQ(w.Check1.value(), 0);

    // The next test starts at number 1 and holds only its own questions.
    w.TestName.setText("Next");
    store(w, "s", "f", "a");
    click(w.Done);
    EXPECT_EQ(saved("Next.csv"), QByteArray("\"BOT\",\"Next\",\"Question\",\"Answer\"\r\n"
                                            "\"1\",\"s\",\"f\",\"a\"\r\n\"EOT\",,,\r\n"));
}

// The generator gives the test names "Done" and "Exit"; the PrintTo above only words the parameter
// in messages.
INSTANTIATE_TEST_SUITE_P(By, LeavingResets, ::testing::Values(Leave::Done, Leave::Exit),
                         [](const auto& info) {
                             return std::string(info.param == Leave::Done ? "Done" : "Exit");
                         });

// The ways a save is made to fail. Each one needs its part in reason(), block() and unblock()
// below, and a new one also has to be added to the list of values at the end of the suite.
enum class Cause { FolderIsAFile, NameTooLong, FullDisk };
const char* causeName(Cause c) {
    switch (c) {
        case Cause::FolderIsAFile:
            return "FolderIsAFile";
        case Cause::NameTooLong:
            return "NameTooLong";
        case Cause::FullDisk:
            return "FullDisk";
    }
    return "";
}
void PrintTo(Cause c, std::ostream* os) {
    *os << causeName(c);
}

// Holds what differs between the causes, so that one test body serves them all: block() sets the
// obstacle up, reason() and filesWhileBlocked() say what to expect meanwhile, and unblock() takes
// it away. All three end with a test named "Languages", which lets the last check be the same.
class BlockedSave : public CreatorFixture, public ::testing::WithParamInterface<Cause> {
protected:
    // The name as typed (it is already clean) and a word of the reason the system gives.
    QString name() const {
        // With ".csv" the long name comes to 304 bytes, more than the 255 that common Linux file
        // systems allow for one name.
        return GetParam() == Cause::NameTooLong ? QString(300, 'L') : QStringLiteral("Languages");
    }
    QString reason() const {
        switch (GetParam()) {
            case Cause::NameTooLong:
                return QStringLiteral("too long");
            case Cause::FolderIsAFile:
                return tree.real(NewTestFolder) + " is a file, not a folder";
            case Cause::FullDisk:
                // The wording depends on how the small disk runs out: on tmpfs there is no space
                // left, and otherwise the text expected is the system's for a file that passes a
                // size limit.
                return disk->kind() == std::string("tmpfs") ? "No space left" : "too large";
        }
        return {};
    }

    // On the full disk a test of the same name is there already and must stay whole.
    const QByteArray oldTest = TestFileBuilder("Languages");
    // Set only for FullDisk and null for the other causes, so it may be used only under that case.
    // As a member of the derived class it is destroyed before the members of CreatorFixture.
    std::unique_ptr<SmallDisk> disk;

    void block() {
        if (GetParam() == Cause::FullDisk) {
            // The order counts: the disk is put in place first, the old test is written to it
            // while there is room, and only then is it filled. The spaces bring the old test to
            // 4096 bytes in all, which is why unblock() compares just its beginning.
            disk = std::make_unique<SmallDisk>(tree.real(NewTestFolder));
            tree.put(newTestPath("Languages"), oldTest + QByteArray(4096 - oldTest.size(), ' '));
            disk->fill();
        }
        if (GetParam() != Cause::FolderIsAFile) return;
        // The folder has to go first, since a file cannot take the name of a folder that is still
        // there.
        ASSERT_TRUE(QDir(tree.real(NewTestFolder)).removeRecursively());
        tree.put(NewTestFolder, "not a folder");
    }
    QStringList filesWhileBlocked() const {
        return GetParam() == Cause::FullDisk ? QStringList{"Languages.csv"} : QStringList{};
    }
    // What the author does about it: makes the folder again, types a shorter name, or makes
    // room on the disk.
    void unblock(TestCreator& w) {
        switch (GetParam()) {
            case Cause::NameTooLong:
                w.TestName.setText("Languages");
                return;
            case Cause::FullDisk:
                // Checked before any room is made: after two failed saves the old test must still
                // be there with its content.
                EXPECT_TRUE(saved("Languages.csv").startsWith(oldTest));
                disk->free();
                return;
            case Cause::FolderIsAFile:
                ASSERT_TRUE(QFile::remove(tree.real(NewTestFolder)));
                tree.makeFolders(NewTestFolder);
        }
    }
};

// A save that fails keeps everything and says why; once the cause is gone, DONE saves.
TEST_P(BlockedSave, KeepsEveryEntryAndTellsTheAuthor) {
    TestCreator& w = makeTest();
    // The window is open before the obstacle is set up, so the failure is met by the save and not
    // by the opening of the window.
    block();
    w.TestName.setText(name());
    store(w, "Say \"yes\" in:", "French", "oui");
    store(w, "Say \"yes\" in:", "German", "ja");
    store(w, "Say \"yes\" in:", "Dutch", "ja");

    click(w.Done);
    click(w.Done);  // pressing again before the cause is fixed loses nothing either
    // One warning for each press. The messages are matched in part only, by both forms of the path
    // and by the reason, so the rest of the wording is free to change.
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(prompt.over.value(0), &w.form());
    // The message names the file as the program does and as it is on this computer.
    EXPECT_TRUE(warnings[0].contains(newTestPath(name()))) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(tree.real(newTestPath(name())))) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(reason(), Qt::CaseInsensitive)) << warnings[0].toStdString();
    EXPECT_TRUE(w.form().isVisible());
    EXPECT_EQ(w.TestName.text(), name());
    EXPECT_EQ(w.QuestionCount, 3);
    // Three questions are stored, so the number shown stays at the next one, 4; a failed save
    // neither takes any away nor counts on.
    EXPECT_EQ(w.QuestionNumber.caption(), QStringLiteral("4"));
    EXPECT_EQ(w.Data1.items().items(), (QStringList{"1", "2", "3"}));
    // The replaced quotes are what the lists show now.
    EXPECT_EQ(w.Data2.items().items(), QStringList(3, "Say 'yes' in:"));
    EXPECT_EQ(w.Data3.items().items(), (QStringList{"French", "German", "Dutch"}));
    EXPECT_EQ(w.Data4.items().items(), (QStringList{"oui", "ja", "ja"}));
    // Only the stored lists had their quotes replaced; the box still shows what the author typed.
    EXPECT_EQ(w.QuestionStationary.text(), QStringLiteral("Say \"yes\" in:"));
    EXPECT_TRUE(w.Done.enabled());
    EXPECT_FALSE(w.NextQuestion.enabled());
    // An exact list again: no part-written or temporary file may remain from the two failed saves.
    EXPECT_EQ(newTestFiles(), filesWhileBlocked());

    unblock(w);
    click(w.Done);
    // The count is still the two from before, so the save that works adds no warning. The file
    // then holds the three questions once each, numbered from 1, with nothing doubled by the
    // earlier presses, and on the full disk it has replaced the old test, padding included.
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_FALSE(w.form().isVisible());
    EXPECT_EQ(saved("Languages.csv"), QByteArray("\"BOT\",\"Languages\",\"Question\",\"Answer\"\r\n"
                                                 "\"1\",\"Say 'yes' in:\",\"French\",\"oui\"\r\n"
                                                 "\"2\",\"Say 'yes' in:\",\"German\",\"ja\"\r\n"
                                                 "\"3\",\"Say 'yes' in:\",\"Dutch\",\"ja\"\r\n"
                                                 "\"EOT\",,,\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Causes, BlockedSave,
                         ::testing::Values(Cause::FolderIsAFile, Cause::NameTooLong,
                                           Cause::FullDisk),
                         [](const auto& info) { return std::string(causeName(info.param)); });

// Names whose file fits in 255 bytes save every time (the save's temporary file never makes
// it fail); one byte more is refused with a message, and the questions are kept.
TEST_F(Save, NamesAtTheLengthLimitSaveAgainAndAgain) {
    struct Case {
        QString name;
        bool fits;
    };
    const QString cyrillic = QString::fromUtf8("Ж");
    // The limit is in bytes and includes ".csv": 251 + 4 = 255 fits, 252 + 4 = 256 does not. The
    // Cyrillic letter takes two bytes in UTF-8, so 125 of them and an "a" make 251 bytes and fit,
    // while 126 make 252 and are refused, though that is far fewer characters.
    const Case cases[] = {{QString(244, 'a'), true},
                          {QString(247, 'a'), true},
                          {QString(251, 'a'), true},
                          {QString(252, 'a'), false},
                          {cyrillic.repeated(125) + "a", true},
                          {cyrillic.repeated(126), false}};
    for (const Case& c : cases) {
        // The second time round, the file from the first save is already there, so the save has to
        // replace it.
        for (int time = 0; time < 2; ++time) {
            TestCreator& w = makeTest();
            w.TestName.setText(c.name);
            store(w, "s", "f", "a");
            // Warnings gathered for earlier names are dropped, so that the checks below judge this
            // press alone.
            warnings.clear();
            click(w.Done);
            EXPECT_EQ(warnings.isEmpty(), c.fits) << c.name.size() << " chars, time " << time;
            EXPECT_EQ(w.form().isVisible(), !c.fits);
            if (!c.fits) {
                ASSERT_EQ(warnings.size(), 1);
                EXPECT_TRUE(warnings[0].contains("too long")) << warnings[0].toStdString();
                EXPECT_EQ(w.QuestionCount, 1);
                EXPECT_EQ(w.Data3.items().items(), QStringList{"f"});
                // A refused save leaves the window open with its question, so Exit drops it before
                // the next name is tried.
                w.mnuExitItem_Click();
                break;
            }
            EXPECT_EQ(newTestFiles(), QStringList{c.name + ".csv"});
        }
        // The folder is emptied between names; otherwise the check for exactly one file would find
        // those of earlier rounds.
        for (const QString& f : newTestFiles()) QFile::remove(tree.real(NewTestFolder) + "/" + f);
    }
}

TEST_F(Save, TheCloseButtonDropsTheEntriesWithTheWindow) {
    TestCreator& w = makeTest();
    QTest::keyClick(w.Check1.widget(), Qt::Key_Space);
    w.TestName.setText("Dropped");
    store(w, "s", "f", "a");
    // A QPointer turns null when its object is destroyed, which makes it possible to ask about the
    // window after it is gone. The slot is empty as soon as close() returns, but the window object
    // is checked only after events have been processed. From here on the test uses fresh and
    // leaves w alone.
    QPointer<FormWindow> old = &w.form();
    w.form().close();
    EXPECT_FALSE(slot.isLoaded());
    QCoreApplication::processEvents();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(newTestFiles().isEmpty());

    TestCreator& fresh = makeTest();
    EXPECT_TRUE(fresh.form().isVisible());
    expectEmpty(fresh);
    // The check box is back at 1, although it was unchecked before the close: this is a new
    // window, whereas after DONE or Exit the old one comes back with the author's choice.
    EXPECT_EQ(fresh.Check1.value(), 1);
}

TEST_F(Save, MenusOpenTheCombineAndAboutWindows) {
    TestCreator& w = makeTest();
    w.mnuCombineTestsItem.action()->trigger();
    // The fixture counts the requests for the Combine window. The About window is checked in
    // between, to show that the first menu item does not load it.
    EXPECT_EQ(combineOpenings, 1);
    EXPECT_FALSE(about.isLoaded());
    w.mnuAboutItem.action()->trigger();
    ASSERT_TRUE(about.isLoaded());
    EXPECT_TRUE(about.loaded()->form().isVisible());
    EXPECT_TRUE(w.form().isVisible());
}

}  // namespace

}  // namespace velmora
