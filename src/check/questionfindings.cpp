// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/questionfindings.h"

#include "check/showntext.h"
#include "takingrules/choicerequirement.h"
#include "testfile/testrecord.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace velmora {

namespace {

// Question numbers (from 1) of the questions whose field `field` holds the same text, for each
// text held by more than one question, in the order the texts first appear.
std::vector<std::vector<qsizetype>> sharedTexts(const std::vector<TestRecord>& questions, int field,
                                                bool skipEmpty,
                                                const std::vector<bool>& passedOver = {}) {
    QHash<QString, qsizetype> groupOf;
    std::vector<std::vector<qsizetype>> groups;
    for (qsizetype i = 0; i < qsizetype(questions.size()); ++i) {
        const QString& text = questions[i].fields[field];
        if (skipEmpty && text.isEmpty()) continue;
        if (i < qsizetype(passedOver.size()) && passedOver[size_t(i)]) continue;
        const auto found = groupOf.constFind(text);
        if (found == groupOf.constEnd()) {
            groupOf.insert(text, qsizetype(groups.size()));
            groups.push_back({i + 1});
        } else {
            groups[*found].push_back(i + 1);
        }
    }
    std::erase_if(groups, [](const auto& g) { return g.size() < 2; });
    return groups;
}

void addChoiceFindings(const std::vector<TestRecord>& questions, std::vector<Finding>& out,
                       const std::vector<OwnWrongAnswers>& own) {
    QStringList answers;
    for (const TestRecord& q : questions) answers << q.fields[3];
    const std::vector<qsizetype> lacking = questionsWithoutEnoughChoices(answers, own);
    if (lacking.empty()) return;
    QSet<QString> distinct(answers.begin(), answers.end());
    distinct.remove(QString());
    std::vector<qsizetype> numbers;
    for (qsizetype i : lacking) numbers.push_back(i + 1);
    out.push_back(makeFinding(FindingKind::TooFewAnswers, questions[lacking.front()].lines[3],
                              FindingWording::TooFewAnswers, {}, {distinct.size()}, numbers));
}

void addSharedFluidParts(const std::vector<TestRecord>& questions, std::vector<Finding>& out) {
    for (const auto& group : sharedTexts(questions, 2, false)) {
        const TestRecord& later = questions[group.back() - 1];
        QSet<QString> answers;
        for (qsizetype n : group) answers.insert(questions[n - 1].fields[3]);
        // With one answer among them, recording the later one's changes nothing.
        if (answers.size() < 2) continue;
        out.push_back(makeFinding(
            FindingKind::SharedFluidPart, later.lines[2], FindingWording::SharedFluidPart,
            {shownText(later.fields[2]), shownText(later.fields[3])}, {}, group));
    }
}

void addSharedAnswers(const std::vector<TestRecord>& questions, std::vector<Finding>& out,
                      const std::vector<OwnWrongAnswers>& own) {
    // A question with three wrong answers of its own is offered no drawn answer, so sharing
    // its answer takes nothing from it.
    std::vector<bool> drawsNothing(own.size());
    for (size_t i = 0; i < own.size(); ++i)
        drawsNothing[i] = ownWrongCount(own[i]) == OwnWrongAnswerCount;
    for (const auto& group : sharedTexts(questions, 3, true, drawsNothing)) {
        const TestRecord& later = questions[group.back() - 1];
        out.push_back(makeFinding(FindingKind::SharedAnswer, later.lines[3],
                                  FindingWording::SharedAnswer, {shownText(later.fields[3])}, {},
                                  group));
    }
}

}  // namespace

void addFieldNotes(int part, const QString& text, qsizetype line, std::vector<Finding>& out,
                   FindingKind empty, qsizetype question) {
    std::vector<qsizetype> questions;
    if (question > 0) questions.push_back(question);
    if (text.isEmpty()) {
        out.push_back(
            makeFinding(empty, line, FindingWording::FieldEmpty, {}, {part}, std::move(questions)));
    } else if (text.front().isSpace() || text.back().isSpace()) {
        // Texts are compared exactly, so "Paris " and "Paris" are different answers.
        out.push_back(makeFinding(FindingKind::SpacesAroundField, line, FindingWording::FieldSpaces,
                                  {shownText(text)}, {part}, std::move(questions)));
    }
}

void addQuestionFindings(const std::vector<TestRecord>& questions, std::vector<Finding>& out,
                         const std::vector<OwnWrongAnswers>& own) {
    addChoiceFindings(questions, out, own);
    addSharedFluidParts(questions, out);
    addSharedAnswers(questions, out, own);
    // The number field is left out: the program numbers the questions itself.
    // An empty part of a question is a warning of its own kind: the question shows a blank box
    // or, for the answer, offers an empty choice. A test whose questions all stand in the
    // right box alone (as the converter writes them) has no stationary parts, which is noted.
    const bool stationaryParts =
        std::any_of(questions.begin(), questions.end(),
                    [](const TestRecord& q) { return !q.fields[1].isEmpty(); });
    const FindingKind Empty[] = {
        FindingKind::EmptyField,
        stationaryParts ? FindingKind::EmptyStationary : FindingKind::EmptyField,
        FindingKind::EmptyFluid, FindingKind::EmptyAnswer};
    for (qsizetype i = 0; i < qsizetype(questions.size()); ++i) {
        for (int f = 1; f < RecordFieldCount; ++f) {
            addFieldNotes(f, questions[i].fields[f], questions[i].lines[f], out, Empty[f], i + 1);
        }
    }
}

// Splits the numbers into runs of consecutive ones and joins the parts. For 4, 5, 6, 8, 9 the
// parts are "4 to 6", "8" and "9", giving "questions 4 to 6, 8 and 9".
QString questionsText(const std::vector<qsizetype>& numbers) {
    if (numbers.empty()) return QStringLiteral("no question");
    QStringList parts;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        // Only three or more in a row are shortened; 2 and 3 stay two parts and read "questions 2
        // and 3".
        if (j >= i + 2) {
            parts << QStringLiteral("%1 to %2").arg(numbers[i]).arg(numbers[j]);
        } else {
            for (size_t k = i; k <= j; ++k) parts << QString::number(numbers[k]);
        }
        i = j + 1;
    }
    // The plural follows the count of numbers, not of parts: 1, 2, 3 make the single part "1 to 3"
    // but still need "questions".
    const QString head =
        numbers.size() == 1 ? QStringLiteral("question ") : QStringLiteral("questions ");
    if (parts.size() == 1) return head + parts.front();
    const QString lastPart = parts.takeLast();
    return head + parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + lastPart;
}

}  // namespace velmora
