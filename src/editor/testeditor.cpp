// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's window: its controls, menus, tool bar and title.
#include "editor/testeditor.h"

#include "editor/editortableview.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

// Members are built in the header's order, so undo_ exists before model_ takes it. The body
// connects the model's and the stack's signals only after buildWindow and buildActions, because
// their handlers use titleEdit_, table_ and the row actions, which are null until then. newTest
// runs last, so whatever it signals reaches those handlers.
TestEditor::TestEditor(const DriveMap& drives, const QString& recentStore, QWidget* parent)
    : QMainWindow(parent),
      drives_(drives),
      model_(undo_),
      recent_(recentStore),
      checker_([this](quint64 generation, CheckResult result) {
          // Shown on the window's thread, unless a change came meanwhile.
          QMetaObject::invokeMethod(
              this,
              [this, generation, result = std::move(result)] {
                  // A check begun at generation 7 whose result arrives when the count is 8 is
                  // dropped here: its row numbers may no longer fit the table. An equal count also
                  // means that the row count read now belongs to the rows that were checked. As
                  // the call is queued with the window as its context, Qt discards it if the
                  // window goes first.
                  if (checkGeneration_ == generation) {
                      showCheck(liveCheckOf(displayName(), result, model_.rowCount()));
                  }
              },
              Qt::QueuedConnection);
      }) {
    checker_.follow(model_);
    buildWindow();
    buildActions();
    setAcceptDrops(true);

    // One start of the timer gives one check, and starting it again while it runs begins the 150
    // ms anew.
    checkTimer_.setSingleShot(true);
    checkTimer_.setInterval(150);
    connect(&checkTimer_, &QTimer::timeout, this, &TestEditor::startCheck);
    // These two signals take the same arguments, so their pointers have one type and fit one list;
    // dataChanged and modelReset have others and are connected apart.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(&model_, signal, this, &TestEditor::scheduleCheck);
    }
    connect(&model_, &QAbstractItemModel::dataChanged, this, &TestEditor::scheduleCheck);
    connect(&model_, &QAbstractItemModel::modelReset, this, &TestEditor::scheduleCheck);
    connect(&model_, &QuestionTableModel::titleChanged, this, [this](const QString& title) {
        // The title can change through the field itself or through undo and redo. Setting an equal
        // text again would move the cursor to the end and drop the field's own undo history, so it
        // is left alone. setText raises no editingFinished, so this does not come back as another
        // change.
        if (titleEdit_->text() != title) titleEdit_->setText(title);
        scheduleCheck();
    });
    // The cell of a change undone or redone comes into view, so the user sees what it did;
    // the window's own actions then select what they made.
    connect(&model_, &QuestionTableModel::rowsReplaced, this, [this](int first, int) {
        changedRow_ = first;
        // With no current cell the column is -1, which is raised to 0, the first column.
        selectCell(first, std::max(table_->currentIndex().column(), 0));
    });
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { showTitle(); });
    connect(&undo_, &QUndoStack::indexChanged, this, [this] {
        // A Discard answered at the session's end holds only for the changes made until then: any
        // step on the stack, undo and redo included, takes it back.
        discardConfirmed_ = false;
        updateActions();
    });
    // The selection model exists only since buildWindow gave the table its model. Another setModel
    // would make a new one, and this connection would have to be made again.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { updateActions(); });

    newTest();
    resize(DefaultWidth, 640);
}

TestEditor::~TestEditor() {
    // The undo stack tells of its clean state as it goes, after the members its handlers use.
    disconnect(&undo_, nullptr, this, nullptr);
    // Connections to the window last until the QObject base is destroyed, which is after the
    // members are gone. A signal from the model as it goes would otherwise reach handlers that use
    // the timer and other members declared after it, which are destroyed before it.
    disconnect(&model_, nullptr, this, nullptr);
}

