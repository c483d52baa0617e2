// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// Makes every one-line text box of the program, its own and those of Qt's dialogs, tell
// screen readers its text through the program's own accessible text: the same role, name,
// states, text, selection and editing as Qt's, with the pieces of text around an offset worked
// out by `textSpanAround`, which answers every offset at once. Safe to call more than once.
void installLineEditAccessible();

}  // namespace velmora
