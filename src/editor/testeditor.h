// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/announcer.h"
#include "convert/importquestions.h"
#include "editor/livecheck.h"
#include "editor/livecheckworker.h"
#include "editor/questiontablemodel.h"
#include "editor/recentfiles.h"
#include "editor/testdocument.h"
#include "files/drivemap.h"

#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>

#include <optional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSessionManager;

namespace velmora {

class EditorTableView;

// The test editor: one test at a time, its title above a table of its questions, the
// checker's findings beside it, saved in the program's own bytes through the safe write.
// Nothing typed is lost without a yes: closing, quitting, opening another test and the end
// of the session ask Save, Discard or Cancel while changes are not saved.
class TestEditor : public QMainWindow {
    Q_OBJECT
public:
    // `drives` places new tests in c:\Test\Tests\NewTest; `recentStore` is the file of the
    // recent files list (none kept when empty).
    TestEditor(const DriveMap& drives, const QString& recentStore, QWidget* parent = nullptr);
    ~TestEditor() override;

    // Opens a test file at a real path in place of the one shown, asking first about unsaved
    // changes; false when it was not opened (the reason was shown).
    bool openFile(const QString& nativePath);
    // File > New, File > Save, File > Save As: false when nothing was written.
    void newTest();
    bool save();
    bool saveAs();
    // The end of the session: asks about unsaved changes when the session lets it, and asks
    // the session to wait (cancels its end) on Cancel.
    void commitSession(QSessionManager& manager);

    // Selects the question cell of a row (from 0) and scrolls to it.
    void showQuestion(int row);

    // The real path of the file shown; empty for a new or imported test.
    const QString& filePath() const { return path_; }
    QuestionTableModel& model() { return model_; }
    QUndoStack& undoStack() { return undo_; }
    EditorTableView* table() const { return table_; }
    QListWidget* findingsList() const { return findings_; }
    QLineEdit* titleEdit() const { return titleEdit_; }
    // The checker's view of the test as it stands, brought up to date first.
    const LiveCheck& currentCheck();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The window's width when it opens.
    static constexpr int DefaultWidth = 1000;
    // What the window puts between two tool bars of a row, besides their own width.
    static constexpr int ToolBarSpacing = 8;
    struct ToolGroup {
        const char* id;
        QString name;
        std::vector<QAction*> actions;
    };
    void buildWindow();
    void buildActions();
    void addToolBars(const std::vector<ToolGroup>& groups);
    template <class Run>
    QAction* action(const QString& text, const QKeySequence& key, Run run);
    void showTitle();
    void updateActions();

    // testeditorfile.cpp
    void openChosen();
    void openRecent(const QString& path);
    void fillRecentMenu();
    // Says what an import of another format kept and which of its questions it left out.
    void tellWhatTheImportLeft(const QString& path, const OpenedTest& opened);
    bool loadFile(const QString& nativePath);
    // True when the test may be dropped: saved, or the user said Discard, or saved it now.
    bool maybeSave(const QString& question);
    bool writeTo(const QString& nativePath);
    // Writes a copy of the test as a question bank of another format, as velmora-convert
    // writes it; false, having said why, when the format refuses the test or the write fails.
    bool exportTo(const QString& nativePath, QuestionFormat format);
    // Asks what a write needs asked first; nothing when it may go ahead, else what the save
    // came to (false when cancelled, or the result of a Save As chosen instead).
    std::optional<bool> confirmWrite(const QString& nativePath);
    void commitPendingEdits();
    QString shownFile(const QString& nativePath) const;
    QString displayName() const;

    // testeditoredit.cpp
    void insertAbove();
    void insertBelow();
    void deleteRows();
    void moveUp();
    void moveDown();
    void moveRows(int delta);
    void copyCells();
    void cutCells();
    void pasteCells();
    void pasteAsRows();
    void clearSelectedCells();
    void showFind();
    void findNext();
    void findPrevious();
    void find(bool forward);
    void hideFind();
    std::vector<int> selectedRows() const;
    void selectCell(int row, int column);
    void scheduleCheck();
    // The live check on its worker thread, which follows the table's changes; its findings
    // are shown only when no change came meanwhile.
    void startCheck();
    void showCheck(LiveCheck check);
    void goToFinding();
    // Says the row of a change undone or redone: the focus may stay on the same cell.
    void sayChangedRow(const QString& done);

    const DriveMap& drives_;
    QUndoStack undo_;
    QuestionTableModel model_;
    RecentFiles recent_;

    QLineEdit* titleEdit_ = nullptr;
    EditorTableView* table_ = nullptr;
    QLabel* verdict_ = nullptr;
    QListWidget* findings_ = nullptr;
    QWidget* findBar_ = nullptr;
    QLineEdit* findText_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* moveUpAction_ = nullptr;
    QAction* moveDownAction_ = nullptr;
    QAction* deleteAction_ = nullptr;

    QString path_;
    FileStamp stamp_;
    QString importedFrom_;           // the file an imported test was read from
    qsizetype unreadFromLine_ = 0;   // text after the end record that a save leaves out
    bool discardConfirmed_ = false;  // Discard chosen at the session's end

    // What a screen reader is told beyond the focus: F2's cell, undo, redo, a save.
    Announcer announcer_{this};
    int changedRow_ = -1;  // the first row of the last change undone or redone

    QTimer checkTimer_;
    bool checkDue_ = true;
    quint64 checkGeneration_ = 0;  // counts the changes, so a late result is told apart
    LiveCheck check_;
    // After the model, which it follows, so that it goes first.
    LiveCheckWorker checker_;
};

}  // namespace velmora
