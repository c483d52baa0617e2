// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/classwindow.h"

#include "access/lineeditaccessible.h"
#include "class/classfeed.h"
#include "class/itemcharts.h"
#include "class/keyedtablemodel.h"
#include "platform/clock.h"
#include "platform/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

namespace {

// How far back the attempts that arrived are counted.
constexpr int ArrivalMinutes = 10;

// A filter's label and the control it names, in the order of the bar.
struct FilterPlace {
    // The text before translation, with its access key; null where `first` is a check box that
    // carries its own text.
    const char* label;
    QWidget* first;
    // Placed right after `first`, or null where the place holds a single control.
    QWidget* second;
};

}  // namespace

// Builds the tables before it connects their signals, and keeps `feed`, `ask` and `clock` as
// references, so those three must outlive the window. From then on a change of filter goes to the
// feed through filtersChanged(), and results come back through the feed's `updated` signal to
// showSnapshot(), which refills the tables, charts and status from the new snapshot.
ClassWindow::ClassWindow(ClassFeed& feed, ClassAsk& ask, const Clock& clock, ClassPlaces places,
                         QWidget* parent)
    : QMainWindow(parent), feed_(feed), ask_(ask), clock_(clock), places_(std::move(places)) {
    installLineEditAccessible();
    setObjectName(QStringLiteral("ClassWindow"));
    setWindowTitle(tr("Velmora Class Results"));
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    auto* bar = new QWidget(central);
    buildFilters(bar);
    column->addWidget(bar);

    tabs_ = new QTabWidget(central);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setAccessibleName(tr("Views"));
    column->addWidget(tabs_, 1);
    // The order in which pages are added is their index: Class 0, Tests 1, Questions 2, Student 3.
    // openStudent() switches to index 3 by number, so a tab added before Student means a change
    // there as well.
    attemptsTable_ =
        addTable(tabs_, QStringLiteral("attemptsTable"), tr("&Class"), attempts_, attemptsSort_);
    testsTable_ = addTable(tabs_, QStringLiteral("testsTable"), tr("&Tests"), tests_, testsSort_);

    // The questions share their tab with the charts, so the splitter is the page. addTable()
    // therefore gets no tab widget, and the accessible name is set here.
    auto* itemsPage = new QSplitter(Qt::Vertical, tabs_);
    itemsPage->setObjectName(QStringLiteral("itemsPage"));
    itemsTable_ = addTable(nullptr, QStringLiteral("itemsTable"), QString(), items_, itemsSort_);
    itemsTable_->setAccessibleName(tr("Questions"));
    itemsPage->addWidget(itemsTable_);
    charts_ = new ItemCharts(itemsPage);
    itemsPage->addWidget(charts_);
    tabs_->addTab(itemsPage, tr("Questi&ons"));

    auto* studentPage = new QWidget(tabs_);
    auto* studentColumn = new QVBoxLayout(studentPage);
    studentTitle_ = new QLabel(studentPage);
    studentTitle_->setObjectName(QStringLiteral("studentTitle"));
    studentColumn->addWidget(studentTitle_);
    studentTable_ =
        addTable(nullptr, QStringLiteral("studentTable"), QString(), answers_, studentSort_);
    studentColumn->addWidget(studentTable_, 1);
    studentTitle_->setBuddy(studentTable_);
    tabs_->addTab(studentPage, tr("&Student"));
    setCentralWidget(central);

    statusLine_ = new QLabel(this);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    // A label's text is its name on the bus, so a screen reader reads the status itself.
    statusLine_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set after the interaction flags, because setting those gives the label a focus policy of its
    // own.
    statusLine_->setFocusPolicy(Qt::TabFocus);
    statusLine_->setWordWrap(true);
    arrivalsLine_ = new QLabel(this);
    arrivalsLine_->setObjectName(QStringLiteral("arrivalsLine"));
    // A message from showMessage() hides this label while it lasts; the permanent label with the
    // arrivals stays in sight.
    statusBar()->addWidget(statusLine_, 1);
    statusBar()->addPermanentWidget(arrivalsLine_);
    // The count of recent arrivals falls as time passes, without a new snapshot.
    arrivalsTick_ = new QTimer(this);
    // With a count every 30 seconds, an attempt that has passed the 10 minutes drops out of the
    // line about half a minute late at worst.
    arrivalsTick_->start(30 * 1000);
    connect(arrivalsTick_, &QTimer::timeout, this, &ClassWindow::showStatus);

    buildMenus();
    connect(attemptsTable_, &QTableView::activated, this, &ClassWindow::openStudent);
    // The selection model comes with the model that addTable() sets, so this must follow it.
    // Giving the view another model later would leave this connection on the old selection model.
    connect(itemsTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ClassWindow::showItemCharts);
    connect(itemsTable_, &QTableView::activated, this, &ClassWindow::openInEditor);
    connect(&feed_, &ClassFeed::updated, this, &ClassWindow::showSnapshot);
    // Stands until the first snapshot, since showStatus() leaves the line alone while there is
    // none.
    statusLine_->setText(tr("Reading the results folders..."));
    resize(1000, 700);
}

