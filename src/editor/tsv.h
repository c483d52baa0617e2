// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace velmora {

// Lines of cells, as a spreadsheet copies and pastes them.
using CellBlock = std::vector<std::vector<QString>>;

// Tab-separated text: cells joined by tabs, each line ending in a line feed. A cell holding a
// tab, a line break or a double quote is quoted, its quotes doubled, as spreadsheets do.
QString cellsToTsv(const CellBlock& block);
// Reads such text back: lines end at LF, CR LF or CR; a cell that starts with a double quote
// runs to the closing one, doubled quotes inside standing for one and line breaks kept. A last
// line end adds no empty line. Empty text gives no lines.
CellBlock tsvToCells(const QString& text);

}  // namespace velmora
