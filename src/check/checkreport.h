// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"

#include <QString>

namespace velmora {

// "ok", "ok with warnings", "cannot be taken as intended" or "cannot be taken".
QString verdictText(Verdict verdict);
// "error", "warning" or "note".
QString severityText(Severity severity);

// The report on one readable file, each line ending in a line feed: the verdict line
//   NAME: VERDICT (test "TITLE", N question records, U used)
// and then one line per finding, as a compiler writes its messages:
//   NAME:LINE: SEVERITY: MESSAGE
QString formatReport(const QString& name, const CheckResult& result);

}  // namespace velmora
