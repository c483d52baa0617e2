// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

// Rows as columns padded to their widest cell, each line after `indent`, cells two spaces
// apart; the columns `right` says are aligned to the right, the last column of the others
// is not padded. Every cell is shown with its control and format characters escaped.
QString alignedColumns(const std::vector<QStringList>& rows, const std::vector<bool>& right,
                       const QString& indent);

}  // namespace velmora
