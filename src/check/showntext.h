// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// A field's text as a message shows it: in double quotes, written as terminalText writes it
// so that no control or format character reaches the terminal, and cut after 60 characters.
QString shownText(const QString& text);

}  // namespace velmora
