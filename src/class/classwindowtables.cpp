// SPDX-License-Identifier: GPL-3.0-or-later
// The class window's tables, filled from the snapshot shown.
#include "class/classwindow.h"

#include "class/itemcharts.h"
#include "class/keyedtablemodel.h"
#include "class/lookagaintexts.h"
#include "platform/language.h"
#include "results/statsreport.h"

#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QtConcurrent/QtConcurrentMap>

#include <iterator>
#include <limits>
#include <numeric>

namespace velmora {

namespace {

TableCell text(const QString& t) {
    return {t, {}, false};
}

// The class table has a row per attempt, tens of thousands of them: its numbers are written
// with one locale, made once per fill, and its times without Qt's format parser.
TableCell count(qsizetype n, const QLocale& locale = shownLocale()) {
    // A single digit skips the locale's formatter where zero is written "0": 7 becomes u'0' + 7.
    // Negative numbers, numbers from 10 up and other digit sets go through toString().
    const bool plain = n >= 0 && n < 10 && locale.zeroDigit() == QLatin1String("0");
    return {plain ? QString(QChar(char16_t(u'0' + n))) : locale.toString(n), double(n), true};
}

TableCell figure(const std::optional<double>& value, int decimals) {
    // A missing figure gets the lowest double as its sort value, so such cells gather below the
    // real figures.
    return {figureText(value, decimals), value ? *value : -std::numeric_limits<double>::max(),
            true};
}

TableCell percent(double p, const QLocale& locale = shownLocale()) {
    // Twelve significant digits at most, without trailing zeros: two thirds of 100 shows as
    // 66.6666666667, and a half as 50.
    return {locale.toString(p, 'g', 12), p, true};
}

// Two digits of a time in the digits that begin at `zero`.
QString twoDigits(int n, char32_t zero) {
    // `n` must lie between 0 and 99; 7 gives a zero and a 7. Adding to `zero` works because the
    // ten digits of a script follow one another in Unicode.
    const char32_t digits[] = {zero + char32_t(n / 10), zero + char32_t(n % 10)};
    return QString::fromUcs4(digits, 2);
}

// The time of an attempt in the short date form of the language shown and its digits. A
// class's attempts fall on few days, so each day's date is made once, in `days`; the time, to
// the second, is written without Qt's format parser.
TableCell when(const Attempt& a, const QLocale& locale, QHash<QDate, QString>& days) {
    // Without a time the stamp is shown as it stands. Taking 1e15 from the order, so that 3
    // becomes -999999999999997, sorts these attempts far below ordinary times and keeps their own
    // order among themselves.
    if (!a.timed) return {a.stamp(), double(a.order) - 1e15, false};
    const QDateTime when = *a.when();
    const QDate d = when.date();
    auto day = days.constFind(d);
    if (day == days.constEnd()) day = days.insert(d, locale.toString(d, QLocale::ShortFormat));
    // Some scripts have digits that take two UTF-16 units, so the zero is read as a full code
    // point; an empty one falls back to "0".
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
    const QTime t = when.time();
    return {*day + QLatin1Char(' ') + twoDigits(t.hour(), zero) + QLatin1Char(':') +
                twoDigits(t.minute(), zero) + QLatin1Char(':') + twoDigits(t.second(), zero),
            double(a.time), false};
}

QString attemptKey(const Attempt& a) {
    // File and line stay the same from one snapshot to the next while the line keeps its place, so
    // the row can be recognised again.
    return a.file() + QLatin1Char('\n') + QString::number(a.line);
}

QString shownQuestion(const Attempt& a, const AnsweredQuestion& q) {
    QString shown = a.textOf(q.key).toString();
    // Replaces the one character at this position with a space: with 4, the fifth character. A
    // negative size, or one at or past the end, changes nothing.
    if (q.stationarySize >= 0 && q.stationarySize < shown.size()) {
        shown[q.stationarySize] = QLatin1Char(' ');
    }
    return shown;
}

}  // namespace

void ClassWindow::fillAttempts() {
    attempts_->setHeaders({tr("Student"), tr("Test"), tr("Attempt"), tr("When"), tr("Right"),
                           tr("Asked"), tr("Percent")});
    // A row per attempt, tens of thousands of them: each test's rows are made on the pool's
    // threads from the snapshot, which no thread changes, and then joined in order.
    const std::vector<TestSummary>& tests = snapshot_->tests;
    // Given its full size before the threads start, so each test's rows go into an element of
    // their own, with no lock and no element moving.
    std::vector<std::vector<TableRow>> perTest(tests.size());
    std::vector<size_t> order(tests.size());
    // The map runs over the indices 0, 1, 2 and so on instead of the tests, because a thread must
    // know which element of `perTest` to fill.
    std::iota(order.begin(), order.end(), size_t(0));
    // Blocks until the last test is done, so the locals captured by reference stay alive and the
    // join below finds complete parts.
    QtConcurrent::blockingMap(order, [&](size_t i) {
        const QLocale locale = shownLocale();
        // One cache for each test, since a shared one would be changed by several threads at once.
        QHash<QDate, QString> days;
        for (const Attempt& a : tests[i].attempts) {
            perTest[i].push_back(
                {attemptKey(a),
                 {text(a.student()), text(a.title()), count(a.number, locale),
                  when(a, locale, days), count(a.correctCount(), locale),
                  count(a.questionCount(), locale), percent(attemptPercent(a), locale)}});
        }
    });
    std::vector<TableRow> rows;
    size_t total = 0;
    for (const auto& part : perTest) total += part.size();
    rows.reserve(total);
    // Parts are joined in the order of the snapshot's tests, whichever thread finished first. The
    // rows are moved, which leaves `perTest` with emptied ones.
    for (auto& part : perTest) std::move(part.begin(), part.end(), std::back_inserter(rows));
    attempts_->setRows(std::move(rows));
}

void ClassWindow::fillTests() {
    // The words of velmora-results --tests.
    tests_->setHeaders({tr("Test"), tr("Attempts"), tr("Students"), tr("Questions"), tr("Mean %"),
                        tr("Median %"), tr("SD %"), tr("Lowest %"), tr("Highest %"), tr("KR-20"),
                        tr("SEM %")});
    std::vector<TableRow> rows;
    for (const TestSummary& t : snapshot_->tests) {
        const TestFigures& f = t.figures;
        // The title is the row's key, so it has to be unique among the tests of a snapshot.
        rows.push_back({t.title,
                        {text(t.title), count(qsizetype(t.attempts.size())), count(f.students),
                         count(qsizetype(t.questions.size())), figure(f.mean, 2),
                         figure(f.median, 2), figure(f.sd, 2), figure(f.lowest, 2),
                         figure(f.highest, 2), figure(f.kr20, 3), figure(f.sem, 2)}});
    }
    tests_->setRows(std::move(rows));
}

void ClassWindow::fillItems() {
    // The words of velmora-results --items, and the reasons to look again.
    items_->setHeaders({tr("Test"), tr("Question"), tr("Correct Answer"), tr("Attempts"),
                        tr("Right"), tr("Facility"), tr("Discrimination"), tr("Item-total r"),
                        tr("Wrong choices"), tr("Look again")});
    std::vector<TableRow> rows;
    for (const TestSummary& t : snapshot_->tests) {
        for (const QuestionFigures& q : t.questions) {
            QStringList wrong;
            // Each wrong choice is shown with how often it was picked: B picked 3 times reads "B
            // (3)".
            for (const auto& [choice, picked] : q.wrongChoices) {
                wrong << QStringLiteral("%1 (%2)").arg(choice, shownLocale().toString(picked));
            }
            // openInEditor() takes this key apart and showItemCharts() compares against it, so a
            // change of its form must be made in all three places.
            rows.push_back({t.title + QLatin1Char('\n') + q.key,
                            {text(t.title), text(q.shown), text(q.correctAnswer), count(q.asked),
                             count(q.right), figure(q.facility(), 3), figure(q.discrimination, 3),
                             figure(q.itemTotal, 3), text(wrong.join(QStringLiteral(", "))),
                             text(lookAgainTexts(q).join(QStringLiteral("; ")))}});
        }
    }
    items_->setRows(std::move(rows));
}

// Runs for each snapshot and again from openStudent(), so the table follows both new results and a
// new choice of student. If the snapshot holds no attempts of the student, the title stays and the
// table is empty.
void ClassWindow::fillStudent() {
    answers_->setHeaders({tr("Test"), tr("Attempt"), tr("When"), tr("#"), tr("Question"),
                          tr("Answer chosen"), tr("Right answer"), tr("Result")});
    studentTitle_->setText(student_.isEmpty()
                               ? tr("Choose a student in the class table and press Enter.")
                               : tr("Answers of %1").arg(student_));
    studentTable_->setAccessibleName(student_.isEmpty() ? tr("Answers")
                                                        : tr("Answers of %1").arg(student_));
    std::vector<TableRow> rows;
    const QLocale locale = shownLocale();
    QHash<QDate, QString> days;
    for (const TestSummary& t : snapshot_->tests) {
        for (const Attempt& a : t.attempts) {
            // With no student chosen, no attempt passes and the table keeps just its headers.
            if (student_.isEmpty() || a.student() != student_) continue;
            // Questions are numbered from 1 in the table and in the key, but question() counts
            // from 0. The number in the key tells apart the rows of one attempt.
            for (qsizetype n = 1; n <= a.questionCount(); ++n) {
                const AnsweredQuestion q = a.question(n - 1);
                rows.push_back({attemptKey(a) + QLatin1Char('\n') + QString::number(n),
                                {text(a.title()), count(a.number), when(a, locale, days), count(n),
                                 text(shownQuestion(a, q)), text(a.textOf(q.chosen).toString()),
                                 text(a.textOf(q.correctAnswer).toString()),
                                 text(q.correct ? tr("Right") : tr("Wrong"))}});
            }
        }
    }
    answers_->setRows(std::move(rows));
}

// Reached by the menu and by activating a row of the class table; without a current row or a
// snapshot it does nothing.
void ClassWindow::openStudent() {
    const QModelIndex at = attemptsTable_->currentIndex();
    if (!at.isValid() || !snapshot_) return;
    // Column 0 holds the student's name. It is read through the proxy, because the row is one of
    // the sorted view.
    student_ = attemptsSort_->index(at.row(), 0).data().toString();
    fillStudent();
    tabs_->setCurrentIndex(3);
    studentTable_->setFocus();
}

// Runs when the current question changes and after each snapshot. It looks the question up by key
// in the present snapshot, so no pointer from an earlier one is used.
void ClassWindow::showItemCharts() {
    if (!snapshot_) return;
    const QModelIndex at = itemsTable_->currentIndex();
    const QString key =
        at.isValid() ? itemsSort_->index(at.row(), 0).data(KeyedTableModel::KeyRole).toString()
                     : QString();
    const TestSummary* test = nullptr;
    const QuestionFigures* question = nullptr;
    for (const TestSummary& t : snapshot_->tests) {
        for (const QuestionFigures& q : t.questions) {
            if (!key.isEmpty() && key == t.title + QLatin1Char('\n') + q.key) {
                test = &t;
                question = &q;
            }
        }
    }
    // With no question found, the charts get the first test and a null question; with no tests at
    // all, both are null.
    if (!test && !snapshot_->tests.empty()) test = &snapshot_->tests.front();
    charts_->showFigures(test, question);
}

}  // namespace velmora
