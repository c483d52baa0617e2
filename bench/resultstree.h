// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>

namespace velmora::resultsbench {

// Generates repeatable results files for the benchmarks: the tree's constructor spreads the blocks
// over student and test pairs, takes each block's text from the function, and writes it to a
// temporary folder. Text depends only on student, test and attempt, so equal arguments give equal
// bytes. The listed paths last as long as the tree, whose folder is deleted with it.
constexpr int Students = 30, Tests = 50, Questions = 20;

// One results block of `student` at `test`, attempt `a`, 20 questions, as the program writes it.
inline QString resultsBlock(int student, int test, int a) {
    QString text = QStringLiteral("BOR,50 %,Student %1,3-%2-2024_2 05 09_PM,Test %3\r\n")
                       .arg(student)
                       .arg(1 + a % 28)
                       .arg(test);
    text += QStringLiteral(
        "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,"
        "Choice 3,Choice 4\r\n");
    for (int q = 0; q < Questions; ++q) {
        // Student 0, attempt 0 gets questions 0, 3, 6 and so on wrong; another student or attempt
        // shifts the pattern.
        const bool right = (q + a + student) % 3 != 0;
        const QString answer = QStringLiteral("Capital %1").arg(q);
        const QString wrong = QStringLiteral("Capital %1").arg((q + 1) % Questions);
        // The three single calls fill %1 to %3; the last fills %4 to %6 together, with %4 used
        // both as correct answer and as Choice 1.
        text +=
            QStringLiteral("%1,%2,The Capital of :,State %3,%4,%5,%4,%6,Capital 98,Capital 99\r\n")
                .arg(q + 1)
                .arg(right ? "Correct" : "Wrong")
                .arg(q)
                .arg(answer, right ? answer : wrong, wrong);
    }
    return text + QStringLiteral("EOR\r\n");
}

// A folder of results: `blocks` blocks over the 1,500 pairs of 30 students and 50 tests, one
// file per pair, or all of them in one file.
struct ResultsTree {
    QTemporaryDir dir;
    QStringList files;
    qint64 bytes = 0;

    ResultsTree(int blocks, bool oneFile) {
        if (!dir.isValid()) throw std::runtime_error("cannot make a temporary folder");
        int written = 0;
        QFile single(dir.filePath(QStringLiteral("All_Results.csv")));
        if (oneFile && !single.open(QIODevice::WriteOnly)) {
            throw std::runtime_error("cannot write a results file");
        }
        for (int t = 0; t < Tests; ++t) {
            for (int s = 0; s < Students; ++s) {
                const int pair = t * Students + s;
                // The running total is rounded down, then what is already written is subtracted,
                // so the counts add up to exactly `blocks`. With 6250 the first six pairs get 4,
                // 4, 4, 4, 4 and 5.
                const int attempts =
                    int((qint64(blocks) * (pair + 1)) / (Tests * Students)) - written;
                written += attempts;
                QString text;
                for (int a = 0; a < attempts; ++a) text += resultsBlock(s, t, a);
                const QByteArray b = text.toUtf8();
                bytes += b.size();
                if (oneFile) {
                    if (single.write(b) != b.size()) throw std::runtime_error("cannot write");
                    continue;
                }
                const QString path =
                    dir.filePath(QStringLiteral("Test %1_Student %2_Results.csv").arg(t).arg(s));
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) {
                    throw std::runtime_error("cannot write a results file");
                }
                files << path;
            }
        }
        if (oneFile) files << single.fileName();
    }
};

}  // namespace velmora::resultsbench
