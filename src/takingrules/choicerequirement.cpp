// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/choicerequirement.h"

#include "takingrules/choicecount.h"

#include <QSet>

namespace velmora {

std::vector<qsizetype> questionsWithoutEnoughChoices(const QStringList& answers,
                                                     const std::vector<OwnWrongAnswers>& own) {
    QSet<QString> distinct;
    for (const QString& a : answers) {
        if (!a.isEmpty()) distinct.insert(a);
    }
    std::vector<qsizetype> lacking;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        // The question's own answer, when non-empty, is one of the distinct texts but no
        // wrong choice; so are its own wrong answers, which take the place of drawn ones.
        QSet<QString> taken;
        if (!answers[i].isEmpty()) taken.insert(answers[i]);
        QSet<QString> ownTexts;
        if (i < qsizetype(own.size())) {
            for (const QString& w : own[size_t(i)]) {
                if (w.isEmpty() || w == answers[i]) continue;
                ownTexts.insert(w);
                if (distinct.contains(w)) taken.insert(w);
            }
        }
        const qsizetype needed = ChoiceCount - 1 - ownTexts.size();
        if (needed > 0 && distinct.size() - taken.size() < needed) lacking.push_back(i);
    }
    return lacking;
}

}  // namespace velmora
