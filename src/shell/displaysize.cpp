// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/displaysize.h"

#include "shell/textbox.h"

namespace velmora {

// Steps a box's font by 2 points, testing the size before the step: 49 still grows to 51, and 8
// still shrinks to 6.
void growFont(TextBox& box) {
    if (box.fontSize() < 50) box.setFontSize(box.fontSize() + 2);
}

void shrinkFont(TextBox& box) {
    if (box.fontSize() > 7) box.setFontSize(box.fontSize() - 2);
}

}  // namespace velmora