void TestEditor::buildWindow() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* titleRow = new QHBoxLayout;
    auto* titleLabel = new QLabel(tr("&Title:"), central);
    titleEdit_ = new QLineEdit(central);
    titleEdit_->setAccessibleName(tr("Test title"));
    titleLabel->setBuddy(titleEdit_);
    titleRow->addWidget(titleLabel);
    titleRow->addWidget(titleEdit_);
    layout->addLayout(titleRow);
    // The title is one undo step when the typing in it ends, as a cell is.
    connect(titleEdit_, &QLineEdit::editingFinished, this,
            [this] { model_.setTitle(titleEdit_->text()); });
    // Return raises editingFinished as well, and that stores the title; this only moves the focus
    // on to the table.
    connect(titleEdit_, &QLineEdit::returnPressed, this, [this] { table_->setFocus(); });

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    table_ = new EditorTableView(splitter);
    table_->setModel(&model_);
    table_->setAccessibleName(tr("Questions"));
    table_->horizontalHeader()->resizeSection(StationaryColumn, 220);
    table_->horizontalHeader()->resizeSection(QuestionColumn, 280);
    connect(table_, &EditorTableView::clearRequested, this, &TestEditor::clearSelectedCells);
    // The cell editor takes the focus after its text is set, which Orca passes over in
    // silence: its text is said instead.
    connect(table_, &EditorTableView::mendingStarted, this, [this](const QModelIndex& index) {
        const QString text = index.data(Qt::EditRole).toString();
        // An empty cell is named as blank, since otherwise nothing would follow the colon.
        announcer_.say(tr("Editing %1: %2")
                           .arg(model_.headerData(index.column(), Qt::Horizontal).toString(),
                                text.isEmpty() ? tr("blank") : text));
    });

    auto* side = new QWidget(splitter);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto* findingsLabel = new QLabel(tr("&Checker findings:"), side);
    verdict_ = new QLabel(side);
    verdict_->setWordWrap(true);
    verdict_->setAccessibleName(tr("Checker verdict"));
    findings_ = new QListWidget(side);
    findings_->setAccessibleName(tr("Checker findings"));
    findings_->setWordWrap(true);
    findingsLabel->setBuddy(findings_);
    sideLayout->addWidget(findingsLabel);
    sideLayout->addWidget(verdict_);
    sideLayout->addWidget(findings_);
    // Activation serves the keyboard, and the click makes one press of the mouse enough. Where the
    // platform activates items on a single click, both signals come for the same click, so
    // goToFinding must bear being run twice in a row.
    connect(findings_, &QListWidget::itemActivated, this, &TestEditor::goToFinding);
    connect(findings_, &QListWidget::itemClicked, this, &TestEditor::goToFinding);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // Only the splitter stretches, so spare height goes to the table and the findings while the
    // title row and the find bar keep theirs.
    layout->addWidget(splitter, 1);

    findBar_ = new QWidget(central);
    auto* findRow = new QHBoxLayout(findBar_);
    findRow->setContentsMargins(0, 0, 0, 0);
    auto* findLabel = new QLabel(tr("Fi&nd:"), findBar_);
    findText_ = new QLineEdit(findBar_);
    findText_->setAccessibleName(tr("Find text"));
    findLabel->setBuddy(findText_);
    auto* next = new QPushButton(tr("Next"), findBar_);
    auto* previous = new QPushButton(tr("Previous"), findBar_);
    auto* close = new QPushButton(tr("Close"), findBar_);
    findRow->addWidget(findLabel);
    findRow->addWidget(findText_, 1);
    findRow->addWidget(next);
    findRow->addWidget(previous);
    findRow->addWidget(close);
    connect(findText_, &QLineEdit::returnPressed, this, &TestEditor::findNext);
    connect(next, &QPushButton::clicked, this, &TestEditor::findNext);
    connect(previous, &QPushButton::clicked, this, &TestEditor::findPrevious);
    connect(close, &QPushButton::clicked, this, &TestEditor::hideFind);
    auto* escape = new QAction(findBar_);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    // Escape closes the bar only while the focus is inside it, so it keeps its usual meaning
    // elsewhere, as in an open cell editor. The context is judged by the widget the action is
    // added to, hence addAction on the bar below.
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, &TestEditor::hideFind);
    findBar_->addAction(escape);
    findBar_->hide();
    layout->addWidget(findBar_);

    setCentralWidget(central);
    // The first call creates the status bar, so it has its place from the start and the layout
    // does not shift at the first message.
    statusBar();
}

