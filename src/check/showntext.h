// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// A field's text as a message shows it: in double quotes, control characters written as
// escapes (\r, \n, \t, \xNN) so that none reaches the terminal, and cut after 60 characters.
QString shownText(const QString& text);

}  // namespace velmora
