// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/reporttexts.h"

#include "takingrules/score.h"

#include <QStringList>

namespace velmora {

QString attemptTime(const Attempt& a) {
    // when() is dereferenced only for a timed attempt; any other shows its stamp instead.
    return a.timed ? a.when()->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : a.stamp();
}

QString attemptScore(const Attempt& a) {
    return QStringLiteral("%1 / %2").arg(a.correctCount()).arg(a.questionCount());
}

QString percentFigure(double percent) {
    return percentText(percent, QLocale::c());
}

QString bandLabel(int band) {
    // Bands are ten wide except the last, which also takes in 100: band 3 gives "30-39", band 9
    // gives "90-100".
    return QStringLiteral("%1-%2").arg(band * 10).arg(band == 9 ? 100 : band * 10 + 9);
}

namespace {

QString choiceAndCount(const std::pair<QString, qsizetype>& choice) {
    // Joined with + rather than filled in by arg(), so a choice that itself holds "%1" is printed
    // as it stands.
    return choice.first + QStringLiteral(" (") + QString::number(choice.second) + QLatin1Char(')');
}

}  // namespace

QString wrongChoiceText(const QuestionFigures& q) {
    if (q.wrongChoices.empty()) return QStringLiteral("-");
    // Relies on wrongChoices being sorted with the most picked first: the front holds the highest
    // count, and the loop below may stop at the first lower one. Counts of 2, 2 and 1 name the
    // first two choices.
    const qsizetype most = q.wrongChoices.front().second;
    // Applies only when several choices tie at one pick; a single wrong choice picked once is
    // still named, as "Boise (1)".
    if (most == 1 && q.wrongChoices.size() > 1) {
        return QStringLiteral("none picked twice (%1 different)").arg(q.wrongChoices.size());
    }
    QStringList tied;
    for (const auto& choice : q.wrongChoices) {
        if (choice.second != most) break;
        tied << choiceAndCount(choice);
    }
    return tied.join(QStringLiteral("; "));
}

QString allWrongChoicesText(const QuestionFigures& q) {
    QStringList all;
    for (const auto& choice : q.wrongChoices) all << choiceAndCount(choice);
    return all.join(QStringLiteral("; "));
}

QString testLine(const TestSummary& t) {
    const qsizetype n = qsizetype(t.attempts.size());
    // The second and fourth markers take the plural endings, so counts of 1 and 6 give "1 attempt,
    // 6 questions". The last percent sign has no digit after it, so arg() leaves it alone.
    return QStringLiteral("%1 attempt%2, %3 question%4, average %5 %")
        .arg(n)
        .arg(n == 1 ? QString() : QStringLiteral("s"))
        .arg(t.questions.size())
        .arg(t.questions.size() == 1 ? QString() : QStringLiteral("s"))
        .arg(percentFigure(t.averagePercent()));
}

QString kr20Coverage(const TestSummary& t) {
    const TestFigures& f = t.figures;
    const auto all = qsizetype(t.questions.size());
    // Each reason for a gap has its own text. There is no default branch, so a value outside these
    // cases falls through to the empty text at the end.
    switch (f.kr20Gap) {
        case Kr20Gap::None:
            return QStringLiteral(
                       "KR-20 and SEM over %1 of %2 questions, those every analysed "
                       "attempt was asked")
                .arg(f.commonQuestions)
                .arg(all);
        case Kr20Gap::FewAttempts:
            return QStringLiteral("No KR-20 or SEM: they need at least two attempts");
        case Kr20Gap::FewCommonQuestions:
            return QStringLiteral(
                       "No KR-20 or SEM: %1 of %2 questions were asked in every "
                       "analysed attempt, and they need at least two")
                .arg(f.commonQuestions)
                .arg(all);
        case Kr20Gap::NoVariance:
            return QStringLiteral(
                       "No KR-20 or SEM: every analysed attempt has the same score on "
                       "the %1 questions every one was asked")
                .arg(f.commonQuestions);
    }
    return {};
}

QString fewAttemptsCaution(const TestSummary& t) {
    const auto n = qsizetype(t.attempts.size());
    // The limit itself carries no caution: with FewAttempts at 20, 19 attempts are cautioned and
    // 20 are not.
    if (n >= FewAttempts) return {};
    return QStringLiteral(
               "Caution: %1 analysed attempt%2; figures from fewer than %3 attempts "
               "change much from one class to the next")
        .arg(n)
        .arg(n == 1 ? QString() : QStringLiteral("s"))
        .arg(FewAttempts);
}

QString problemText(const Problem& p) {
    if (p.line == 0) return QStringLiteral("%1: %2").arg(p.file, p.message);
    // The form of arg() with several strings fills all markers in one pass, so a "%2" in a file
    // name is not taken for a marker. It accepts strings only, hence QString::number.
    return QStringLiteral("%1:%2: %3").arg(p.file, QString::number(p.line), p.message);
}

}  // namespace velmora
