// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"
#include "check/finding.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

// The checker's findings and verdict in the language of the editor's window; in English the
// words velmora-check prints. Numbers are shown in the window's digits.
class CheckFindings {
    Q_DECLARE_TR_FUNCTIONS(velmora::CheckFindings)

public:
    static QString message(const Finding& finding);
    static QString verdict(Verdict verdict);
    static QString severity(Severity severity);
    // The verdict line's parenthesis (velmora-check's summaryText).
    static QString summary(const CheckResult& result);
    // The verdict and its summary, as "ok with warnings (test "Capitals", 6 question records,
    // 6 used)".
    static QString verdictLine(const CheckResult& result);
    // A finding's kind and sentence, as "warning: the answer of question 2 is empty".
    static QString said(const Finding& finding);
    // "question 4", "questions 2 and 5", "questions 1 to 3, 7 and 9".
    static QString questions(const std::vector<qsizetype>& numbers);

private:
    static QString sentence(const Finding& finding);
    static QString wrongAnswerSentence(const Finding& finding, const QStringList& numbers);
    static QString emptyLinesSentence(const Finding& finding);
    static QString partSentence(const Finding& finding, const QString& question);
};

}  // namespace velmora
