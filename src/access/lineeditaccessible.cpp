// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/lineeditaccessible.h"

#include "access/textspans.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace velmora {

namespace {

// The place of the text cursor, which QLineEdit keeps for its subclasses.
struct CursorPlace : QLineEdit {
    using QLineEdit::cursorRect;
};

// Answers from the QLineEdit itself and keeps no copy of its text or selection. What is read
// passes through shown(), so a hidden text gives neither characters nor a length. The before, at
// and after queries share piece(), and deleting and inserting are both replaceText() with an empty
// text or an empty range.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {
        // Objects connected to these two signals are reported as controlled by the box, by way of
        // QAccessibleWidget's relations.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast must come before the pointer becomes void*: each base lies at its own address
        // within the object, and the caller turns the pointer straight back into the interface it
        // asked for.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        QString s;
        if (t == QAccessible::Value) s = shown();
        if (s.isEmpty()) s = QAccessibleWidget::text(t);
        // The placeholder comes last, so a description set on the box wins over it.
        if (s.isEmpty() && t == QAccessible::Description) s = box()->placeholderText();
        return s;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // QLineEdit::setText() changes a read-only box too, as read-only stops only the user's
        // typing; hence the check here.
        if (!box()->isReadOnly()) box()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = box()->isReadOnly();
        s.editable = !box()->isReadOnly();
        // Every mode but Normal counts, the same test as in shown(), so a box that reads as empty
        // also says why.
        s.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    // The text.
    QString text(int start, int end) const override {
        const QString all = shown();
        start = std::clamp(start, 0, int(all.size()));
        // A negative end means the end of the text, and an end before the start gives an empty
        // piece: with "Hello", (1, -1) gives "ello" and (4, 2) gives nothing.
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(shown().size()); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                             int* end) const override {
        return piece(offset, kind, TextSide::Before, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                         int* end) const override {
        return piece(offset, kind, TextSide::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                            int* end) const override {
        return piece(offset, kind, TextSide::After, start, end);
    }
    // A box's text has no attributes: it is one run, from its start to its end, at every
    // offset. A screen reader joins the runs into the text it reads out, so an empty run at
    // each offset would leave out the last character.
    QString attributes(int offset, int* start, int* end) const override {
        // The offset just past the last character is valid, being a place the cursor can stand: at
        // length 5, offset 5 gives 0 to 5, while 6 gives -1 and -1.
        const int length = characterCount();
        *start = offset < 0 || offset > length ? -1 : 0;
        *end = *start < 0 ? -1 : length;
        return QString();
    }

    // The cursor and the selection.
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText()) return;
        *start = box()->selectionStart();
        *end = *start + int(box()->selectedText().size());
    }
    // A line edit has one selection at most, so adding one replaces the one there.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // QLineEdit takes a length, not an end: 2 to 5 becomes start 2, length 3.
        if (index == 0) box()->setSelection(start, end - start);
    }
    void scrollToSubstring(int start, int end) override {
        // Moving the cursor is what scrolls the box. The start comes last, so that it is in view
        // even when the stretch is wider than the box; the cursor stays there.
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }

    // Where the characters are on the screen.
    QRect characterRect(int offset) const override {
        const QString all = shown();
        // An offset equal to the length is let through and gives a rectangle of no width after the
        // last character.
        if (offset < 0 || offset > all.size()) return QRect();
        const QFontMetrics metrics(box()->font());
        // The member pointer has QLineEdit's own type, so it works on any box, not just on a
        // CursorPlace.
        const QRect cursor = (box()->*(&CursorPlace::cursorRect))();
        // Measured from the cursor, whose place already includes the box's scrolling. With the
        // cursor at offset 3 and x 40, and 8 pixels a character, offset 1 lies at 40 + 8 - 24 =
        // 24.
        const int x = cursor.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(box()->cursorPosition()));
        const QRect at(x, cursor.top(), metrics.horizontalAdvance(all.mid(offset, 1)),
                       cursor.height());
        return QRect(box()->mapToGlobal(at.topLeft()), at.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    // Editing, as typing would.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (box()->isReadOnly()) return;
        // The real text, not shown(): a box that hides its text would otherwise lose all of it to
        // an edit.
        const QString all = box()->text();
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        // Replacing 1 to 3 of "abcd" with "X" gives "aXd", and the cursor goes to 2, just after
        // the new text.
        box()->setText(all.left(start) + text + all.mid(end));
        box()->setCursorPosition(start + int(text.size()));
    }

private:
    // The cast holds because the constructor takes nothing but a QLineEdit.
    QLineEdit* box() const { return static_cast<QLineEdit*>(object()); }
    // What a screen reader may read: a box that hides its text reads as empty.
    QString shown() const {
        return box()->echoMode() == QLineEdit::Normal ? box()->text() : QString();
    }
    QString piece(int offset, QAccessible::TextBoundaryType kind, TextSide side, int* start,
                  int* end) const {
        // -2 stands for the cursor's place.
        if (offset == -2) offset = box()->cursorPosition();
        const QString all = shown();
        const TextSpan span = textSpanAround(all, offset, kind, side);
        *start = span.start;
        *end = span.end;
        // A negative start means there is no such piece; the caller then gets the span's own
        // offsets with an empty text.
        return span.start < 0 ? QString() : all.mid(span.start, span.end - span.start);
    }
};

QAccessibleInterface* lineEditAccessible(const QString&, QObject* object) {
    // Subclasses of QLineEdit match as well; null leaves any other object to the other factories.
    if (auto* box = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(box);
    return nullptr;
}

}  // namespace

void installLineEditAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(lineEditAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace velmora
