// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"
#include "support/waitwithin.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>

#include <QTabWidget>
#include <algorithm>

namespace velmora {
namespace {

// Uses the class window as a teacher would, by keys and clicks, over real results files, and
// compares its tables, charts and status lines with figures that follow from the answers written.
// Most tests start from the four attempts of writeClass; those on languages, scrolling and huge
// texts write their files first and open the window themselves. Files are read and filters applied
// on the feed's thread, so checks after such a change wait for the result, while sorting and focus
// are checked at once. Tables are read by column number, so a moved column changes many checks.
const QString Capitals = QStringLiteral("Capitals");

QString stamp(int second) {
    // Pads to two digits: 5 gives '3-15-2024_2 05 05_PM'. Seconds from 0 to 59 make a valid time.
    return QStringLiteral("3-15-2024_2 05 %1_PM").arg(second, 2, 10, QLatin1Char('0'));
}

// Four attempts at one test: Ann twice (25 %, then 100 %), Ben 50 %, Cleo 75 %.
void writeClass(const ClassFolder& c) {
    // Both of Ann's attempts stand in one file, one block after the other.
    c.write(QStringLiteral("Ann_Results.csv"),
            resultsBlock(QStringLiteral("Ann"), stamp(1), Capitals, {true, false, false, false}) +
                resultsBlock(QStringLiteral("Ann"), stamp(5), Capitals, {true, true, true, true}));
    c.write(QStringLiteral("Ben_Results.csv"),
            resultsBlock(QStringLiteral("Ben"), stamp(2), Capitals, {true, true, false, false}));
    c.write(QStringLiteral("Cleo_Results.csv"),
            resultsBlock(QStringLiteral("Cleo"), stamp(3), Capitals, {true, true, true, false}));
}

// The attempts' times in the short forms of the language shown, with its digits.
class ClassDates : public ClassWindowTest {
protected:
    // The language holds for the whole program, so it is set back for the tests that follow.
    void TearDown() override { (void)loadLanguage(QString()); }
};

TEST_F(ClassDates, FollowTheLanguagesLocale) {
    writeClass(folder);
    struct Case {
        const char* language;
        const char* shape;
    };
    // For 2:05:01 PM on 15 March 2024, French gives 15/03/2024 14:05:01 and German 15.03.24
    // 14:05:01, with a short year. For Arabic only the digits are checked: at least one from
    // U+0660 to U+0669 and none from 0 to 9.
    for (const Case& c : {Case{"fr", "^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"},
                          Case{"de", "^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d$"},
                          Case{"ar", "^[^0-9]*[\\x{0660}-\\x{0669}][^0-9]*$"}}) {
        SCOPED_TRACE(c.language);
        // Loaded before open(), so that the window is built in this language.
        ASSERT_TRUE(loadLanguage(QString::fromLatin1(c.language)));
        ASSERT_NO_FATAL_FAILURE(open());
        // Without rows the loop below would check nothing and pass, so the test stops here if they
        // do not come.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return table("attemptsTable")->model()->rowCount() == 4; }, 5000));
        const QRegularExpression shape(QString::fromLatin1(c.shape));
        for (const QString& when : column(table("attemptsTable"), 3)) {
            EXPECT_TRUE(shape.match(when).hasMatch()) << when.toStdString();
        }
        // Window and feed both go before the next language is loaded, and open() starts afresh.
        window.reset();
        feed.reset();
    }
}

// What could not be read is told in the window's language.
TEST_F(ClassDates, WhatCouldNotBeReadIsToldInTheLanguage) {
    writeClass(folder);
    // The first line is a plain heading where a results file has its BOR record.
    folder.write(QStringLiteral("Eve_Results.csv"), QByteArray("Name,Score\r\nEve,3\r\n"));
    ASSERT_TRUE(loadLanguage(QStringLiteral("fr")));
    ASSERT_NO_FATAL_FAILURE(open());
    const QLabel* status = window->findChild<QLabel*>(QStringLiteral("statusLine"));
    ASSERT_NE(status, nullptr);
    // The file's name and the reason are both looked for, with the space that French sets before a
    // colon.
    const QString said = QStringLiteral(
        "Eve_Results.csv : pas un fichier de résultats : sa première ligne n’est pas un "
        "enregistrement BOR");
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->text().contains(said); }, 5000))
        << status->text().toStdString();
}

