// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/velmoraprobe.h"
#include "velmorafixture.h"

#include "support/otheruser.h"
#include "support/samples.h"
#include "support/smalldisk.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <iostream>

#include <sys/stat.h>

namespace velmora {

namespace {

using Results = VelmoraFixture;

// Gives a draw from the middle of one of `of` equal parts, far from the borders where rounding
// could pick a neighbour. at(3, 6) is 0.5833; times 6 that is 3.5, which cuts down to 3.
double at(int slot, int of) {
    return (slot + 0.5) / of;
}

TEST_F(Results, WorkedExampleToTheByte) {
    // Asking order Arizona, Alabama, Colorado, Alaska, California, Arkansas: the numbers
    // 1..6 go to positions 1, 3, 0, 5, 4, 2.
    rng.script = {at(1, 6), at(3, 6), at(0, 6), at(5, 6), at(4, 6), at(2, 6)};
    // Choices, question by question in file order: the right list, then the other lists'
    // answers (as rows of the test) in ascending list number.
    const std::vector<std::pair<int, std::vector<int>>> choices = {{1, {3, 2, 5}}, {4, {3, 5, 4}},
                                                                   {2, {5, 1, 4}}, {3, {1, 0, 2}},
                                                                   {1, {2, 0, 3}}, {3, {1, 4, 0}}};
    // The first entry is Alabama: its right answer goes to list 1, and rows 3, 2 and 5, counted
    // from 0, fill lists 2, 3 and 4. The file therefore shows Montgomery, Little Rock, Phoenix,
    // Denver. Each question uses four draws, the place of the right answer first.
    for (const auto& [list, rows] : choices) {
        rng.script.push_back((list - 1 + 0.5) / 4);
        for (int row : rows) rng.script.push_back(at(row, 6));
    }
    typeName("Jane Doe");
    // Option6 asks in the drawn order, which is why the results begin with Arizona and not with
    // Alabama, the first in the file.
    w->Option6.setValue(true);
    pick(StateCapitalsFile, "c:\\Test\\Tests\\NewTest", "StateCapitals.csv");
    // Loading must use up the script exactly: 6 draws for the order and 6 times 4 for the choices,
    // 30 together. A change in the number or order of draws would shift the choices expected
    // below.
    EXPECT_TRUE(rng.script.empty());
    next();
    // These follow the asking order. The third, Sacramento for Colorado, is the one wrong answer,
    // so 5 of 6 gives 83.33.
    for (const char* chosen :
         {"Phoenix", "Montgomery", "Sacramento", "Juneau", "Sacramento", "Little Rock"}) {
        answer(chosen);
        if (VelmoraProbe::state(*w).TestFinished == 0) next();
    }
    // The test lies in c:\Test\Tests\NewTest, so its results folder is the one beside NewTest,
    // inside Tests.
    const QString path =
        "c:\\Test\\Tests\\Results\\StateCapitals_Jane Doe_83.33 percent_3-15-2024_2 05 "
        "09_PM_Results.csv";
    EXPECT_EQ(VelmoraProbe::state(*w).ResultsPath, path);
    EXPECT_EQ(tree.get(path),
              QByteArray(
                  "BOR,83.33 %,Jane Doe,3-15-2024_2 05 09_PM,StateCapitals\r\n"
                  "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice "
                  "1,Choice 2,Choice 3,Choice 4\r\n"
                  "1,Correct,The Capital of "
                  ":,Arizona,Phoenix,Phoenix,Denver,Phoenix,Juneau,Sacramento\r\n"
                  "2,Correct,The Capital of :,Alabama,Montgomery,Montgomery,Montgomery,Little "
                  "Rock,Phoenix,Denver\r\n"
                  "3,Wrong,The Capital of "
                  ":,Colorado,Denver,Sacramento,Juneau,Sacramento,Denver,Montgomery\r\n"
                  "4,Correct,The Capital of :,Alaska,Juneau,Juneau,Little "
                  "Rock,Denver,Sacramento,Juneau\r\n"
                  "5,Correct,The Capital of "
                  ":,California,Sacramento,Sacramento,Sacramento,Phoenix,Montgomery,Little Rock\r\n"
                  "6,Correct,The Capital of :,Arkansas,Little Rock,Little "
                  "Rock,Juneau,Montgomery,Little Rock,Phoenix\r\n"
                  "EOR\r\n"));
}

// Takes a whole test of six questions for the tests below. The first `right` answers are right and
// the others wrong, which fixes the percentage in the file name: take(6) gives 100 and take(0)
// gives 0.
class ResultsRun : public Results {
protected:
    // `loaded` runs once the test is loaded, before the first answer.
    void take(int right, const QString& name, const QByteArray& bytes = numberedTestFile(6),
              const std::function<void()>& loaded = {}) {
        startTest(bytes, true, name);
        if (loaded) loaded();
        for (int k = 0; k < 6; ++k) {
            k < right ? answerRight() : answerWrong();
            if (VelmoraProbe::state(*w).TestFinished == 0) next();
        }
        // A failed ASSERT here leaves just this method; the calling test goes on with its own
        // checks.
        ASSERT_EQ(VelmoraProbe::state(*w).TestFinished, 1);
    }
    QStringList resultFiles(const QString& folder = "c:\\Test\\Results") {
        // Hidden files are listed too, so a results file whose name begins with a dot is found and
        // not taken for a missing one.
        return QDir(tree.real(folder)).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(ResultsRun, CompletionSwitchesToReview) {
    take(6, "Jane");
    EXPECT_FALSE(w->StartNext.visible());
    EXPECT_FALSE(w->StartNext.enabled());
    EXPECT_FALSE(w->SelectDone.enabled());
    for (CommandButton* b : {&w->Forward, &w->Backward, &w->CompleteButton}) {
        EXPECT_TRUE(b->visible());
        EXPECT_TRUE(b->enabled());
    }
    // The review begins on the question answered last, so Backward is the way to go from there.
    EXPECT_EQ(VelmoraProbe::state(*w).CurrentQuestion, VelmoraProbe::state(*w).LastQuestion);
}

TEST_F(ResultsRun, NameIsCleanedIntoBoxFileAndBorLine) {
    take(6, "Jane/Doe: 2*");
    // The slash, the colon and the star are removed and the space is kept. The cleaned name is
    // also put back into the box, so box, file name and BOR line agree.
    EXPECT_EQ(w->Text1[0].text(), QStringLiteral("JaneDoe 2"));
    EXPECT_EQ(resultFiles(),
              QStringList{"T_JaneDoe 2_100 percent_3-15-2024_2 05 09_PM_Results.csv"});
    EXPECT_TRUE(
        tree.get("c:\\Test\\Results\\" + resultFiles()[0]).startsWith("BOR,100 %,JaneDoe 2,"));
}

TEST_F(ResultsRun, NameOfOnlyRemovedCharactersLeavesTwoUnderscores) {
    // The nine characters are all removed, which leaves an empty name between its two underscores
    // in the file name and an empty field in the BOR line.
    take(0, "\\/:*?\"<>|");
    EXPECT_TRUE(w->Text1[0].text().isEmpty());
    EXPECT_EQ(resultFiles(), QStringList{"T__0 percent_3-15-2024_2 05 09_PM_Results.csv"});
    EXPECT_TRUE(tree.get("c:\\Test\\Results\\" + resultFiles()[0]).startsWith("BOR,0 %,,"));
}

TEST_F(ResultsRun, TwoCompletionsInTheSameSecondShareOneFile) {
    take(6, "Jane");
    w->Form_Load();
    // The same name, title, score and time give the same file name, so the second run must add its
    // block to the file and not replace the first.
    take(6, "Jane");
    const QByteArray text = tree.get("c:\\Test\\Results\\" + resultFiles()[0]);
    EXPECT_EQ(resultFiles().size(), 1);
    EXPECT_EQ(text.count("BOR,"), 2);
    EXPECT_EQ(text.count("EOR\r\n"), 2);
}

TEST_F(ResultsRun, CommasAreWrittenUnchanged) {
    take(6, "Jane",
         testFile("Math,Set1", {{"a, b", "1,2", "x,y"},
                                {"s", "f2", "B"},
                                {"s", "f3", "C"},
                                {"s", "f4", "D"},
                                {"s", "f5", "E"},
                                {"s", "f6", "F"}}));
    const QByteArray text = tree.get("c:\\Test\\Results\\" + resultFiles()[0]);
    // Fields are written without quotes, so the title Math,Set1 reads as two columns. In the first
    // record, a, b is the stationary part, 1,2 the fluid part, and x,y stands there twice, as the
    // right and as the chosen answer.
    EXPECT_TRUE(text.startsWith("BOR,100 %,Jane,3-15-2024_2 05 09_PM,Math,Set1\r\n"));
    EXPECT_TRUE(text.contains("\r\n1,Correct,a, b,1,2,x,y,x,y,"));
}

TEST_F(ResultsRun, MissingResultsFolderIsCreated) {
    typeName("Jane");
    w->Option5.setValue(true);
    // Just the folder of the test is made. c:\Quiz\Results has to come from the program, and
    // without a message to the student.
    tree.makeFolders("c:\\Quiz\\Math");
    pick(numberedTestFile(6), "c:\\Quiz\\Math");
    next();
    for (int k = 0; k < 6; ++k) {
        answerRight();
        if (VelmoraProbe::state(*w).TestFinished == 0) next();
    }
    EXPECT_EQ(resultFiles("c:\\Quiz\\Results").size(), 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ResultsRun, TitleThatWouldEscapeStaysInsideTheResultsFolder) {
    for (const char* title : {"..\\..\\x", "../../y"}) {
        w->Form_Load();
        take(6, "Jane", numberedTestFile(6, QString::fromUtf8(title)));
    }
    // The file name keeps what follows the last separator of the title, of either kind: ..\..\x
    // gives x and ../../y gives y. The BOR line still has the title in full.
    EXPECT_EQ(resultFiles(), (QStringList{"x_Jane_100 percent_3-15-2024_2 05 09_PM_Results.csv",
                                          "y_Jane_100 percent_3-15-2024_2 05 09_PM_Results.csv"}));
    EXPECT_TRUE(tree.get("c:\\Test\\Results\\" + resultFiles()[0]).contains(",..\\..\\x\r\n"));
    // Two levels up from c:\Test\Results is the root, where a title used as a path would have put
    // its file.
    EXPECT_TRUE(QDir(tree.root()).entryList(QDir::Files).isEmpty());
}

// A text holding a line break or another control character keeps its record on one line.
TEST_F(ResultsRun, ControlCharactersInTextsBecomeSpaces) {
    take(6, "Jane",
         testFile("T", {{"two\nlines", "a\rb", "x\ty"},
                        {"s", "esc\x1b[2J", "B"},
                        {"s", "f3", "C"},
                        {"s", "f4", "D"},
                        {"s", "f5", "E"},
                        {"s", "f6", "F"}}));
    const QByteArray text = tree.get("c:\\Test\\Results\\" + resultFiles()[0]);
    // Six questions with BOR, the headings and EOR make nine lines. As pairs, line feeds and
    // carriage returns all number nine, none of them stands alone inside a text.
    EXPECT_EQ(text.count("\r\n"), 6 + 3);
    EXPECT_EQ(text.count('\n'), 6 + 3);
    EXPECT_EQ(text.count('\r'), 6 + 3);
    EXPECT_FALSE(text.contains('\t'));
    EXPECT_FALSE(text.contains('\x1b'));
    EXPECT_TRUE(text.contains("\r\n1,Correct,two lines,a b,x y,x y,")) << text.toStdString();
    // Just the escape character turns into a space; the printable [2J after it stays.
    EXPECT_TRUE(text.contains(",esc [2J,B,B,")) << text.toStdString();
}

// A results file whose last line was cut off (no line end) gets one before the next block,
// so the block starts on its own line.
TEST_F(ResultsRun, ABlockStartsOnItsOwnLineAfterACutOffFile) {
    const QString path = "c:\\Test\\Results\\T_Jane_100 percent_3-15-2024_2 05 09_PM_Results.csv";
    // The file has the name this run will use, and its last line, EOR, has no line end.
    tree.put(path, "BOR,0 %,Jane,x,T\r\nEOR");
    take(6, "Jane");
    const QByteArray text = tree.get(path);
    // The missing line end is added first, which completes the old EOR; the new block follows and
    // the old text stays.
    EXPECT_TRUE(text.startsWith("BOR,0 %,Jane,x,T\r\nEOR\r\nBOR,100 %,Jane,"))
        << text.toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

// Another user planted a link at the results name (known in advance) in a results folder
// everyone may write to, leading to the student's shell start file, or a file of their own
// that everyone may write; or a FIFO stands there.
// The results are not written through it, the student is told why, and nothing hangs.
TEST_F(ResultsRun, APlantedLinkOrAFifoAtTheResultsNameIsRefused) {
    const QString name = "T_Jane_100 percent_3-15-2024_2 05 09_PM_Results.csv";
    const QString shared = tree.real("c:\\Test\\Results");
    const QString at = shared + "/" + name;
    // Gives the reason why files cannot be made as another user here, or nothing when they can. In
    // the first case the FIFO alone is tried, since it needs no second user.
    const QString why = otheruser::whyNot();
    if (!why.isEmpty()) std::cout << "[ link     ] left out: " << why.toStdString() << std::endl;
    struct Case {
        const char* what;
        std::function<bool()> plant;
        const char* reason;
    };
    const Case cases[] = {
        {"another user's link",
         [&] { return otheruser::plantLink(otheruser::first(), tree.real("c:\\.bashrc"), at); },
         "is a symbolic link that another user made in a folder everyone may write to"},
        {"a FIFO", [&] { return ::mkfifo(QFile::encodeName(at).constData(), 0666) == 0; },
         "is a FIFO (named pipe), not a regular file"},
        // A file writable by everyone, to read, forge or hide the results appended to it.
        {"another user's file",
         [&] {
             // After the script, sh takes the next argument as $0 and the one after it as $1, so
             // the path is $1. With umask 0 the new, empty file is writable by everyone.
             return otheruser::run(otheruser::first(), "sh",
                                   {"-c", "umask 0 && : > \"$1\"", "sh", at}) == 0;
         },
         "is a file that another user made in a folder everyone may write to"},
    };
    for (const Case& c : cases) {
        if (why.isEmpty() || std::string(c.what) == "a FIFO") {
            SCOPED_TRACE(c.what);
            // Takes away what the case before planted, so that the name is free again.
            QFile::remove(at);
            // The other user has to pass through the root of the tree to reach the shared folder,
            // so it is opened for reading and entering.
            ASSERT_EQ(::chmod(QFile::encodeName(tree.root()).constData(), 0755), 0);
            // 01777 lets everyone create files, while the sticky bit keeps users from removing
            // those of others, as in /tmp.
            ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
            tree.put("c:\\.bashrc", "echo safe\n");
            ASSERT_TRUE(c.plant());
            messages.clear();
            // Retry finds the same obstacle still there and must be refused again, so the student
            // is told twice before Discard ends the questions.
            prompt.choices = {ResultsChoice::Retry, ResultsChoice::Discard};
            w->Form_Load();
            take(6, "Jane");
            EXPECT_EQ(messages.size(), 2);
            const QString told = messages.value(0);
            EXPECT_TRUE(told.contains(at + " " + c.reason)) << told.toStdString();
            EXPECT_EQ(tree.get("c:\\.bashrc"), "echo safe\n");
            // Nothing but the planted entry may be left: it was not replaced, and no temporary
            // file stayed beside it.
            EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                             QDir::NoDotAndDotDot),
                      QStringList{name});
            const QFileInfo left(at);
            // A link or a FIFO is still what it was, and a regular file is still empty, so no
            // results went into it.
            EXPECT_TRUE(left.isSymLink() || !left.isFile() || left.size() == 0);
        }
    }
}

// Results that cannot be written: the student is told where and why and chooses. Retry,
// once the cause is gone, writes the very bytes a write without the fault gives; Save As...
// writes them to the file chosen (the dialog starting in the home folder); Discard writes
// nothing; a cancelled dialog asks again. The review goes on after each.
enum class Cause { FolderIsAFile, FullDisk };
enum class Answer { Retry, SaveAs, SaveAsCancelled, Discard };
using Blocked = std::tuple<Cause, Answer>;

class BlockedResults : public ResultsRun, public ::testing::WithParamInterface<Blocked> {
protected:
    const QString folder = QStringLiteral("c:\\Test\\Results");
    const QString file = QStringLiteral("T_Jane_100 percent_3-15-2024_2 05 09_PM_Results.csv");
    // Set just when the cause is a full disk; unblock() uses it to tell which of the two faults to
    // undo.
    std::unique_ptr<SmallDisk> disk;

    void block() {
        if (std::get<0>(GetParam()) == Cause::FullDisk) {
            disk = std::make_unique<SmallDisk>(tree.real(folder));
            disk->fill();
            return;
        }
        // The folder is removed first, so that a regular file can take its name and the results
        // path leads through something that is no folder.
        ASSERT_TRUE(QDir(tree.real(folder)).removeRecursively());
        tree.put(folder, "a file where the folder should be");
    }
    void unblock() {
        if (disk) {
            disk->free();
            return;
        }
        QFile::remove(tree.real(folder));
        tree.makeFolders(folder);
    }
};

std::string blockedName(const Blocked& b) {
    // The names are picked by the number of the enum value, so both lists must keep the order of
    // Cause and Answer. A full disk with Save As gives FullDisk_SaveAs.
    const char* causes[] = {"FolderIsAFile", "FullDisk"};
    const char* answers[] = {"Retry", "SaveAs", "SaveAsCancelled", "Discard"};
    return std::string(causes[int(std::get<0>(b))]) + "_" + answers[int(std::get<1>(b))];
}

TEST_P(BlockedResults, TheStudentChoosesAndNothingIsLostUnasked) {
    const auto [cause, answer] = GetParam();
    // The same seed is set before both runs, so both draw the same choices and the bytes of the
    // second can be compared with those of the first.
    rng.reseed(1);
    take(6, "Jane");
    const QByteArray reference = tree.get(folder + "\\" + file);
    ASSERT_TRUE(reference.startsWith("BOR,100 %,Jane,"));
    // The reference file is removed, so a file found under this name later can only come from the
    // blocked run.
    ASSERT_TRUE(QFile::remove(tree.real(folder + "\\" + file)));

    w->Form_Load();
    rng.reseed(1);
    const QString saved = tree.real("c:\\saved.csv");
    switch (answer) {
        case Answer::Retry:
            prompt.choices = {ResultsChoice::Retry};
            // The fault is undone while the question is being put, so the first write fails and
            // the retry succeeds.
            prompt.whenAsked = [this] { unblock(); };
            break;
        case Answer::SaveAs:
            prompt.choices = {ResultsChoice::SaveAs};
            prompt.files = {saved};
            // A size limit holds for every folder, unlike a full disk: it goes when the
            // student is asked, so the file chosen elsewhere can be written.
            prompt.whenAsked = [this] {
                if (disk && disk->kind() == std::string("RLIMIT_FSIZE")) disk->free();
            };
            break;
        case Answer::SaveAsCancelled:
            // No file is queued for the dialog, which stands for a cancelled one. The student is
            // then asked again, and the second choice, Discard, ends it.
            prompt.choices = {ResultsChoice::SaveAs, ResultsChoice::Discard};
            break;
        case Answer::Discard:
            prompt.choices = {ResultsChoice::Discard};
            break;
    }
    // The fault is set up after loading and before the first answer, so the test itself loads
    // normally and just the writing of the results meets it.
    take(6, "Jane", numberedTestFile(6), [this] { block(); });
    // Retry has already undone the fault. For the others it is undone here, so that the results
    // folder can be looked into again.
    if (answer != Answer::Retry) unblock();

    ASSERT_GE(messages.size(), 1);
    const QString shown = tree.drives().shownPath(VelmoraProbe::state(*w).ResultsPath);
    EXPECT_TRUE(messages[0].contains(VelmoraProbe::state(*w).ResultsPath))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(tree.real(VelmoraProbe::state(*w).ResultsPath)))
        << messages[0].toStdString();
    // A real small disk reports that no space is left, while a file size limit reports that the
    // file is too large, so the expected words depend on which kind SmallDisk could set up.
    const char* reason = cause == Cause::FullDisk
                             ? (disk->kind() == std::string("tmpfs") ? "No space left" : "large")
                             : "Results is a file, not a folder";
    EXPECT_TRUE(messages[0].contains(reason)) << messages[0].toStdString();
    // An empty list shows that each prepared choice was asked for; one left over would mean that a
    // question was not put.
    EXPECT_TRUE(prompt.choices.empty());
    EXPECT_EQ(messages.size(), answer == Answer::SaveAsCancelled ? 2 : 1);
    EXPECT_EQ(prompt.over.value(0), &w->form());

    const QByteArray inResults = tree.get(folder + "\\" + file);
    // Only Retry may leave a file here, and it must equal the reference byte for byte. For the
    // other answers, no half-written file may remain either.
    EXPECT_EQ(inResults, answer == Answer::Retry ? reference : QByteArray());
    EXPECT_EQ(QFile::exists(saved), answer == Answer::SaveAs);
    if (answer == Answer::SaveAs) {
        EXPECT_EQ(tree.get("c:\\saved.csv"), reference);
        EXPECT_EQ(prompt.suggestions, QStringList{tree.root() + "/" + file});
    }
    EXPECT_EQ(resultFiles(), answer == Answer::Retry ? QStringList{file} : QStringList{});

    for (CommandButton* b : {&w->Forward, &w->Backward, &w->CompleteButton}) {
        EXPECT_TRUE(b->enabled());
    }
    QTest::mouseClick(w->Backward.widget(), Qt::LeftButton);
    // The review still works after a failed write: from question 5, the last when counting from 0,
    // Backward leads to 4.
    EXPECT_EQ(VelmoraProbe::state(*w).CurrentQuestion, VelmoraProbe::state(*w).LastQuestion - 1);
}

// Two causes and four answers give eight tests, each named by blockedName().
INSTANTIATE_TEST_SUITE_P(
    Choices, BlockedResults,
    ::testing::Combine(::testing::Values(Cause::FolderIsAFile, Cause::FullDisk),
                       ::testing::Values(Answer::Retry, Answer::SaveAs, Answer::SaveAsCancelled,
                                         Answer::Discard)),
    [](const auto& info) { return blockedName(info.param); });

// Titles and names that would give a hidden file, a name too long for the file system or a
// split BOR line still give one visible results file with the BOR line whole.
TEST_F(ResultsRun, AwkwardTitlesAndNamesStillGiveOneVisibleFile) {
    struct Case {
        QString title, name, borName;
    };
    // The letter takes two bytes in UTF-8, so the title has 200. With the 50 of "_Jane_100
    // percent_3-15-2024_2 05 09_PM_Results.csv" the name would have 250, more than the 240 allowed
    // below.
    const QString cyrillic = QString::fromUtf8("Ж").repeated(100);
    const Case cases[] = {
        {".NET basics", "Jane", "Jane"},
        {cyrillic, "Jane", "Jane"},
        {"T", QString(300, 'n'), QString(300, 'n')},
        {"T", "Jane\x1b Doe", "Jane  Doe"},
    };
    for (const Case& c : cases) {
        // The folder is emptied before each case, so the one file found belongs to this case.
        QDir(tree.real("c:\\Test\\Results")).removeRecursively();
        tree.makeFolders("c:\\Test\\Results");
        w->Form_Load();
        take(6, c.name, numberedTestFile(6, c.title));
        ASSERT_EQ(resultFiles().size(), 1) << c.title.toStdString();
        const QString name = resultFiles()[0];
        EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
        // The length is measured in UTF-8 bytes and not in characters, because that is how file
        // systems on Linux limit a name.
        EXPECT_LE(name.toUtf8().size(), 240);
        EXPECT_TRUE(messages.isEmpty());
        const QByteArray text = tree.get("c:\\Test\\Results\\" + name);
        // Just the file name is shortened; the BOR line keeps the full title and the name of 300
        // letters. In the last case the escape character becomes a space beside the one already
        // there, hence two.
        EXPECT_TRUE(text.startsWith(
            ("BOR,100 %," + c.borName + ",3-15-2024_2 05 09_PM," + c.title + "\r\n").toUtf8()))
            << text.left(400).toStdString();
    }
}

}  // namespace

}  // namespace velmora
