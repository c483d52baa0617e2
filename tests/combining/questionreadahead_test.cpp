// SPDX-License-Identifier: GPL-3.0-or-later
#include "combining/questionreadahead.h"

#include "combining/numberedlines.h"
#include "testfile/testwriter.h"

#include "support/temptree.h"
#include "support/testfilebuilder.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace velmora {

namespace {

// Files of every outcome, many more of them than are read ahead: each taken in turn is what
// reading that file alone gives.
TEST(QuestionReadAhead, EachFileTakenIsWhatReadingItAloneGives) {
    TempTree tree;
    QByteArray latin = TestFileBuilder("latin").numbered(4).bytes();
    latin.replace("a4", "caf\xe9");  // not UTF-8: read again as Windows-1252
    const QByteArray kinds[] = {TestFileBuilder("five").numbered(5).bytes(), "no test\r\n", latin,
                                TestFileBuilder("cut").numbered(3).noEnd().bytes(),
                                TestFileBuilder("none").bytes()};
    QStringList paths;
    for (int i = 0; i < 60; ++i) {
        const QString path = QStringLiteral("c:\\Test\\f%1.csv").arg(i);
        if (i % 6 != 5) tree.put(path, kinds[i % 6]);  // every sixth is missing
        paths << path;
    }
    QuestionReadAhead files(tree.drives(), paths);
    ASSERT_EQ(files.count(), paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const auto got = files.take(i);
        const auto want = readFileQuestions(tree.drives(), paths[i]);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->opened, want->opened) << i;
        EXPECT_EQ(got->test, want->test) << i;
        EXPECT_EQ(got->reason, want->reason) << i;
        EXPECT_EQ(got->rows, want->rows) << i;
        EXPECT_EQ(got->questions(), want->questions()) << i;
        for (size_t k = 0; k < got->fields.size(); ++k) {
            ASSERT_EQ(got->fields[k].count(), want->fields[k].count()) << i;
            for (qsizetype r = 0; r < want->fields[k].count(); ++r)
                EXPECT_EQ(got->fields[k].item(r), want->fields[k].item(r)) << i << " " << r;
        }
    }
}

TEST(QuestionReadAhead, OneFileAloneGivesItsQuestionsAndTheKindOfFailure) {
    TempTree tree;
    QByteArray latin = TestFileBuilder("latin").numbered(4).bytes();
    latin.replace("a4", "caf\xe9");
    tree.put("c:\\Test\\latin.csv", latin);
    tree.put("c:\\Test\\none.csv", "no test\r\n");
    const auto read = readFileQuestions(tree.drives(), "c:\\Test\\latin.csv");
    EXPECT_TRUE(read->test);
    EXPECT_EQ(read->questions(), 4);
    EXPECT_EQ(read->rows, 5);
    EXPECT_EQ(read->fields[3].item(3), QString::fromUtf8("café"));
    EXPECT_EQ(read->fields[3].item(4), QString());  // the end record's row, blanked
    const auto none = readFileQuestions(tree.drives(), "c:\\Test\\none.csv");
    EXPECT_TRUE(none->opened);
    EXPECT_FALSE(none->test);
    const auto missing = readFileQuestions(tree.drives(), "c:\\Test\\missing.csv");
    EXPECT_FALSE(missing->opened);
    EXPECT_FALSE(missing->reason.isEmpty());
}

