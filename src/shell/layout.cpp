// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/layout.h"

#include "shell/frame.h"
#include "shell/twips.h"

#include <QCoreApplication>

namespace velmora {

namespace {

QString shown(const char* context, const char* text) {
    if (!context || !*text) return QString::fromUtf8(text);
    return QCoreApplication::translate(context, text);
}

}  // namespace

void applyLayout(QWidget* client, const char* context, std::initializer_list<LayoutRow> rows) {
    for (const LayoutRow& row : rows) {
        QWidget* w = row.control->widget();
        QWidget* parent = row.frame ? row.frame->widget() : client;
        w->setParent(parent);
        QRect place = twipsRect(row.left, row.top, row.width, row.height);
        // Qt mirrors the insides of its controls for a right-to-left language, but not places
        // given by hand: those are measured from the parent's right edge instead.
        if (parent->isRightToLeft()) place.moveLeft(parent->width() - place.left() - place.width());
        w->setGeometry(place);
        w->setFont(makeFont(row.font, parent->font()));
        row.control->applyLook(row.look);
        if (row.accessibleName)
            row.control->setAccessibleMeaning(shown(context, row.accessibleName));
        if (row.caption) row.control->setCaption(shown(context, row.caption));
        w->show();
    }
}

void applyLayout(QWidget* client, std::initializer_list<LayoutRow> rows) {
    applyLayout(client, nullptr, rows);
}

}  // namespace velmora