class ClassWindowUse : public ClassWindowTest {
protected:
    void SetUp() override {
        writeClass(folder);
        ASSERT_NO_FATAL_FAILURE(open(places));
        EXPECT_EQ_WITHIN(table("attemptsTable")->model()->rowCount(), 4, 5000);
    }
    ClassPlaces places;
};

TEST_F(ClassWindowUse, SortsByAClickOnAHeaderAndFiltersByKeys) {
    QTableView* attempts = table("attemptsTable");
    QHeaderView* header = attempts->horizontalHeader();
    // Clicks the middle of the header of column 6, the percentages. Near an edge the click could
    // take hold of the resize handle instead of sorting.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(6) + header->sectionSize(6) / 2,
                             header->height() / 2));
    // By number, not by text, where "100" would come first.
    EXPECT_EQ(column(attempts, 6), (QStringList{QStringLiteral("25"), QStringLiteral("50"),
                                                QStringLiteral("75"), QStringLiteral("100")}));

    attempts->setFocus();
    key(Qt::Key_U, Qt::AltModifier);  // St&udent:
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("studentFilter"));
    // One step down from the entry for all students is Ann, the first name.
    key(Qt::Key_Down);
    EXPECT_EQ_WITHIN(column(attempts, 0),
                     (QStringList{QStringLiteral("Ann"), QStringLiteral("Ann")}), 5000);
    // Column 2 numbers a student's attempts, so both of Ann's are there.
    EXPECT_EQ(column(attempts, 2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    key(Qt::Key_A, Qt::AltModifier);  // &Attempts:
    key(Qt::Key_End);                 // the best
    // Of Ann's 25 and 100 the best is left.
    EXPECT_EQ_WITHIN(column(attempts, 6), QStringList{QStringLiteral("100")}, 5000);

    key(Qt::Key_T, Qt::AltModifier);  // the &Tests tab
    QTableView* tests = table("testsTable");
    EXPECT_TRUE(tests->isVisible());
    key(Qt::Key_C, Qt::AltModifier);  // back to the &Class tab from the filters: focus stays
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("attemptsChoice"));
    attempts->setFocus();
    key(Qt::Key_T, Qt::AltModifier);  // from the table, now hidden, into the tests' table
    EXPECT_EQ(QApplication::focusWidget(), tests);
    EXPECT_EQ(column(tests, 0), QStringList{Capitals});
    // One attempt, not four: the choice of Ann and of the best attempt holds on this tab too.
    EXPECT_EQ(column(tests, 1), QStringList{QStringLiteral("1")});
}

// A results file written in pieces while the window shows is counted once it is whole; the
// row chosen stays chosen as the table grows.
TEST_F(ClassWindowUse, ShowsAFileWrittenInPiecesOnceWholeKeepingTheSelection) {
    QTableView* attempts = table("attemptsTable");
    click(attempts, 2, 0);
    // The time and the name together tell the attempt apart, as its row may change when others
    // arrive.
    const QString chosen = attempts->currentIndex().siblingAtColumn(3).data().toString();
    const QString who = attempts->currentIndex().siblingAtColumn(0).data().toString();

    const QByteArray whole =
        resultsBlock(QStringLiteral("Dan"), stamp(0), Capitals, {false, false, false, true});
    const QString name = QStringLiteral("Dan_Results.csv");
    // The last cut leaves 'EO' in the file, so that even a half-written end line is tried. The
    // third answer is wrong, which is why '3,Wrong' is found.
    const qsizetype cuts[] = {30, whole.indexOf("3,Wrong"), whole.indexOf("EOR") + 2};
    qsizetype at = 0;
    for (qsizetype cut : cuts) {
        folder.append(name, whole.mid(at, cut - at));
        at = cut;
        // Nothing should change, so there is nothing to wait for: a fixed pause gives the feed
        // time to look at the piece.
        QTest::qWait(400);
        EXPECT_EQ(attempts->model()->rowCount(), 4) << "after " << cut << " bytes";
        EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("statusLine"))
                         ->text()
                         .contains(QLatin1String("Could not be read")));
    }
    clock.when = QDateTime::currentDateTime().addSecs(5);
    folder.append(name, whole.mid(at));
    EXPECT_EQ_WITHIN(attempts->model()->rowCount(), 5, 3000);
    // Waits once more and counts again, to catch a block that a later scan would add a second
    // time.
    QTest::qWait(400);
    EXPECT_EQ(attempts->model()->rowCount(), 5);
    EXPECT_EQ(attempts->currentIndex().siblingAtColumn(0).data().toString(), who);
    EXPECT_EQ(attempts->currentIndex().siblingAtColumn(3).data().toString(), chosen);
    // The selection must be one row still, neither lost nor spread by the new one.
    EXPECT_EQ(attempts->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("arrivalsLine"))
                    ->text()
                    .endsWith(QLatin1String(": 5")))
        << window->findChild<QLabel*>(QStringLiteral("arrivalsLine"))->text().toStdString();
}

