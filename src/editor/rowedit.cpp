// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rowedit.h"

#include "editor/questiontablemodel.h"

namespace velmora {

RowEdit::RowEdit(const QString& what, QuestionTableModel& model, int first, int count,
                 std::vector<TestRow> with)
    : QUndoCommand(what), model_(model), first_(first), count_(count), rows_(std::move(with)) {}

RowEdit::RowEdit(const QString& what, QuestionTableModel& model, QString title)
    : QUndoCommand(what), model_(model), isTitle_(true), title_(std::move(title)) {}

void RowEdit::redo() {
    if (isTitle_) {
        const QString before = model_.title();
        model_.putTitle(title_);
        title_ = before;
        return;
    }
    const int added = int(rows_.size());
    rows_ = model_.splice(first_, count_, std::move(rows_));
    count_ = added;
}

// A replacement undone is the reverse replacement, so both directions are the same step.
void RowEdit::undo() {
    redo();
}

}  // namespace velmora
