// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/itemcharts.h"

#include "class/keyedtablemodel.h"
#include "platform/language.h"
#include "results/classsummary.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLocale>
#include <QTableView>
#include <QValueAxis>

namespace velmora {

namespace {

// Shows the facility of a test's questions as one bar chart, and the wrong choices picked on one
// question as a second chart with a table beside it. The constructor builds the views once; each
// call of showFigures then turns its figures into lists of Bar, and showBars makes a whole new
// chart from a list and swaps it into its view. One loop fills both the bars and the table rows of
// the wrong choices, so the two agree.
struct Bar {
    QString label;
    double value;
};

// A chart of horizontal bars, the first bar on top, with the figures told as text too.
void showBars(QChartView* view, const QString& title, const std::vector<Bar>& bars, double most,
              const QString& alternative) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* set = new QBarSet(title);
    QStringList labels;
    QStringList told;
    // Qt puts the first category of a horizontal chart at the bottom, so bars A, B, C are added as
    // C, B, A to leave A on top.
    for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
        *set << it->value;
        // Long questions are cut on the axis; the tables hold them whole.
        labels << (it->label.size() > 40 ? it->label.left(39) + QChar(0x2026) : it->label);
    }
    for (const Bar& b : bars) {
        const QString label = b.label.size() > 200 ? b.label.left(199) + QChar(0x2026) : b.label;
        // Both texts go in through one arg call, so a label that itself contains %2 is left as it
        // is.
        told << QStringLiteral("%1: %2").arg(label, shownLocale().toString(b.value, 'g', 4));
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    // With no bars, or only zeros, the axis runs from 0 to 1 instead of having no width.
    values->setRange(0, most > 0 ? most : 1);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    QChart* old = view->chart();
    view->setChart(chart);
    // setChart hands the old chart back to the caller, so without this each update would leak a
    // chart with its series and axes.
    delete old;
    view->setAccessibleDescription(
        alternative + QLatin1Char(' ') +
        (told.isEmpty() ? ItemCharts::tr("No figures.") : told.join(QStringLiteral("; "))));
}

}  // namespace

ItemCharts::ItemCharts(QWidget* parent) : QWidget(parent) {
    facilityChart_ = new QChartView(this);
    facilityChart_->setObjectName(QStringLiteral("facilityChart"));
    facilityChart_->setAccessibleName(tr("Facility per question"));
    wrongChart_ = new QChartView(this);
    wrongChart_->setObjectName(QStringLiteral("wrongChart"));
    wrongChart_->setAccessibleName(tr("Wrong choices picked"));
    for (QChartView* v : {facilityChart_, wrongChart_}) {
        v->setFocusPolicy(Qt::StrongFocus);
        v->setRenderHint(QPainter::Antialiasing);
        v->setMinimumHeight(180);
    }
    wrongTable_ = new QTableView(this);
    wrongTable_->setObjectName(QStringLiteral("wrongTable"));
    wrongTable_->setAccessibleName(tr("Wrong choices picked"));
    wrong_ = new KeyedTableModel({tr("Wrong choice"), tr("Picked")}, wrongTable_);
    wrongTable_->setModel(wrong_);
    wrongTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wrongTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab moves on to the next widget instead of stepping through the cells.
    wrongTable_->setTabKeyNavigation(false);
    wrongTable_->verticalHeader()->setVisible(false);
    wrongTable_->horizontalHeader()->setStretchLastSection(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(facilityChart_, 3);
    row->addWidget(wrongChart_, 2);
    row->addWidget(wrongTable_, 1);
    // Comes last, as it needs both chart views and the model to exist.
    showFigures(nullptr, nullptr);
}

void ItemCharts::showFigures(const TestSummary* test, const QuestionFigures* question) {
    std::vector<Bar> facility;
    if (test) {
        for (const QuestionFigures& q : test->questions) {
            // Nothing is sorted here: the title's "hardest first" rests on the order of the
            // summary's questions. Of 55 questions the first 40 are shown.
            if (int(facility.size()) == MostBars) break;
            facility.push_back({q.shown, q.facility()});
        }
    }
    const QString facilityTitle =
        !test ? tr("Facility")
              : tr("Facility of the questions of %1, hardest first").arg(test->title);
    showBars(facilityChart_, facilityTitle, facility, 1.0,
             tr("Its figures are in the table of questions."));

    std::vector<Bar> wrong;
    std::vector<TableRow> rows;
    // The highest count ends the axis: counts of 3, 7 and 2 give 7.
    double most = 0;
    if (question) {
        for (const auto& [choice, picked] : question->wrongChoices) {
            wrong.push_back({choice, double(picked)});
            most = std::max(most, double(picked));
            // The choice doubles as the row's key, so a selected row stays selected when counts
            // change. The count sorts as a number, 9 before 10.
            rows.push_back(
                {choice,
                 {{choice, {}, false}, {shownLocale().toString(picked), double(picked), true}}});
        }
    }
    const QString wrongTitle = question ? tr("Wrong choices picked on %1").arg(question->shown)
                                        : tr("Wrong choices picked");
    showBars(wrongChart_, wrongTitle, wrong, most, tr("Its figures are in the table beside it."));
    wrong_->setRows(std::move(rows));
}

}  // namespace velmora
