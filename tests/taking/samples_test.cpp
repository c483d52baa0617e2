// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/samples.h"
#include "check/checktestfile.h"
#include "check/findingmessage.h"
#include "support/velmoraprobe.h"
#include "testfile/sampletests.h"
#include "velmorafixture.h"

#include <QDir>
#include <QListWidget>

namespace velmora {

namespace {

using Samples = VelmoraFixture;

// Follows the sample tests from a fresh home, through the checker, to a complete test taken with
// mouse and keyboard. Paths are written in the program's own drive form; tree.real() turns them
// into real ones for Qt's directory classes and the checker, while tree.exists() and tree.get()
// take them as they are. The chooser case finds its rows with listOf() and rowNamed(), then clicks
// at their positions as a user would.
const QString samplesFolder = QString::fromLatin1(SamplesFolder);

QListWidget* listOf(Control& control) {
    // The control's widget may be the list itself or hold it somewhere below; findChild() searches
    // all levels and gives null when there is none.
    auto* list = qobject_cast<QListWidget*>(control.widget());
    return list ? list : control.widget()->findChild<QListWidget*>();
}

// The row whose text ends with `name`, as the user sees the list.
QListWidgetItem* rowNamed(QListWidget* list, const QString& name) {
    for (int i = 0; i < list->count(); ++i) {
        // Matching the end ignores whatever a row shows before the name. The first match wins, and
        // no match gives null, which callers check.
        if (list->item(i)->text().endsWith(name)) return list->item(i);
    }
    return nullptr;
}

TEST_F(Samples, AFreshHomeGetsSamplesThatTheCheckerPasses) {
    // Sorting by name makes the order fixed, so the whole list can be compared; an extra file
    // fails as well.
    const QStringList files = QDir(tree.real(samplesFolder)).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{"ElementSymbols.csv", "StateCapitals.csv", "WorldCapitals.csv"}));
    struct Expected {
        const char* file;
        const char* name;
        // A lower bound, so a sample can gain questions without a change here.
        qsizetype atLeast;
    };
    for (const Expected& e : {Expected{"ElementSymbols.csv", "ElementSymbols", 30},
                              Expected{"StateCapitals.csv", "StateCapitals", 50},
                              Expected{"WorldCapitals.csv", "WorldCapitals", 40}}) {
        const CheckResult r = checkTestFile(tree.real(samplesFolder + QLatin1Char('\\') + e.file));
        EXPECT_EQ(r.verdict, Verdict::Ok) << e.file;
        EXPECT_EQ(r.testName, QString::fromLatin1(e.name));
        EXPECT_GE(r.questionsUsed, e.atLeast) << e.file;
        // Equal counts mean that no question record was left out of the test.
        EXPECT_EQ(r.questionsUsed, r.questionRecords) << e.file;
        // Only what every clean file gets: its encoding and where its questions end.
        for (const Finding& f : r.findings) {
            EXPECT_TRUE(f.kind == FindingKind::Encoding || f.kind == FindingKind::EndRecord)
                << e.file << ":" << f.line << ": " << findingMessage(f).toStdString();
        }
    }
    // The fifty states, beginning with the six of the program's own example, as written.
    const QByteArray states = tree.get(samplesFolder + QStringLiteral("\\StateCapitals.csv"));
    // Cuts the example before its "EOT" record, leaving the header and six questions. The sample
    // goes on with further states at that point, so only this part can match.
    const QByteArray sixAndHeader = StateCapitalsFile.left(StateCapitalsFile.indexOf("\"EOT\""));
    EXPECT_TRUE(states.startsWith(sixAndHeader));
    // Raw bytes are searched, so the quoting and the CR LF line end count too.
    EXPECT_TRUE(states.contains("\"50\",\"The Capital of :\",\"Wyoming\",\"Cheyenne\"\r\n"));
}

TEST_F(Samples, AnExistingTreeNeverGetsThemBack) {
    // Only the samples folder goes; c:\Test stays, and that is what makes the tree an existing
    // one.
    ASSERT_TRUE(QDir(tree.real(samplesFolder)).removeRecursively());
    w->Form_Load();  // Take Test with a test loaded resets the window the same way
    EXPECT_FALSE(tree.exists(samplesFolder));
    // Nor does the next start of the program.
    Velmora again(VelmoraServices{tree.drives(), clock, rng, end, about, {}, {}, prompt});
    again.Form_Load();
    EXPECT_FALSE(tree.exists(samplesFolder));
    // A tree whose root is gone is new again.
    ASSERT_TRUE(QDir(tree.real("c:\\Test")).removeRecursively());
    // With the root gone a further window has to create the samples again: a missing root decides,
    // not a missing samples folder.
    Velmora fresh(VelmoraServices{tree.drives(), clock, rng, end, about, {}, {}, prompt});
    fresh.Form_Load();
    EXPECT_TRUE(tree.exists(samplesFolder + QStringLiteral("\\WorldCapitals.csv")));
}

TEST_F(Samples, ANewcomerTakesOneThroughTheChooser) {
    QTest::keyClicks(w->Text1[0].widget(), "Newcomer");
    w->Option5.setValue(true);
    w->mnuOpenTestItem.Click();
    LoadTestFile& chooser = VelmoraProbe::loadTestFile(*w).get();
    QListWidget* folders = listOf(chooser.Dir1);
    ASSERT_NE(folders, nullptr);
    QListWidgetItem* samples = rowNamed(folders, QStringLiteral("Samples"));
    ASSERT_NE(samples, nullptr) << "the chooser does not show the samples folder";
    // visualItemRect() gives viewport coordinates, hence the clicks go to viewport(). The point is
    // taken before the first click because opening a folder may refill the list and leave the row
    // pointer stale.
    const QPoint at = folders->visualItemRect(samples).center();
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
    // Fatal, because the file list is searched next and has to belong to this folder.
    ASSERT_EQ(chooser.Dir1.path(), samplesFolder);
    QListWidget* files = listOf(chooser.File1);
    QListWidgetItem* states = rowNamed(files, QStringLiteral("StateCapitals.csv"));
    ASSERT_NE(states, nullptr);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(states).center());
    ASSERT_TRUE(VelmoraProbe::state(*w).TestLoaded.isSet());
    EXPECT_EQ(w->Label5.caption(), QStringLiteral("StateCapitals"));
    QTest::mouseClick(w->StartNext.widget(), Qt::LeftButton);
    for (int q = 0; q < 50; ++q) {
        answerRight();
        // The fiftieth answer ends the test, so NEXT is pressed 49 times.
        if (q < 49) next();
    }
    ASSERT_EQ(VelmoraProbe::state(*w).TestFinished, 1);
    const QStringList results =
        QDir(tree.real("c:\\Test\\Tests\\Results")).entryList({"*Results.csv"}, QDir::Files);
    ASSERT_EQ(results.size(), 1);
    // Test title, typed name and score open the file name; fifty right answers out of fifty give
    // 100 percent. The rest of the name is left open.
    EXPECT_TRUE(results[0].startsWith(QStringLiteral("StateCapitals_Newcomer_100 percent_")));
}

}  // namespace

}  // namespace velmora
