// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/questiontext.h"

#include <algorithm>

namespace velmora {

// Brings imported questions into the form a test file can hold. settleQuestions folds each text
// into one line and then asks whyNotStorable about it; the folding must come first, because the
// tests for empty texts and for "EOT" compare exactly.
QString oneLine(const QString& text) {
    return text.simplified();
}

std::optional<QString> whyNotStorable(const ImportedQuestion& q) {
    if (q.question.isEmpty() && q.stationary.isEmpty())
        return QStringLiteral("the question has no text");
    if (q.answer.isEmpty()) return QStringLiteral("the question has no right answer");
    // Only the exact text counts: "eot" or "EOT." may be stored.
    const QLatin1StringView end("EOT");
    // A field that is exactly "EOT" ends every reader's questions at that record.
    if (q.stationary == end || q.question == end || q.answer == end) {
        return QStringLiteral("a text that is exactly \"EOT\" would end the test there");
    }
    return std::nullopt;
}

void settleQuestions(ImportResult& result) {
    std::vector<ImportedQuestion> kept;
    kept.reserve(result.questions.size());
    for (ImportedQuestion& q : result.questions) {
        q.stationary = oneLine(q.stationary);
        q.question = oneLine(q.question);
        q.answer = oneLine(q.answer);
        if (auto why = whyNotStorable(q)) {
            // Appended after the reader's own entries, hence the sort below.
            result.leftOut.push_back({q.line, *why});
        } else {
            kept.push_back(std::move(q));
        }
    }
    result.questions = std::move(kept);
    // A stable sort keeps entries of the same line in the order they were added.
    std::stable_sort(result.leftOut.begin(), result.leftOut.end(),
                     [](const ImportIssue& a, const ImportIssue& b) { return a.line < b.line; });
}

}  // namespace velmora
