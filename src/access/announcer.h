// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace velmora {

// Says a text to a screen reader without moving the focus: a notification of no size in the
// window, shown anew with each text. Screen readers say a notification as it is shown, where
// a change of the focused control's name or description is not said by every one of them.
// Nothing of it is seen.
class Announcer {
public:
    explicit Announcer(QWidget* window);
    void say(const QString& text);
    // For tests only: the last text said.
    QString said() const;

private:
    QPointer<QLabel> notice_;
};

}  // namespace velmora
