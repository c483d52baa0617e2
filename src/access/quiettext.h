// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

namespace velmora {

// While one lives, screen readers are not told of the changes of `box`'s text, cursor and
// selection unless the box has the focus. A box the program fills away from the focus would
// otherwise send the removal of its old text, the new text and the cursor's move, which a
// screen reader takes in and passes over before it gets to what the user is doing; what the
// box holds is read from it as ever when the focus or a review of the window reaches it.
// Everything else is told as usual. For the time a text is put in, with nothing else going on.
class QuietText {
public:
    explicit QuietText(QWidget* box);
    ~QuietText();
    QuietText(const QuietText&) = delete;
    QuietText& operator=(const QuietText&) = delete;

private:
    QPointer<QWidget> outer_;
};

}  // namespace velmora
