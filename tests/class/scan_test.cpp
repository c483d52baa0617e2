// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/classfeed.h"
#include "class/resultsscan.h"
#include "classfixture.h"
#include "support/waitwithin.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace velmora {
namespace {

// Checks how results folders are read, first through ResultsScan called by hand and then through
// ClassFeed, which does the reading on a thread. Each test writes real files into a ClassFolder of
// its own, calls rescan() and compares the attempts and problems the scan then holds. rescan()
// says whether anything changed, and what the scan holds is brought up to date by that call alone.
// problems() takes the current time as an argument, so a test can make a file look old without
// waiting.
const QString Ann = QStringLiteral("Ann_Capitals_Results.csv");
const QString Ben = QStringLiteral("Ben_Capitals_Results.csv");
const QString Stamp = QStringLiteral("3-15-2024_2 05 09_PM");
const QString Capitals = QStringLiteral("Capitals");

QStringList students(const Attempts& attempts) {
    QStringList names;
    for (const Attempt& a : attempts) names << a.student();
    return names;
}

// readsDone() counts files read: two at first, still two after a scan with nothing new, and three
// once Ann's file has grown, since Ben's is left alone.
TEST(ResultsScan, ReadsOnlyTheFilesThatChanged) {
    ClassFolder c;
    c.write(Ann, resultsBlock(QStringLiteral("Ann"), Stamp, Capitals, {true, false}));
    c.write(Ben, resultsBlock(QStringLiteral("Ben"), Stamp, Capitals, {true, true}));
    ResultsScan scan({c.folder()});
    EXPECT_TRUE(scan.rescan());
    EXPECT_EQ(scan.readsDone(), 2);
    EXPECT_FALSE(scan.rescan());
    EXPECT_EQ(scan.readsDone(), 2);

    c.append(Ann, resultsBlock(QStringLiteral("Ann"), Stamp, Capitals, {true, true}));
    EXPECT_TRUE(scan.rescan());
    EXPECT_EQ(scan.readsDone(), 3);
    const Attempts all = scan.attempts();
    EXPECT_EQ(students(all),
              (QStringList{QStringLiteral("Ann"), QStringLiteral("Ann"), QStringLiteral("Ben")}));
    // The second attempt is numbered as the student's second, the file's arrivals kept.
    EXPECT_EQ(all[1].number, 2);
    EXPECT_EQ(scan.arrivals().size(), all.size());
}

// A block written in pieces is never counted half: nothing of it counts until its EOR line,
// and the unfinished end is not reported while the file is fresh.
TEST(ResultsScan, CountsABlockWrittenInPiecesOnceWhole) {
    ClassFolder c;
    const QByteArray whole = resultsBlock(QStringLiteral("Ann"), Stamp, Capitals, {true, false});
    ResultsScan scan({c.folder()});
    scan.rescan();
    // Cuts within the first line or so, before the second answer and before the end line. They
    // must rise, because each piece runs from the last cut to this one. The second answer is the
    // wrong one, so its row is found by '2,Wrong'.
    const qsizetype cuts[] = {5, 60, whole.indexOf("2,Wrong"), whole.indexOf("EOR")};
    qsizetype written = 0;
    for (qsizetype cut : cuts) {
        c.append(Ann, whole.mid(written, cut - written));
        written = cut;
        scan.rescan();
        EXPECT_TRUE(scan.attempts().empty()) << "after " << cut << " bytes";
        // With the real time the file was written a moment ago, so its open end is no problem yet.
        EXPECT_TRUE(scan.problems(QDateTime::currentDateTime()).empty()) << cut;
    }
    // Left unfinished for long, it is a cut-off block like any other.
    const std::vector<Problem> later = scan.problems(QDateTime::currentDateTime().addSecs(120));
    ASSERT_EQ(later.size(), 1u);
    EXPECT_TRUE(later[0].message.contains(QLatin1String("cut off")))
        << later[0].message.toStdString();

    // The rest starts at the EOR line, which makes the block count.
    c.append(Ann, whole.mid(written));
    EXPECT_TRUE(scan.rescan());
    ASSERT_EQ(scan.attempts().size(), 1u);
    // One of the two answers is right, and the pieces read before have added nothing twice.
    EXPECT_EQ(scan.attempts()[0].correctCount(), 1);
    // Even seen two minutes later, a finished block leaves no complaint behind.
    EXPECT_TRUE(scan.problems(QDateTime::currentDateTime().addSecs(120)).empty());
}

TEST(ResultsScan, DropsRemovedFilesAndKeepsAVanishedFolderUntilItReturns) {
    ClassFolder c;
    c.write(Ann, resultsBlock(QStringLiteral("Ann"), Stamp, Capitals, {true}));
    // A file one folder down is read as well.
    c.write(QStringLiteral("sub/") + Ben,
            resultsBlock(QStringLiteral("Ben"), Stamp, Capitals, {true}));
    ResultsScan scan({c.folder()});
    scan.rescan();
    ASSERT_EQ(scan.attempts().size(), 2u);

    // A file deleted while its folder stands takes its attempts with it, unlike the vanished
    // folder below.
    ASSERT_TRUE(QFile::remove(c.path(Ann)));
    EXPECT_TRUE(scan.rescan());
    EXPECT_EQ(students(scan.attempts()), QStringList{QStringLiteral("Ben")});

    // The new name lies beside the scanned folder, so the scan does not find the files there.
    const QString away = c.folder() + QStringLiteral(".away");
    ASSERT_TRUE(QDir().rename(c.folder(), away));
    EXPECT_TRUE(scan.rescan());
    EXPECT_EQ(scan.missingFolders(), QStringList{c.folder()});
    // The folder's loss counts as a change, yet the attempts last read from it stay.
    EXPECT_EQ(students(scan.attempts()), QStringList{QStringLiteral("Ben")});
    const std::vector<Problem> said = scan.problems(QDateTime::currentDateTime());
    ASSERT_EQ(said.size(), 1u);
    // One problem names the folder, instead of one for each file in it.
    EXPECT_EQ(said[0].file, c.folder());

    ASSERT_TRUE(QDir().rename(away, c.folder()));
    // Written only after the folder is back: write() makes missing folders and would put a new
    // Results in its place.
    c.write(QStringLiteral("Cleo_Results.csv"),
            resultsBlock(QStringLiteral("Cleo"), Stamp, Capitals, {false}));
    EXPECT_TRUE(scan.rescan());
    EXPECT_TRUE(scan.missingFolders().isEmpty());
    // Cleo's file lies directly in the folder and Ben's in sub, so the order is not that of the
    // students' names.
    EXPECT_EQ(students(scan.attempts()),
              (QStringList{QStringLiteral("Cleo"), QStringLiteral("Ben")}));
}

TEST(ResultsScan, NamesAFileOfNoResultsAndPassesOverAPipe) {
    ClassFolder c;
    c.write(Ann, resultsBlock(QStringLiteral("Ann"), Stamp, Capitals, {true}));
    // A pipe planted at a results file's name, with no writer: read, it would never end.
    const QString pipe = c.path(QStringLiteral("Cleo_Results.csv"));
    // encodeName gives the path in the bytes the file system uses, as mkfifo knows nothing of
    // QString.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    c.write(Ben, "Question,Answer\r\n");
    ResultsScan scan({c.folder()});
    scan.rescan();
    EXPECT_EQ(students(scan.attempts()), QStringList{QStringLiteral("Ann")});
    const std::vector<Problem> said = scan.problems(QDateTime::currentDateTime());
    // Only Ben's file, which has no results block, is named; the pipe is passed over without a
    // word.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].file, c.path(Ben));
}

// The feed reads on its own thread and hands over a new snapshot when a file lands, without
// being asked, through the file system's word or the poll.
TEST(ClassFeed, HandsOverWhatLandsWhileItWatches) {
    ClassFolder c;
    c.write(Ann, resultsBlock(QStringLiteral("Ann"), Stamp, Capitals, {true}));
    ClassFeed feed({c.folder()}, QLocale(), 200);
    // Listens before start(), so that the first signal cannot be missed.
    QSignalSpy spy(&feed, &ClassFeed::updated);
    feed.start();
    ASSERT_TRUE(spy.wait(5000));
    ASSERT_EQ(feed.latest()->attemptsRead, 1);

    // Nothing is called on the feed after this write; the new count has to come by itself.
    c.write(Ben, resultsBlock(QStringLiteral("Ben"), Stamp, Capitals, {false, true}));
    EXPECT_EQ_WITHIN(feed.latest()->attemptsRead, 2, 5000);
    // Both students took the same title, so their attempts come together under one test.
    ASSERT_EQ(feed.latest()->tests.size(), 1u);
    EXPECT_EQ(feed.latest()->tests[0].attempts.size(), 2u);

    AttemptSelection onlyBen;
    onlyBen.student = QStringLiteral("Ben");
    feed.setSelection(onlyBen);
    // latest() is asked again at each try, since a new snapshot replaces the old one.
    EXPECT_EQ_WITHIN(feed.latest()->tests[0].attempts.size(), size_t(1), 5000);
    EXPECT_EQ(feed.latest()->tests[0].attempts[0].student(), QStringLiteral("Ben"));
    // The selection narrows the attempts but not the list of students, so another student can
    // still be chosen.
    EXPECT_EQ(feed.latest()->students, (QStringList{QStringLiteral("Ann"), QStringLiteral("Ben")}));
}

}  // namespace
}  // namespace velmora
