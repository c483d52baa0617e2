// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/layout.h"

#include "shell/frame.h"
#include "shell/twips.h"

namespace velmora {

// Places each control in its frame or the client area, in row order, and dresses it before showing
// it.
void applyLayout(QWidget* client, std::initializer_list<LayoutRow> rows) {
    for (const LayoutRow& row : rows) {
        QWidget* w = row.control->widget();
        QWidget* parent = row.frame ? row.frame->widget() : client;
        // Comes before the geometry, which is relative to the parent; it also hides the widget,
        // hence show() below.
        w->setParent(parent);
        w->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
        w->setFont(makeFont(row.font, parent->font()));
        row.control->applyLook(row.look);
        if (row.accessibleName)
            row.control->setAccessibleMeaning(QString::fromUtf8(row.accessibleName));
        if (row.caption) row.control->setCaption(QString::fromUtf8(row.caption));
        w->show();
    }
}

}  // namespace velmora
