// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QChart;
class QChartView;
class QTableView;

namespace velmora {

class KeyedTableModel;
struct QuestionFigures;
struct TestSummary;

// The charts of the Questions tab: the facility of a test's questions, hardest first
// (`facilityChart`), and the wrong choices picked on one question (`wrongChart`). Each chart is
// reached by Tab and tells screen readers its figures; those of the wrong choices are also in
// the table beside it (`wrongTable`), those of the facility in the table of questions.
class ItemCharts : public QWidget {
    Q_OBJECT
public:
    explicit ItemCharts(QWidget* parent = nullptr);

    // Shows the test's facility and the question's wrong choices; either may be null.
    void showFigures(const TestSummary* test, const QuestionFigures* question);

    // The most questions the facility chart shows; the table holds every one.
    static constexpr int MostBars = 40;

private:
    QChartView* facilityChart_;
    QChartView* wrongChart_;
    QTableView* wrongTable_;
    KeyedTableModel* wrong_;
};

}  // namespace velmora
