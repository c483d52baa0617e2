// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/testrow.h"

#include <QString>
#include <QUndoCommand>

#include <vector>

namespace velmora {

class QuestionTableModel;

// One undoable change of a test: rows from `first` on replaced by others (an edit, an insert,
// a removal, a move and a paste are all such a replacement), or the title replaced. Each keeps
// what it replaced, so undo puts it back exactly.
class RowEdit : public QUndoCommand {
public:
    RowEdit(const QString& what, QuestionTableModel& model, int first, int count,
            std::vector<TestRow> with);
    RowEdit(const QString& what, QuestionTableModel& model, QString title);

    void redo() override;
    void undo() override;

private:
    QuestionTableModel& model_;
    bool isTitle_ = false;
    int first_ = 0;
    int count_ = 0;              // rows replaced by the redo
    std::vector<TestRow> rows_;  // what the next redo or undo puts in
    QString title_;
};

}  // namespace velmora