ClassWindow::~ClassWindow() = default;

// Makes the controls, lays them out from a table and connects them last, so that adding the
// attempt choices here does not call filtersChanged(). The test and student boxes stay empty until
// fillFilterLists() has a snapshot.
void ClassWindow::buildFilters(QWidget* bar) {
    testFilter_ = new QComboBox(bar);
    testFilter_->setObjectName(QStringLiteral("testFilter"));
    studentFilter_ = new QComboBox(bar);
    studentFilter_->setObjectName(QStringLiteral("studentFilter"));
    sinceCheck_ = new QCheckBox(tr("S&ince"), bar);
    sinceCheck_->setObjectName(QStringLiteral("sinceCheck"));
    sinceDate_ = new QDateEdit(QDate::currentDate(), bar);
    sinceDate_->setObjectName(QStringLiteral("sinceDate"));
    untilCheck_ = new QCheckBox(tr("U&ntil"), bar);
    untilCheck_->setObjectName(QStringLiteral("untilCheck"));
    untilDate_ = new QDateEdit(QDate::currentDate(), bar);
    untilDate_->setObjectName(QStringLiteral("untilDate"));
    attemptsChoice_ = new QComboBox(bar);
    attemptsChoice_->setObjectName(QStringLiteral("attemptsChoice"));
    // The choice is kept as item data, so filtersChanged() depends neither on the translated text
    // nor on the order of the items.
    attemptsChoice_->addItem(tr("All attempts"), int(AttemptChoice::All));
    attemptsChoice_->addItem(tr("First attempt"), int(AttemptChoice::First));
    attemptsChoice_->addItem(tr("Last attempt"), int(AttemptChoice::Last));
    attemptsChoice_->addItem(tr("Best attempt"), int(AttemptChoice::Best));
    // Names are filled in later, so the boxes may change their width with what they hold.
    for (QComboBox* box : {testFilter_, studentFilter_, attemptsChoice_}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    for (QDateEdit* d : {sinceDate_, untilDate_}) {
        d->setDisplayFormat(shownLocale().dateFormat(QLocale::ShortFormat));
        d->setCalendarPopup(true);
        // Matches the check boxes, which start unticked; the toggled handlers below enable the
        // dates.
        d->setEnabled(false);
    }
    sinceDate_->setAccessibleName(tr("Since"));
    untilDate_->setAccessibleName(tr("Until"));
    // QT_TR_NOOP marks the texts for translation without translating them; tr() in the loop below
    // does that.
    const FilterPlace places[] = {
        {QT_TR_NOOP("T&est:"), testFilter_, nullptr},
        {QT_TR_NOOP("St&udent:"), studentFilter_, nullptr},
        {nullptr, sinceCheck_, sinceDate_},
        {nullptr, untilCheck_, untilDate_},
        {QT_TR_NOOP("&Attempts:"), attemptsChoice_, nullptr},
    };
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (const FilterPlace& p : places) {
        if (p.label) {
            auto* label = new QLabel(tr(p.label), bar);
            label->setBuddy(p.first);
            row->addWidget(label);
            // A screen reader should speak neither the access key mark nor the colon: "T&est:"
            // gives "Test".
            p.first->setAccessibleName(
                tr(p.label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        }
        row->addWidget(p.first);
        if (p.second) row->addWidget(p.second);
    }
    row->addStretch(1);
    const auto changed = [this] { filtersChanged(); };
    connect(testFilter_, &QComboBox::currentIndexChanged, this, changed);
    connect(studentFilter_, &QComboBox::currentIndexChanged, this, changed);
    connect(attemptsChoice_, &QComboBox::currentIndexChanged, this, changed);
    connect(sinceDate_, &QDateEdit::dateChanged, this, changed);
    connect(untilDate_, &QDateEdit::dateChanged, this, changed);
    // Ticking the box changes the selection though the date stays the same, so it has to report
    // the change itself.
    connect(sinceCheck_, &QCheckBox::toggled, this, [this, changed](bool on) {
        sinceDate_->setEnabled(on);
        changed();
    });
    connect(untilCheck_, &QCheckBox::toggled, this, [this, changed](bool on) {
        untilDate_->setEnabled(on);
        changed();
    });
}

// Stacks a view on a sorting proxy on a KeyedTableModel, and hands the last two back through
// `model` and `proxy`; the view owns both. With null `tabs`, `title` is not used and the caller
// must place the view and name it for screen readers. Row numbers taken from the view are the
// proxy's, so they must be looked up in the proxy and not in the model.
QTableView* ClassWindow::addTable(QTabWidget* tabs, const QString& name, const QString& title,
                                  KeyedTableModel*& model, QSortFilterProxyModel*& proxy) {
    auto* view = new QTableView(this);
    view->setObjectName(name);
    model = new KeyedTableModel({}, view);
    proxy = new QSortFilterProxyModel(view);
    proxy->setSourceModel(model);
    // Sorts by a value apart from the text shown; as text, "10" would come before "9".
    proxy->setSortRole(KeyedTableModel::SortRole);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    view->setModel(proxy);
    view->setSortingEnabled(true);
    // Turning sorting on sorts at once by the header's current column. Column -1 undoes that, so
    // rows stand in the model's order until a header is clicked.
    view->sortByColumn(-1, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of walking through the cells.
    view->setTabKeyNavigation(false);
    view->setAlternatingRowColors(true);
    view->horizontalHeader()->setStretchLastSection(true);
    // Columns are fitted to the first rows shown, looking at a few hundred of them.
    view->horizontalHeader()->setResizeContentsPrecision(200);
    view->verticalHeader()->setVisible(false);
    if (tabs) {
        tabs->addTab(view, title);
        view->setAccessibleName(QString(title).remove(QLatin1Char('&')));
    }
    return view;
}

void ClassWindow::buildMenus() {
    struct MenuEntry {
        // Null makes the entry a separator, and the other two fields are then ignored.
        const char* text;
        QKeySequence keys;
        std::function<void()> run;
    };
    const auto addMenu = [this](const char* title, const std::vector<MenuEntry>& entries) {
        QMenu* menu = menuBar()->addMenu(tr(title));
        for (const MenuEntry& e : entries) {
            if (!e.text) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(tr(e.text));
            a->setShortcut(e.keys);
            // The connection keeps its own copy of `run`, so it still works once the list of
            // entries is gone.
            connect(a, &QAction::triggered, this, e.run);
        }
        return menu;
    };
    addMenu(
        QT_TR_NOOP("&File"),
        {{QT_TR_NOOP("&Print Report..."), QKeySequence::Print, [this] { printReport(); }},
         {QT_TR_NOOP("Save Report as P&DF..."), {}, [this] { saveReportPdf(); }},
         {QT_TR_NOOP("Save Report as &Web Page..."), {}, [this] { saveReportWebPage(); }},
         {nullptr, {}, {}},
         {QT_TR_NOOP("Export &Attempts (CSV)..."), {}, [this] { exportCsv(Export::Attempts); }},
         {QT_TR_NOOP("Export &Test Figures (CSV)..."), {}, [this] { exportCsv(Export::Tests); }},
         {QT_TR_NOOP("Export Q&uestion Figures (CSV)..."),
          {},
          [this] { exportCsv(Export::Items); }},
         {QT_TR_NOOP("Export Answer &Matrix (CSV)..."), {}, [this] { exportCsv(Export::Matrix); }},
         {nullptr, {}, {}},
         {QT_TR_NOOP("&Quit"), QKeySequence::Quit, [this] { close(); }}});
    addMenu(QT_TR_NOOP("&View"), {{QT_TR_NOOP("&Read Folders Again"), QKeySequence::Refresh,
                                   [this] { feed_.refresh(); }},
                                  {QT_TR_NOOP("Open &Student"), QKeySequence(Qt::CTRL | Qt::Key_O),
                                   [this] { openStudent(); }}});
    addMenu(QT_TR_NOOP("&Question"),
            {{QT_TR_NOOP("Open in &Editor"), QKeySequence(Qt::CTRL | Qt::Key_E),
              [this] { openInEditor(); }}});
}

// Builds a fresh selection from the controls instead of altering the last one, so a filter that
// was cleared leaves nothing behind. The tables do not change here; they wait for the feed's next
// snapshot.
void ClassWindow::filtersChanged() {
    // The index changes come from fillFilterLists() and not from the user.
    if (filling_) return;
    AttemptSelection s;
    s.choice = AttemptChoice(attemptsChoice_->currentData().toInt());
    // Index 0 is the entry for all tests, and -1 is a box not yet filled; both leave the selection
    // without a test.
    if (testFilter_->currentIndex() > 0) s.tests << testFilter_->currentText();
    if (studentFilter_->currentIndex() > 0) s.student = studentFilter_->currentText();
    if (sinceCheck_->isChecked()) s.since = sinceDate_->date();
    if (untilCheck_->isChecked()) s.until = untilDate_->date();
    feed_.setSelection(s);
}

// The snapshot must not be null: the fill steps read `snapshot_` without a check, which is also
// why it is set before they run.
void ClassWindow::showSnapshot(const ClassSnapshotPtr& snapshot) {
    snapshot_ = snapshot;
    fillFilterLists();
    fillAttempts();
    fillTests();
    fillItems();
    fillStudent();
    for (QTableView* view : {attemptsTable_, testsTable_, itemsTable_, studentTable_}) {
        // A table is fitted once, the first time it is seen here with rows, so widths the user
        // sets afterwards survive later snapshots.
        if (view->model()->rowCount() > 0 && !fitted_.contains(view)) {
            view->resizeColumnsToContents();
            fitted_.insert(view);
        }
    }
    // Needed even when the current row has not moved, because the figures behind it may have
    // changed.
    showItemCharts();
    showStatus();
}

void ClassWindow::fillFilterLists() {
    // Clearing, filling and setting the index all emit currentIndexChanged. Without this flag a
    // snapshot would set the feed's selection again.
    filling_ = true;
    const auto fill = [](QComboBox* box, const QString& all, const QStringList& names) {
        // The choice is remembered by its text, since its index can shift when names are added.
        const QString chosen = box->currentIndex() > 0 ? box->currentText() : QString();
        QStringList items{all};
        items << names;
        // A chosen name that the snapshot no longer lists is added at the end, so the filter in
        // force stays visible and is not dropped silently.
        if (!chosen.isEmpty() && !names.contains(chosen)) items << chosen;
        QStringList now;
        for (int i = 0; i < box->count(); ++i) now << box->itemText(i);
        // An unchanged list is left as it is, so the box is not emptied and refilled for nothing.
        if (now != items) {
            box->clear();
            box->addItems(items);
        }
        // With tests A and B and B chosen, the items are the entry for all tests, A, B, and the
        // index is 2.
        box->setCurrentIndex(chosen.isEmpty() ? 0 : int(items.indexOf(chosen)));
    };
    fill(testFilter_, tr("All tests"), snapshot_->titles);
    fill(studentFilter_, tr("All students"), snapshot_->students);
    filling_ = false;
}

void ClassWindow::showStatus() {
    if (!snapshot_) return;
    const ClassSnapshot& s = *snapshot_;
    QStringList parts;
    parts << tr("Attempts read: %1, from results files: %2")
                 .arg(shownLocale().toString(s.attemptsRead), shownLocale().toString(s.files));
    for (const QString& folder : s.missingFolders) {
        parts << tr("the folder %1 is not there; it is watched until it returns").arg(folder);
    }
    // Relies on the problems of the missing folders standing first in `problems`, one for each.
    // With 5 problems and 2 missing folders, 3 others remain and the first of them is at index 2.
    const qsizetype others = qsizetype(s.problems.size()) - s.missingFolders.size();
    if (others > 0) {
        const Problem& first = s.problems[size_t(s.missingFolders.size())];
        // A line of 0 or less means the problem has no line, and the file is named alone;
        // otherwise it reads like marks.txt:14.
        const QString where = first.line > 0
                                  ? QStringLiteral("%1:%2").arg(first.file, shownNumber(first.line))
                                  : first.file;
        // The three texts go into one arg() call, so a "%1" inside a file name or message is not
        // taken for a place to fill.
        parts << tr("Could not be read: %1, the first: %2: %3")
                     .arg(shownLocale().toString(others), where, first.message);
    }
    statusLine_->setText(parts.join(QStringLiteral("; ")));
    arrivalsLine_->setText(
        tr("Arrived in the last %1 minutes: %2")
            .arg(shownLocale().toString(ArrivalMinutes),
                 shownLocale().toString(arrivedWithin(s.arrivals, clock_.now(), ArrivalMinutes))));
}

}  // namespace velmora
