// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace velmora {

// A text from a file or a command line as a command-line tool prints it to a terminal: shown,
// never obeyed. Control characters become escapes (\t, \n, \r, \e, \xNN), and so do the
// characters that change how a terminal lays text out without showing themselves: format
// characters such as the bidirectional overrides and isolates (\u202e), line and paragraph
// separators, and halves of surrogate pairs standing alone. Everything else stays as it is.
QString terminalText(QStringView text);

// Whether a character is one that terminalText writes as an escape.
bool shownAsEscape(char32_t c);

}  // namespace velmora
