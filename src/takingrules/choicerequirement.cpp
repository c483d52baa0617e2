// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/choicerequirement.h"

#include <QSet>

namespace velmora {

std::vector<qsizetype> questionsWithoutEnoughChoices(const QStringList& answers) {
    QSet<QString> distinct;
    for (const QString& a : answers) {
        if (!a.isEmpty()) distinct.insert(a);
    }
    std::vector<qsizetype> lacking;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        // The question's own answer, when non-empty, is one of the distinct texts but no
        // wrong choice.
        const qsizetype others = distinct.size() - (answers[i].isEmpty() ? 0 : 1);
        if (others < 3) lacking.push_back(i);
    }
    return lacking;
}

}  // namespace velmora
