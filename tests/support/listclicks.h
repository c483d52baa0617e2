// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QTest>
#include <QWindow>

#include <string>

namespace velmora {

// How a user picks an entry of a list.
enum class Gesture { Click, DoubleClick, Enter };

inline std::string gestureName(Gesture g) {
    switch (g) {
        case Gesture::Click:
            return "click";
        case Gesture::DoubleClick:
            return "double-click";
        case Gesture::Enter:
            return "Enter";
    }
    return "?";
}

// Picks the entry with the shown text the way a user does: the mouse on the entry, or the
// entry made current with the arrow keys and then Enter. False when no entry shows the text
// or the list's window is not shown.
inline bool pickEntry(QListWidget* list, const QString& shown, Gesture g) {
    const auto found = list->findItems(shown, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    QListWidgetItem* item = found.first();
    list->scrollToItem(item);
    // Through the window, as the window system delivers them: a double-click is a press, a
    // release, a second press (which also arrives as a double-click) and a release.
    QWidget* window = list->window();
    QWindow* handle = window->windowHandle();
    if (!handle) return false;
    const QPoint at = list->viewport()->mapTo(window, list->visualItemRect(item).center());
    switch (g) {
        case Gesture::Click:
            QTest::mouseClick(handle, Qt::LeftButton, {}, at);
            break;
        case Gesture::DoubleClick:
            QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
            break;
        case Gesture::Enter:
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
            while (list->currentItem() != item && list->currentRow() < list->count() - 1) {
                QTest::keyClick(list, Qt::Key_Down);
            }
            QTest::keyClick(list, Qt::Key_Return);
            break;
    }
    return true;
}

}  // namespace velmora
