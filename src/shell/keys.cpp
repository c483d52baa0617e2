// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/keys.h"

#include <QKeyEvent>

namespace velmora {

// Turns key events into character codes, testing Enter first so both Enter keys give 13 whatever
// their text.
bool isEnterKey(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

int keyAsciiOf(const QKeyEvent* e) {
    if (isEnterKey(e)) return EnterKey;
    const QString t = e->text();
    return t.isEmpty() ? 0 : t.at(0).unicode();
}

}  // namespace velmora