TEST_F(ClassWindowUse, SaysAVanishedFolderAndReadsItWhenItReturns) {
    const QLabel* status = window->findChild<QLabel*>(QStringLiteral("statusLine"));
    const QString away = folder.folder() + QStringLiteral(".away");
    ASSERT_TRUE(QDir().rename(folder.folder(), away));
    EXPECT_TRUE_WITHIN(status->text().contains(QLatin1String("is not there")), 5000);
    // The attempts read before stay in the table while the folder is gone.
    EXPECT_EQ(table("attemptsTable")->model()->rowCount(), 4);

    ASSERT_TRUE(QDir().rename(away, folder.folder()));
    // The folder is put back before this write, which would otherwise create a new one at its
    // path.
    folder.write(QStringLiteral("Dan_Results.csv"),
                 resultsBlock(QStringLiteral("Dan"), stamp(9), Capitals, {true, true, true, true}));
    EXPECT_EQ_WITHIN(table("attemptsTable")->model()->rowCount(), 5, 5000);
    // Checked without waiting: once the fifth row shows, the notice must be gone as well.
    EXPECT_FALSE(status->text().contains(QLatin1String("is not there")))
        << status->text().toStdString();
}

// A file's name is shown as it stands, even where it holds what looks like a place for a number.
TEST_F(ClassWindowUse, NamesAFileThatCouldNotBeReadAsItStands) {
    const QLabel* status = window->findChild<QLabel*>(QStringLiteral("statusLine"));
    // The block is whole and only the line after it is wrong, which is enough for the file to be
    // named.
    folder.write(QStringLiteral("Eve%1_Results.csv"),
                 resultsBlock(QStringLiteral("Eve"), stamp(7), Capitals, {true, true, true, true}) +
                     QByteArray("a stray line\r\n"));
    EXPECT_TRUE_WITHIN(status->text().contains(QLatin1String("Could not be read")), 5000);
    EXPECT_TRUE(status->text().contains(QLatin1String("Eve%1_Results.csv:")))
        << status->text().toStdString();
    // With a pattern such as '%1: %2' filled in two steps, the second text would land in the
    // name's own %1 and leave %2 standing. A leftover %2 shows just that.
    EXPECT_FALSE(status->text().contains(QLatin1String("%2"))) << status->text().toStdString();
}

