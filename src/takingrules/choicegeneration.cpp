// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/choicegeneration.h"

#include <QStringList>

#include <cmath>

namespace velmora {

namespace {

qsizetype drawIndex(RandomSource& generator, qsizetype count) {
    return static_cast<qsizetype>(std::floor(generator.next() * double(count)));
}

// The draw of a question that has no own wrong answers.
void drawOthers(const StringList& answers, qsizetype i, qsizetype last, int right,
                const std::array<StringList*, ChoiceCount>& lists, RandomSource& generator) {
    for (int n = 1; n <= ChoiceCount; ++n) {
        if (n == right) continue;
        StringList& list = *lists[n - 1];
        while (list.item(i).isEmpty()) {
            const QString candidate = answers.item(drawIndex(generator, last + 1));
            bool differs = candidate != lists[right - 1]->item(i);
            for (int m = 1; m < n && differs; ++m) {
                if (m != right) differs = candidate != lists[m - 1]->item(i);
            }
            // An empty candidate leaves the item empty, so it is never taken.
            list.setItem(i, differs ? candidate : QString());
        }
    }
}

// The draw of a question with own wrong answers `wrong` (given ones only, all different).
void drawWithOwn(const StringList& answers, qsizetype i, qsizetype last, int right,
                 QStringList wrong, const std::array<StringList*, ChoiceCount>& lists,
                 RandomSource& generator) {
    const QString answer = answers.item(i);
    while (wrong.size() < ChoiceCount - 1) {
        const QString candidate = answers.item(drawIndex(generator, last + 1));
        if (!candidate.isEmpty() && candidate != answer && !wrong.contains(candidate)) {
            wrong << candidate;
        }
    }
    for (int n = 1; n <= ChoiceCount; ++n) {
        if (n == right) continue;
        const qsizetype pick = wrong.size() > 1 ? drawIndex(generator, wrong.size()) : 0;
        lists[n - 1]->setItem(i, wrong.takeAt(pick));
    }
}

}  // namespace

void generateSelections(const StringList& answers, qsizetype first, qsizetype last,
                        const std::array<StringList*, ChoiceCount>& lists, RandomSource& generator,
                        const OwnWrongLists* own) {
    for (qsizetype i = first; i <= last; ++i) {
        for (StringList* list : lists) list->setItem(i, QString());
        const int right = 1 + static_cast<int>(std::floor(ChoiceCount * generator.next()));
        lists[right - 1]->setItem(i, answers.item(i));
        QStringList wrong;
        for (int w = 0; own && w < OwnWrongAnswerCount; ++w) {
            const QString text = (*own)[size_t(w)]->item(i);
            if (!text.isEmpty() && !wrong.contains(text)) wrong << text;
        }
        if (wrong.isEmpty()) {
            drawOthers(answers, i, last, right, lists, generator);
        } else {
            drawWithOwn(answers, i, last, right, std::move(wrong), lists, generator);
        }
    }
}

}  // namespace velmora
