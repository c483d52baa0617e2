// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkreport.h"

#include "check/findingmessage.h"
#include "terminal/terminaltext.h"

namespace velmora {

// Builds the text of a report from a finished check: the verdict line first, then the findings in
// the order the result holds them, with enum values turned into fixed words. Neither switch has a
// default, so a compiler that checks enum coverage can point out an enumerator without a case.
QString verdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok:
            return QStringLiteral("ok");
        case Verdict::OkWithWarnings:
            return QStringLiteral("ok with warnings");
        case Verdict::CannotBeTakenAsIntended:
            return QStringLiteral("cannot be taken as intended");
        case Verdict::CannotBeTaken:
            return QStringLiteral("cannot be taken");
    }
    return {};
}

QString severityText(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return QStringLiteral("error");
        case Severity::Warning:
            return QStringLiteral("warning");
        case Severity::Note:
            return QStringLiteral("note");
    }
    return {};
}

QString formatReport(const QString& name, const CheckResult& result) {
    const QString shownName = terminalText(name);
    // A single arg call with several strings fills the places in one pass, so a file name holding
    // "%2" is printed as it is and does not take in the verdict.
    QString text = QStringLiteral("%1: %2 (%3)\n")
                       .arg(shownName, verdictText(result.verdict), summaryText(result));
    for (const Finding& f : result.findings) {
        text += QStringLiteral("%1:%2: %3: %4\n")
                    .arg(shownName, QString::number(f.line), severityText(f.severity),
                         findingMessage(f));
    }
    return text;
}

}  // namespace velmora
