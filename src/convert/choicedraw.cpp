// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/choicedraw.h"

#include "convert/questiontext.h"
#include "takingrules/choicegeneration.h"
#include "takingrules/choicerequirement.h"
#include "testfile/stringlist.h"

#include <QSet>

#include <algorithm>

namespace velmora {

// Works on a whole list of questions in memory: whether each can get enough wrong choices, and
// which four choices it gets. questionsLackingChoices must find none before drawChoices is called,
// which sets answers and own wrong answers side by side by index, has generateSelections fill one
// list for each choice box and gathers the boxes again by question. shownQuestion joins a
// question's two parts with a space, or returns the other part when one is empty.
QString shownQuestion(const ImportedQuestion& q) {
    if (q.stationary.isEmpty()) return q.question;
    if (q.question.isEmpty()) return q.stationary;
    return q.stationary + QLatin1Char(' ') + q.question;
}

qsizetype questionsWithOwnWrongAnswers(const std::vector<ImportedQuestion>& questions) {
    return std::count_if(questions.begin(), questions.end(),
                         [](const ImportedQuestion& q) { return !q.wrong.isEmpty(); });
}

std::vector<qsizetype> questionsLackingChoices(const std::vector<ImportedQuestion>& questions) {
    QStringList answers;
    // Entry i here and entry i of answers belong to the same question.
    std::vector<OwnWrongAnswers> own;
    for (const ImportedQuestion& q : questions) {
        answers << q.answer;
        own.push_back(ownWrongAnswersOf(q));
    }
    return questionsWithoutEnoughChoices(answers, own);
}

qsizetype differentAnswers(const std::vector<ImportedQuestion>& questions) {
    QSet<QString> answers;
    // Equal texts are kept once and case matters: "Rome", "rome", "Rome" count as 2.
    for (const ImportedQuestion& q : questions) answers.insert(q.answer);
    return answers.size();
}

std::vector<QuestionWithChoices> drawChoices(const std::vector<ImportedQuestion>& questions,
                                             RandomSource& random) {
    StringList answers;
    for (const ImportedQuestion& q : questions) answers.setItem(answers.count(), q.answer);
    std::array<StringList, ChoiceCount> lists;
    std::array<StringList*, ChoiceCount> places{};
    for (int n = 0; n < ChoiceCount; ++n) places[size_t(n)] = &lists[size_t(n)];
    std::array<StringList, OwnWrongAnswerCount> ownLists;
    for (size_t i = 0; i < questions.size(); ++i) {
        const OwnWrongAnswers own = ownWrongAnswersOf(questions[i]);
        // Own wrong answer w of question i goes to index i of list w, the index its answer has in
        // answers.
        for (int w = 0; w < OwnWrongAnswerCount; ++w)
            ownLists[size_t(w)].setItem(qsizetype(i), own[size_t(w)]);
    }
    const OwnWrongLists own{&ownLists[0], &ownLists[1], &ownLists[2]};
    // The last index is included, hence the minus one: five questions are drawn for as 0 to 4.
    generateSelections(answers, 0, qsizetype(questions.size()) - 1, places, random, &own);

    std::vector<QuestionWithChoices> out;
    out.reserve(questions.size());
    for (size_t i = 0; i < questions.size(); ++i) {
        QuestionWithChoices q{shownQuestion(questions[i]), questions[i].answer, {}, 0};
        for (int n = 0; n < ChoiceCount; ++n) {
            q.choices[size_t(n)] = lists[size_t(n)].item(qsizetype(i));
            // The four texts differ, so the answer is in one box only.
            if (q.choices[size_t(n)] == q.answer) q.right = n;
        }
        out.push_back(std::move(q));
    }
    return out;
}

}  // namespace velmora