TEST_F(ClassWindowUse, OpensAStudentsAnswersWithEnter) {
    QTableView* attempts = table("attemptsTable");
    // Ben's row is looked up, so the test does not rest on the order of the table.
    const int ben = int(column(attempts, 0).indexOf(QStringLiteral("Ben")));
    click(attempts, ben, 0);
    key(Qt::Key_Return);
    QTableView* answers = table("studentTable");
    EXPECT_EQ(QApplication::focusWidget(), answers);
    ASSERT_EQ(answers->model()->rowCount(), 4);
    // Question, answer chosen, right answer, result.
    const int cols[] = {4, 5, 6, 7};
    // Ben has the first two of four right, so his third row shows the question, the wrong answer
    // he chose, the right one and the result.
    const QStringList third[] = {{QStringLiteral("s q3")},
                                 {QStringLiteral("wrong3")},
                                 {QStringLiteral("a3")},
                                 {QStringLiteral("Wrong")}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(answers->model()->index(2, cols[i]).data().toString(), third[i][0]) << i;
    }
    // The first row is one he had right, so the result column is seen with both its values.
    EXPECT_EQ(answers->model()->index(0, 7).data().toString(), QStringLiteral("Right"));
}

TEST_F(ClassWindowUse, ShowsTheQuestionsFiguresWithFlagsAndChartsThatTellThem) {
    key(Qt::Key_O, Qt::AltModifier);  // the Questi&ons tab
    QTableView* items = table("itemsTable");
    ASSERT_TRUE(items->isVisible());
    // Hardest first: q4 was answered right once in four, q1 by everyone.
    EXPECT_EQ(column(items, 1).first(), QStringLiteral("s q4"));
    // Only Ann's second attempt has q4 right: 1 of 4 is 0.250.
    EXPECT_EQ(column(items, 5).first(), QStringLiteral("0.250"));
    // All four attempts have q1 right, a facility of 1, which is above 0.9; as the easiest it
    // stands last.
    EXPECT_EQ(column(items, 9).last(), QStringLiteral("very easy (facility above 0.9)"));

    // The choice of q4 fills the chart and the table of wrong answers below.
    click(items, 0, 1);
    const auto* wrongChart = window->findChild<QChartView*>(QStringLiteral("wrongChart"));
    const QString told = wrongChart->accessibleDescription();
    // Ann's first attempt, Ben's and Cleo's each gave wrong4, so three are counted. The chart
    // tells it in words, for those who cannot see the bars.
    EXPECT_TRUE(told.contains(QLatin1String("wrong4: 3"))) << told.toStdString();
    QTableView* wrong = table("wrongTable");
    EXPECT_EQ(column(wrong, 0), QStringList{QStringLiteral("wrong4")});
    EXPECT_EQ(column(wrong, 1), QStringList{QStringLiteral("3")});
    const auto* facility = window->findChild<QChartView*>(QStringLiteral("facilityChart"));
    EXPECT_TRUE(facility->accessibleDescription().contains(QLatin1String("s q4: 0.25")))
        << facility->accessibleDescription().toStdString();
    // The chart takes the focus by Tab and by click, without which its description could not be
    // reached by keys.
    EXPECT_EQ(facility->focusPolicy(), Qt::StrongFocus);
}

// A student's name and a question of a megabyte each, as a hostile file may hold them: the
// window shows their starts, and the rest of the class as usual.
class ClassWindowOwnClass : public ClassWindowTest {};