// Numbering on: each file's first number counts on from the questions of every file before,
// whatever they were, and its lines are what the writer gives for its questions so numbered,
// unless they take more than asked.
TEST(QuestionReadAhead, NumbersOnThroughTheFilesAndWritesTheLinesThatFit) {
    TempTree tree;
    const QByteArray kinds[] = {TestFileBuilder("five").numbered(5).bytes(), "no test\r\n",
                                TestFileBuilder("many").numbered(40).bytes(),
                                TestFileBuilder("none").bytes()};
    QStringList paths;
    for (int i = 0; i < 50; ++i) {
        const QString path = QStringLiteral("c:\\Test\\f%1.csv").arg(i);
        if (i % 5 != 4) tree.put(path, kinds[i % 5]);  // every fifth is missing
        paths << path;
    }
    // Five questions' lines fit, forty's do not.
    const qsizetype limit = 600;
    QuestionReadAhead files(tree.drives(), paths, limit);
    qsizetype number = 1;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        auto got = files.take(i);
        const auto& f = got->fields;
        EXPECT_EQ(got->firstNumber, number) << i;
        const QByteArray lines =
            numberedLines(NumberedQuestions{f[1], f[2], f[3], got->questions(), number}, 1 << 20);
        EXPECT_EQ(got->lines, lines.size() <= limit ? lines : QByteArray()) << i;
        EXPECT_EQ(got->lines.isEmpty(), i % 5 != 0) << i;  // only the five questions' fit
        number += got->questions();
        files.giveBack(std::move(got));
    }
    EXPECT_EQ(number, 1 + 10 * (5 + 40));
}

// Hundreds of files, a large one among many small ones so that the workers end them out of
// order: the numbers still count on in list order, past as many files as are read ahead; the
// work handed on runs once a file, in the order handed on, beside the caller.
TEST(QuestionReadAhead, LongListsAreNumberedInOrderAndTheirHandedOnWorkRunsInOrder) {
    TempTree tree;
    const QByteArray kinds[] = {TestFileBuilder("large").numbered(3000).bytes(),
                                TestFileBuilder("one").numbered(1).bytes(), "no test\r\n",
                                TestFileBuilder("seven").numbered(7).bytes()};
    const qsizetype questionsOf[] = {3000, 1, 0, 7};
    QStringList paths;
    std::vector<qsizetype> firstNumbers;
    qsizetype number = 1;
    for (int i = 0; i < 400; ++i) {
        const int kind = i % 37 == 0 ? 0 : 1 + i % 3;
        const QString path = QStringLiteral("c:\\Test\\f%1.csv").arg(i);
        if (i % 11 != 10) {
            tree.put(path, kinds[kind]);
        }
        paths << path;
        firstNumbers.push_back(number);
        if (i % 11 != 10) number += questionsOf[kind];
    }
    QuestionReadAhead files(tree.drives(), paths, 1 << 20);
    std::vector<qsizetype> order;  // touched only by the handed-on work until it is finished
    bool besideTheCaller = true;
    const Qt::HANDLE caller = QThread::currentThreadId();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        auto got = files.take(i);
        EXPECT_EQ(got->firstNumber, firstNumbers[size_t(i)]) << i;
        if (got->questions() > 0) {
            EXPECT_TRUE(got->lines.startsWith('"' + QByteArray::number(got->firstNumber) + '"'))
                << i;
        }
        files.handOn(std::move(got), [&order, &besideTheCaller, caller, i](FileQuestions&) {
            order.push_back(i);
            besideTheCaller = besideTheCaller && QThread::currentThreadId() != caller;
        });
    }
    files.finishHandedOn();
    std::vector<qsizetype> inOrder(size_t(paths.size()));
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(order, inOrder);
    EXPECT_TRUE(besideTheCaller);
}

// A combination stopped at its first file lets go of the files still being read.
TEST(QuestionReadAhead, DroppedAfterTheFirstFileEndsWithTheRestUntaken) {
    TempTree tree;
    QStringList paths;
    for (int i = 0; i < 200; ++i) {
        paths << QStringLiteral("c:\\Test\\f%1.csv").arg(i);
        tree.put(paths.back(), TestFileBuilder("f").numbered(50).bytes());
    }
    auto files = std::make_unique<QuestionReadAhead>(tree.drives(), paths);
    EXPECT_EQ(files->take(0)->questions(), 50);
    files.reset();
    // The tree is still whole and readable once the workers are gone.
    EXPECT_EQ(readFileQuestions(tree.drives(), paths.back())->questions(), 50);
}

}  // namespace

}  // namespace velmora
