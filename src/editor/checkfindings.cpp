// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/checkfindings.h"

#include "check/findingmessage.h"
#include "check/showntext.h"
#include "platform/language.h"

#include <QStringList>

#include <climits>

namespace velmora {

QString CheckFindings::verdict(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok:
            //: The checker's verdict on a test file: the program takes it.
            return tr("ok");
        case Verdict::OkWithWarnings:
            //: The checker's verdict on a test file.
            return tr("ok with warnings");
        case Verdict::CannotBeTakenAsIntended:
            //: The checker's verdict: the program takes the test, but reads its records out
            //: of step with its lines.
            return tr("cannot be taken as intended");
        case Verdict::CannotBeTaken:
            break;
    }
    //: The checker's verdict: the program does not take the test.
    return tr("cannot be taken");
}

QString CheckFindings::severity(Severity severity) {
    switch (severity) {
        case Severity::Error:
            //: The kind of a checker's finding, as a compiler says it.
            return tr("error");
        case Severity::Warning:
            //: The kind of a checker's finding, as a compiler says it.
            return tr("warning");
        case Severity::Note:
            break;
    }
    //: The kind of a checker's finding, as a compiler says it.
    return tr("note");
}

QString CheckFindings::summary(const CheckResult& result) {
    switch (result.summary) {
        case Summary::SeparatedBySemicolons:
            //: Stands in the verdict line for the test's name and counts.
            return tr("separated by semicolons");
        case Summary::SeparatedByTabs:
            //: Stands in the verdict line for the test's name and counts.
            return tr("separated by tabs");
        case Summary::NoNumberColumn:
            //: %1 is the test's name in quotes.
            return filledIn(tr("test %1 without the number column"), {shownText(result.testName)});
        case Summary::Counts:
            break;
    }
    if (!result.isTest) return tr("no test");
    //: %1 is the test's name in quotes, %2 the question records read, %3 those the program uses.
    return filledIn(tr("test %1, %2 question record(s), %3 used", nullptr,
                       int(qMin<qsizetype>(result.questionRecords, INT_MAX))),
                    {shownText(result.testName), shownNumber(result.questionRecords),
                     shownNumber(result.questionsUsed)});
}

QString CheckFindings::questions(const std::vector<qsizetype>& numbers) {
    if (numbers.empty()) return tr("no question");
    QStringList parts;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (j >= i + 2) {
            //: A run of question numbers, as in "questions 1 to 3, 7 and 9".
            parts << tr("%1 to %2").arg(shownNumber(numbers[i]), shownNumber(numbers[j]));
        } else {
            for (size_t k = i; k <= j; ++k) parts << shownNumber(numbers[k]);
        }
        i = j + 1;
    }
    QString list = parts.takeLast();
    if (!parts.isEmpty()) {
        //: Joins the last number to those before it, as in "questions 1 to 3, 7 and 9".
        list = tr("%1 and %2").arg(parts.join(tr(", ", "between question numbers")), list);
    }
    //: %1 is one question's number.
    if (numbers.size() == 1) return tr("question %1").arg(list);
    //: %1 lists question numbers, as in "1 to 3, 7 and 9".
    return tr("questions %1").arg(list);
}

QString CheckFindings::verdictLine(const CheckResult& result) {
    //: A checker's verdict (%1) and what it says of the file (%2).
    return tr("%1 (%2)").arg(verdict(result.verdict), summary(result));
}

QString CheckFindings::said(const Finding& finding) {
    //: A finding's kind (%1: error, warning or note) and its sentence (%2).
    return tr("%1: %2").arg(severity(finding.severity), message(finding));
}

QString CheckFindings::message(const Finding& finding) {
    const QString text = sentence(finding);
    switch (finding.addition) {
        case FindingAddition::None:
            break;
        case FindingAddition::OutOfStepUpTo:
            //: Goes on a sentence on records out of step with the file's lines.
            return text + tr("; records stay out of step with the lines up to line %1")
                              .arg(shownNumber(finding.numbers.back()));
        case FindingAddition::SaveWithCommas:
            //: Goes on a sentence on a file separated by semicolons or tabs. Keep
            //: "velmora-convert --from sheet", a command.
            return text + tr("; save the file as CSV separated by commas, or make a test of its "
                             "columns with velmora-convert --from sheet");
    }
    return text;
}

}  // namespace velmora
