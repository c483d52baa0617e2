// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {

// Runs `act` on the modal dialog of type T once it shows, from inside its own event loop.
template <typename T>
void whenShown(std::function<void(T*)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
        // A failed step must not leave the test waiting on the dialog.
        QTimer::singleShot(2000, dialog, [dialog] {
            ADD_FAILURE() << "the dialog stayed open";
            static_cast<QDialog*>(dialog)->done(0);
        });
    });
    poll->start(10);
}

}  // namespace velmora