// Makes an action owned by the window that calls `run`, a member function or a lambda, when
// triggered. The caller still has to put it in a menu or a tool bar.
template <class Run>
QAction* TestEditor::action(const QString& text, const QKeySequence& key, Run run) {
    auto* a = new QAction(text, this);
    // A standard key can be empty on a platform that has no binding for it; the action then keeps
    // Qt's own tool tip. Otherwise "&Open..." with Ctrl+O becomes "Open (Ctrl+O)".
    if (!key.isEmpty()) {
        a->setShortcut(key);
        // The tool bar shows the key beside what the button does.
        a->setToolTip(QStringLiteral("%1 (%2)").arg(
            QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("...")),
            key.toString(QKeySequence::NativeText)));
    }
    connect(a, &QAction::triggered, this, run);
    return a;
}

// Each action is made once and shared by its menu and its tool bar, so disabling it in
// updateActions greys out both. The actions that updateActions changes are kept in members.
void TestEditor::buildActions() {
    QMenu* file = menuBar()->addMenu(tr("&File"));

    QAction* newAction = action(tr("&New"), QKeySequence::New, &TestEditor::newTest);
    QAction* open = action(tr("&Open..."), QKeySequence::Open, &TestEditor::openChosen);
    file->addAction(newAction);
    file->addAction(open);
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &TestEditor::fillRecentMenu);
    fillRecentMenu();
    saveAction_ = action(tr("&Save"), QKeySequence::Save, [this] { save(); });
    QAction* saveAsAction = action(tr("Save &As..."), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                                   [this] { saveAs(); });
    file->addAction(saveAction_);
    file->addAction(saveAsAction);
    file->addSeparator();
    QAction* close = new QAction(tr("&Close"), this);
    close->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    connect(close, &QAction::triggered, this, &QWidget::close);
    QAction* quit = new QAction(tr("&Quit"), this);
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // Quit closes the windows instead of ending the application outright: each gets its
    // closeEvent, and one that refuses stops the quitting.
    connect(quit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    file->addAction(close);
    file->addAction(quit);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = undo_.createUndoAction(this, tr("&Undo"));
    // createUndoAction has already connected the action to the stack, and Qt calls slots in the
    // order of connection. So the step is undone, and changedRow_ set by rowsReplaced, before the
    // row is said. Redo below relies on the same order.
    connect(undo, &QAction::triggered, this, [this] { sayChangedRow(tr("Undone")); });
    undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    QAction* redo = undo_.createRedoAction(this, tr("&Redo"));
    connect(redo, &QAction::triggered, this, [this] { sayChangedRow(tr("Redone")); });
    redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    undo->setToolTip(tr("Undo (%1)").arg(undo->shortcut().toString(QKeySequence::NativeText)));
    // shortcut() gives the first of the two keys, so the tip names Ctrl+Shift+Z and not Ctrl+Y.
    redo->setToolTip(tr("Redo (%1)").arg(redo->shortcut().toString(QKeySequence::NativeText)));
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    QAction* cut = action(tr("Cu&t"), QKeySequence::Cut, &TestEditor::cutCells);
    QAction* copy = action(tr("&Copy"), QKeySequence::Copy, &TestEditor::copyCells);
    QAction* paste = action(tr("&Paste"), QKeySequence::Paste, &TestEditor::pasteCells);
    QAction* pasteRows =
        action(tr("Paste as &New Rows"), QKeySequence(QStringLiteral("Ctrl+Shift+V")),
               &TestEditor::pasteAsRows);
    for (QAction* a : {cut, copy, paste, pasteRows}) edit->addAction(a);
    edit->addSeparator();
    QAction* findAction = action(tr("&Find..."), QKeySequence::Find, &TestEditor::showFind);
    QAction* next = action(tr("Find Ne&xt"), QKeySequence(Qt::Key_F3), &TestEditor::findNext);
    QAction* previous = action(tr("Find Pre&vious"), QKeySequence(QStringLiteral("Shift+F3")),
                               &TestEditor::findPrevious);
    for (QAction* a : {findAction, next, previous}) edit->addAction(a);

    QMenu* rows = menuBar()->addMenu(tr("&Rows"));
    QAction* above =
        action(tr("Insert Row &Above"), QKeySequence(QStringLiteral("Ctrl+Shift+Return")),
               &TestEditor::insertAbove);
    QAction* below = action(tr("Insert Row &Below"), QKeySequence(QStringLiteral("Ctrl+Return")),
                            &TestEditor::insertBelow);
    deleteAction_ = action(tr("&Delete Rows"), QKeySequence(QStringLiteral("Ctrl+Delete")),
                           &TestEditor::deleteRows);
    moveUpAction_ =
        action(tr("Move &Up"), QKeySequence(QStringLiteral("Alt+Up")), &TestEditor::moveUp);
    moveDownAction_ =
        action(tr("Move Do&wn"), QKeySequence(QStringLiteral("Alt+Down")), &TestEditor::moveDown);
    for (QAction* a : {above, below, deleteAction_, moveUpAction_, moveDownAction_}) {
        rows->addAction(a);
    }

    //: The names of the tool bars, in the menu that shows or hides them.
    addToolBars({{"fileTools", tr("File Tools"), {newAction, open, saveAction_, saveAsAction}},
                 {"undoTools", tr("Undo Tools"), {undo, redo}},
                 {"clipboardTools", tr("Clipboard Tools"), {cut, copy, paste, pasteRows}},
                 {"rowTools",
                  tr("Row Tools"),
                  {above, below, deleteAction_, moveUpAction_, moveDownAction_}},
                 {"findTools", tr("Find Tools"), {findAction}}});
}

