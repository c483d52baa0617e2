// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/choicerequirement.h"

#include "takingrules/choicecount.h"

#include <QSet>

namespace velmora {

bool lacksChoices(const QString& answer, const OwnWrongAnswers& own, qsizetype distinct,
                  const std::function<bool(const QString&)>& isAnswer) {
    // The question's own answer, when non-empty, is one of the distinct texts but no wrong
    // choice; so are its own wrong answers, which take the place of drawn ones.
    QSet<QString> taken;
    if (!answer.isEmpty()) taken.insert(answer);
    QSet<QString> ownTexts;
    for (const QString& w : own) {
        if (w.isEmpty() || w == answer) continue;
        ownTexts.insert(w);
        if (isAnswer(w)) taken.insert(w);
    }
    const qsizetype needed = ChoiceCount - 1 - ownTexts.size();
    return needed > 0 && distinct - taken.size() < needed;
}

std::vector<qsizetype> questionsWithoutEnoughChoices(const QStringList& answers,
                                                     const std::vector<OwnWrongAnswers>& own) {
    QSet<QString> distinct;
    for (const QString& a : answers) {
        if (!a.isEmpty()) distinct.insert(a);
    }
    const auto isAnswer = [&distinct](const QString& text) { return distinct.contains(text); };
    std::vector<qsizetype> lacking;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const OwnWrongAnswers none{};
        const OwnWrongAnswers& mine = i < qsizetype(own.size()) ? own[size_t(i)] : none;
        if (lacksChoices(answers[i], mine, distinct.size(), isAnswer)) lacking.push_back(i);
    }
    return lacking;
}

}  // namespace velmora
