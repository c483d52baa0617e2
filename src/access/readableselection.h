// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// For a program that keeps the desktop's colours: makes the selection's background darker (or
// lighter, under dark selected text) where the desktop's theme gives its selected text less
// than 4.5 to 1 on it, as the dark variant of GTK's Adwaita does (3.3 to 1). Only that colour
// becomes the program's own; every other one still follows the desktop's theme.
void keepSelectionReadable();

}  // namespace velmora