void TestEditor::addToolBars(const std::vector<ToolGroup>& groups) {
    // One tool bar a group, in as many rows as the window's width needs in the language
    // shown, so that every action stays in sight instead of in an extension menu.
    int rowWidth = 0;
    for (const ToolGroup& group : groups) {
        auto* bar = new QToolBar(group.name, this);
        // The object name is the fixed id, the same in every language, while the title shown is
        // translated.
        bar->setObjectName(QLatin1String(group.id));
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (QAction* a : group.actions) bar->addAction(a);
        // The width is asked for after the style and the actions are set, as it depends on both.
        const int wide = bar->sizeHint().width() + ToolBarSpacing;
        // Bars that need 400, 350 and 300 give 750 after two; the third would make 1050, over
        // 1000, so it starts a new row at 300. The test for a row already begun keeps a bar wider
        // than the window from leaving an empty row before it.
        if (rowWidth > 0 && rowWidth + wide > DefaultWidth) {
            addToolBarBreak();
            rowWidth = 0;
        }
        addToolBar(bar);
        rowWidth += wide;
    }
}

// The file's own name comes first, then that of the file an import was read from. An imported test
// has no path_ until it is saved under one.
QString TestEditor::displayName() const {
    if (!path_.isEmpty()) return QFileInfo(path_).fileName();
    if (!importedFrom_.isEmpty()) return QFileInfo(importedFrom_).fileName();
    return tr("Untitled");
}

void TestEditor::showTitle() {
    // Qt shows its mark for unsaved changes in place of [*] and needs it in the title for
    // setWindowModified. The state comes from the undo stack, so undoing back to the saved step
    // clears the mark. A new name alone does not raise cleanChanged, so code that changes path_
    // has to call this itself.
    setWindowTitle(tr("%1[*] \u2014 Velmora Test Editor").arg(displayName()));
    setWindowModified(!undo_.isClean());
}

void TestEditor::updateActions() {
    const std::vector<int> rows = selectedRows();
    const bool any = !rows.empty();
    deleteAction_->setEnabled(any);
    // front and back are taken as the lowest and highest row, so selectedRows must give them in
    // ascending order; `any` keeps them from being read on an empty list. With 5 rows and rows 3
    // and 4 selected, Move Up is enabled and Move Down is not, as 4 is the last row.
    moveUpAction_->setEnabled(any && rows.front() > 0);
    moveDownAction_->setEnabled(any && rows.back() < model_.rowCount() - 1);
}

}  // namespace velmora
