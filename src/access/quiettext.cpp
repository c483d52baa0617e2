// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/quiettext.h"

#include <QAccessibleEvent>

namespace velmora {

namespace {

QPointer<QWidget> quietBox;
int depth = 0;
QAccessible::UpdateHandler toldBefore = nullptr;

bool isTextChange(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextAttributeChanged:
        case QAccessible::TextColumnChanged:
            return true;
        default:
            return false;
    }
}

void tellUnlessQuiet(QAccessibleEvent* event) {
    QObject* source = event->object();
    const bool ofBox =
        quietBox && source && source->isWidgetType() &&
        (source == quietBox || quietBox->isAncestorOf(static_cast<QWidget*>(source)));
    if (ofBox && isTextChange(event->type()) && !quietBox->hasFocus()) return;
    // Told as it would be without this handler: through the one before it, or Qt's own way.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(toldBefore);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

}  // namespace

QuietText::QuietText(QWidget* box) : outer_(quietBox) {
    quietBox = box;
    if (depth++ == 0) toldBefore = QAccessible::installUpdateHandler(tellUnlessQuiet);
}

QuietText::~QuietText() {
    // Nested, the inner box alone is quiet until it ends.
    quietBox = outer_;
    if (--depth == 0) QAccessible::installUpdateHandler(toldBefore);
}

}  // namespace velmora
