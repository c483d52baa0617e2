// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// Whether a spreadsheet would take the text for a formula: it begins with a tab or a CR,
// which some spreadsheets drop, or its first character after blanks (spaces of any kind, tabs,
// line ends, byte-order marks and the invisible format characters) is =, +, - or @.
bool looksLikeFormula(const QString& text);
// The text as a cell a spreadsheet shows as text: with an apostrophe in front where it would
// be taken for a formula.
QString formulaGuarded(const QString& text);
// The cell's text back from formulaGuarded.
QString formulaUnguarded(const QString& cell);

}  // namespace velmora
