// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/classsnapshot.h"
#include "files/atomicwrite.h"

#include <QMainWindow>
#include <QSet>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTimer;

namespace velmora {

class ClassAsk;
class ClassFeed;
class Clock;
class ItemCharts;
class KeyedTableModel;

// Where the class window finds what lies outside its results folders.
struct ClassPlaces {
    QStringList testFolders;  // real paths searched for the test a question belongs to
    QString reportFolder;     // offered for reports and exports
    QString editorProgram;    // velmora-editor, started to mend a question
};

// velmora-class's window: a class's results as they come in. Filters choose the attempts
// (test, student, dates, which of a student's attempts) as velmora-results' options do; the
// tabs show the attempts (`attemptsTable`), the figures of each test (`testsTable`), those of
// each question with the reasons to look at it again and its charts (`itemsTable`,
// `ItemCharts`), and one student's answers (`studentTable`). Every table updates in place when
// a snapshot arrives, keeping its selection and scroll position. The File menu prints the
// report, saves it as PDF or as the web page of velmora-results --html, and exports
// velmora-results' CSV tables; Question > Open in Editor starts velmora-editor at the question's
// row. Nothing is ever written into the watched folders.
class ClassWindow : public QMainWindow {
    Q_OBJECT
public:
    ClassWindow(ClassFeed& feed, ClassAsk& ask, const Clock& clock, ClassPlaces places,
                QWidget* parent = nullptr);
    ~ClassWindow() override;

    // Shows a snapshot from the feed.
    void showSnapshot(const ClassSnapshotPtr& snapshot);

    // The menu actions, reached by their menus.
    void printReport();
    void saveReportPdf();
    void saveReportWebPage();
    enum class Export { Attempts, Tests, Items, Matrix };
    void exportCsv(Export which);
    void openStudent();
    void openInEditor();

private:
    void buildFilters(QWidget* bar);
    void buildMenus();
    QTableView* addTable(QTabWidget* tabs, const QString& name, const QString& title,
                         KeyedTableModel*& model, QSortFilterProxyModel*& proxy);
    void filtersChanged();
    void fillFilterLists();
    void fillAttempts();
    void fillTests();
    void fillItems();
    void fillStudent();
    void showItemCharts();
    void showStatus();
    QString reportPath(const QString& name) const;
    bool writeOut(const QString& path, const ChunkSource& pieces);

    ClassFeed& feed_;
    ClassAsk& ask_;
    const Clock& clock_;
    ClassPlaces places_;
    ClassSnapshotPtr snapshot_;
    QString student_;  // the student whose answers the Student tab shows

    QComboBox* testFilter_ = nullptr;
    QComboBox* studentFilter_ = nullptr;
    QCheckBox* sinceCheck_ = nullptr;
    QDateEdit* sinceDate_ = nullptr;
    QCheckBox* untilCheck_ = nullptr;
    QDateEdit* untilDate_ = nullptr;
    QComboBox* attemptsChoice_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableView* attemptsTable_ = nullptr;
    QTableView* testsTable_ = nullptr;
    QTableView* itemsTable_ = nullptr;
    QTableView* studentTable_ = nullptr;
    QLabel* studentTitle_ = nullptr;
    ItemCharts* charts_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QLabel* arrivalsLine_ = nullptr;
    QTimer* arrivalsTick_ = nullptr;
    KeyedTableModel *attempts_ = nullptr, *tests_ = nullptr, *items_ = nullptr, *answers_ = nullptr;
    QSortFilterProxyModel *attemptsSort_ = nullptr, *testsSort_ = nullptr, *itemsSort_ = nullptr,
                          *studentSort_ = nullptr;
    bool filling_ = false;
    QSet<const QTableView*> fitted_;  // the tables whose columns were fitted to their rows
};

}  // namespace velmora