// A class of sixty attempts scrolled to its end by keys stays there when another arrives.
TEST_F(ClassWindowOwnClass, KeepsTheScrollPositionWhenAnAttemptArrives) {
    for (int i = 0; i < 60; ++i) {
        // One file and one attempt for each student; i % 60 keeps the seconds valid should the
        // loop grow.
        folder.write(QStringLiteral("S%1_Results.csv").arg(i),
                     resultsBlock(QStringLiteral("S%1").arg(i), stamp(i % 60), Capitals, {true}));
    }
    ASSERT_NO_FATAL_FAILURE(open());
    QTableView* attempts = table("attemptsTable");
    EXPECT_EQ_WITHIN(attempts->model()->rowCount(), 60, 5000);
    click(attempts, 0, 0);
    // The click gave the table the focus, so Ctrl+End moves to its last row and scrolls there.
    key(Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    const int scrolled = attempts->verticalScrollBar()->value();
    // If the whole table fitted into the window, the comparison below would be of 0 with 0 and
    // prove nothing.
    ASSERT_GT(scrolled, 0);
    const QString chosen = attempts->currentIndex().siblingAtColumn(0).data().toString();
    folder.write(QStringLiteral("Late_Results.csv"),
                 resultsBlock(QStringLiteral("Late"), stamp(30), Capitals, {false}));
    EXPECT_EQ_WITHIN(attempts->model()->rowCount(), 61, 5000);
    // Lets the layout that follows the new row finish before the scroll bar is read.
    QApplication::processEvents();
    EXPECT_EQ(attempts->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(attempts->currentIndex().siblingAtColumn(0).data().toString(), chosen);
}

TEST_F(ClassWindowOwnClass, ShowsTheStartOfHugeTextsAndGoesOn) {
    writeClass(folder);
    // 1 << 20 is 1,048,576 characters.
    const QString huge = QStringLiteral("N").repeated(1 << 20);
    QByteArray block = resultsBlock(huge, stamp(7), Capitals, {true, false, true, true});
    // Swaps the question's stationary part and text in the finished bytes, so the block stays
    // whole with one row a megabyte long.
    block.replace("s,q2,", "s," + QByteArray(1 << 20, 'Q') + ",");
    folder.write(QStringLiteral("Huge_Results.csv"), block);
    ASSERT_NO_FATAL_FAILURE(open());
    QTableView* attempts = table("attemptsTable");
    EXPECT_EQ_WITHIN(attempts->model()->rowCount(), 5, 5000);
    const QStringList names = column(attempts, 0);
    // The longest name is the huge one, wherever its row is.
    const QString shown = *std::max_element(names.begin(), names.end(),
                                            [](auto& a, auto& b) { return a.size() < b.size(); });
    // The limit counts the mark of omission: 999 letters and then the ellipsis, U+2026.
    EXPECT_EQ(shown.size(), 1000);
    EXPECT_TRUE(shown.startsWith(QLatin1String("NNNN")));
    EXPECT_EQ(shown.back(), QChar(0x2026));
    key(Qt::Key_O, Qt::AltModifier);
    for (const QString& q : column(table("itemsTable"), 1)) EXPECT_LE(q.size(), 1000);
    // The four usual questions and the long one, which matches none of them. The three others of
    // the huge block fall in with q1, q3 and q4.
    EXPECT_EQ(table("itemsTable")->model()->rowCount(), 5);
}

// On each tab, Tab reaches every control the window shows, and each tells a screen reader its
// name; the charts also tell their figures.
TEST_F(ClassWindowUse, EveryControlIsReachedByTabAndNamed) {
    // The Alt keys of the window's four tabs.
    const Qt::Key tabKeys[] = {Qt::Key_C, Qt::Key_T, Qt::Key_O, Qt::Key_S};
    for (Qt::Key tab : tabKeys) {
        table("attemptsTable")->setFocus();
        key(tab, Qt::AltModifier);
        QSet<QWidget*> reached;
        // Goes round with Tab and notes the focus before each press. The count has to be larger
        // than the number of stops on a tab, or controls further on would be reported as not
        // reached.
        for (int i = 0; i < 60; ++i) {
            reached.insert(QApplication::focusWidget());
            key(Qt::Key_Tab);
        }
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Leaves out what Tab is not meant to reach: hidden or disabled widgets, those without
            // Tab focus, those that pass the focus to a proxy, and parts inside a button.
            if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
                w->focusProxy() || qobject_cast<QAbstractButton*>(w->parentWidget()))
                continue;
            const QString what =
                w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
            EXPECT_TRUE(reached.contains(w)) << what.toStdString() << " is not reached by Tab";
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(w);
            // Stops before the next line would use a null interface.
            ASSERT_NE(told, nullptr) << what.toStdString();
            EXPECT_FALSE(told->text(QAccessible::Name).isEmpty())
                << what.toStdString() << " has no name";
        }
    }
    const auto* chart = window->findChild<QChartView*>(QStringLiteral("facilityChart"));
    // The chart was found as const, but the accessibility query takes a plain QObject pointer;
    // nothing is changed through it.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(const_cast<QChartView*>(chart))
                     ->text(QAccessible::Description)
                     .isEmpty());
}

}  // namespace
}  // namespace velmora
