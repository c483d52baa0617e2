// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"
#include "check/finding.h"

#include <QString>
#include <QStringList>

namespace velmora {

// `pattern` with %1 ... %9 replaced by `args` in one pass, so that a text of the file holding
// "%1" stays as it is (QString::arg would look into the text it put in for the next one).
QString filledIn(const QString& pattern, const QStringList& args);

// A finding's sentence as velmora-check prints it, in English, for instance
//   the answer of question 3, "Phoenix ", has a space at its start or end
QString findingMessage(const Finding& finding);

// The verdict line's parenthesis: "test "TITLE", N question records, U used", "no test", or
// the cause that stands for them.
QString summaryText(const CheckResult& result);

}  // namespace velmora
