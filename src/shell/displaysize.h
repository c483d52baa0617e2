// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

class TextBox;

// The display-size buttons: "+" grows a box's font by 2 points while it is below 50, "-"
// shrinks it by 2 while it is above 7, each box judged by its own size as read back.
void growFont(TextBox& box);
void shrinkFont(TextBox& box);

}  // namespace velmora
