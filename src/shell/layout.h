// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/control.h"
#include "shell/fonts.h"

#include <initializer_list>

namespace velmora {

class Frame;

// One row of a window's layout table: the control, the frame holding it (none: the client
// area), its place and size in twips, its caption, font and look, and the name a screen
// reader gives it when that is not its caption.
struct LayoutRow {
    Control* control;
    Frame* frame;
    int left, top, width, height;
    const char* caption;
    FontChoice font;
    unsigned look;
    const char* accessibleName = nullptr;
};

// Puts every control of the table into the window's client area or its frame, at its place:
// from the right edge for a right-to-left language, so the window mirrors as a whole. With a
// context the captions and names are the translations of that context (QT_TRANSLATE_NOOP in
// the table), without one they are shown as written.
void applyLayout(QWidget* client, const char* context, std::initializer_list<LayoutRow> rows);
void applyLayout(QWidget* client, std::initializer_list<LayoutRow> rows);

}  // namespace velmora
