// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/selection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// The options of velmora-results that choose the attempts analysed and the files of the item
// analysis.
struct AnalysisOptions {
    AttemptSelection selection;
    std::optional<QString> tests, items, matrix;
};

// Reads the option at `args[i]` when it is one of these, with its value (the next argument,
// or after "="), moving `i` past what it used. Nothing when it is none of them; otherwise an
// empty text, or the message of a usage error.
std::optional<QString> parseAnalysisOption(const QStringList& args, qsizetype& i,
                                           AnalysisOptions& options);

}  // namespace velmora
