// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/questiontext.h"

#include "convert/htmltext.h"
#include "convert/packedquestions.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

// Settles imported questions: makes their texts one line, reduces their wrong answers to those a
// test keeps, and leaves out what cannot be stored. settleQuestion() does this for one question
// and gathers its findings in a QuestionStream. keepQuestion() calls it at once while the result
// streams; otherwise settleQuestions() runs it over the collected list. In both cases
// settleQuestions() must come last, because only there are the findings merged into the result.
QString oneLine(const QString& text) {
    return text.simplified();
}

// Expects texts already passed through oneLine(), since one of spaces alone would not count as
// empty. A stationary part without a question is text enough, and only the first reason that
// applies is given.
std::optional<QString> whyNotStorable(const ImportedQuestion& q) {
    if (q.question.isEmpty() && q.stationary.isEmpty())
        return QCoreApplication::translate("ImportReasons", "the question has no text");
    if (q.answer.isEmpty())
        return QCoreApplication::translate("ImportReasons", "the question has no right answer");
    const QLatin1StringView end("EOT");
    // A field that is exactly "EOT" ends every reader's questions at that record.
    if (q.stationary == end || q.question == end || q.answer == end) {
        return QCoreApplication::translate(
            "ImportReasons", "a text that is exactly \"EOT\" would end the test there");
    }
    return std::nullopt;
}

namespace {

// TeX in a kept question's texts, which the program shows as it stands.
void warnOfTex(const ImportedQuestion& q, std::vector<ImportIssue>& warnings) {
    // One warning per question is enough, so the search stops at the first text with TeX; the
    // wrong answers are not searched.
    for (const QString* text : {&q.stationary, &q.question, &q.answer}) {
        if (const auto tex = texIn(*text)) {
            warnings.push_back({q.line, QCoreApplication::translate(
                                            "ImportReasons",
                                            "the TeX %1 is kept as written; the program shows it "
                                            "as it stands, not as a formula")
                                            .arg(*tex)});
            break;
        }
    }
}

void byLine(std::vector<ImportIssue>& issues) {
    // The stable sort keeps findings of the same line in the order they were added.
    std::stable_sort(issues.begin(), issues.end(),
                     [](const ImportIssue& a, const ImportIssue& b) { return a.line < b.line; });
}

}  // namespace

// The wrong answers as a test file keeps them: one line each, not empty, unlike the answer
// and each other, the first three; a note names those kept when there were more.
void settleWrongAnswers(ImportedQuestion& q, std::vector<ImportIssue>& notes) {
    QStringList kept;
    for (const QString& given : std::as_const(q.wrong)) {
        const QString text = oneLine(given);
        // The comparison with the answer needs q.answer to be one line already. With the answer
        // "4", the wrong answers " 4", "5", "5 " and "" leave only "5".
        if (text.isEmpty() || text == q.answer || kept.contains(text)) continue;
        kept << text;
    }
    // The note is written before the cut, so it counts all the different wrong answers: five of
    // them are reported as 5, with the kept ones named.
    if (kept.size() > OwnWrongAnswerCount) {
        notes.push_back(
            {q.line, QCoreApplication::translate("ImportReasons",
                                                 "the question has %1 different wrong answers; "
                                                 "the first %2 are kept: %3")
                         .arg(kept.size())
                         .arg(OwnWrongAnswerCount)
                         .arg(kept.mid(0, OwnWrongAnswerCount).join(QStringLiteral("; ")))});
        kept = kept.mid(0, OwnWrongAnswerCount);
    }
    q.wrong = kept;
}

QString partialCreditNote(int partial) {
    // Whole sentences for one and for several, so that each language words its own.
    if (partial == 1) {
        return QCoreApplication::translate("ImportReasons",
                                           "the answer of full credit is taken as the right one; "
                                           "one answer of partial credit counted as wrong");
    }
    return QCoreApplication::translate("ImportReasons",
                                       "the answer of full credit is taken as the right one; %1 "
                                       "answers of partial credit counted as wrong")
        .arg(partial);
}

void warnOfPictures(const std::vector<QString>& pictures, int line, ImportResult& result) {
    for (const QString& picture : pictures) {
        result.warnings.push_back(
            {line, QCoreApplication::translate(
                       "ImportReasons", "the picture %1 is not shown; the question may need it")
                       .arg(picture)});
    }
}

OwnWrongAnswers ownWrongAnswersOf(const ImportedQuestion& q) {
    OwnWrongAnswers own;
    // Bounded both ways: a question with fewer wrong answers leaves the remaining entries as they
    // were created, and one not yet settled cannot write past the end.
    for (qsizetype w = 0; w < q.wrong.size() && w < OwnWrongAnswerCount; ++w) {
        own[size_t(w)] = q.wrong[w];
    }
    return own;
}

bool settleQuestion(ImportedQuestion& q, QuestionStream& found) {
    q.stationary = oneLine(q.stationary);
    q.question = oneLine(q.question);
    q.answer = oneLine(q.answer);
    // Comes after the answer was made one line, which the duplicate check relies on. It may add a
    // note for a question that is then left out; the line put in dropped lets joinFindings()
    // remove it.
    settleWrongAnswers(q, found.notes);
    if (auto why = whyNotStorable(q)) {
        found.leftOut.push_back({q.line, *why});
        found.dropped.push_back(q.line);
        return false;
    }
    warnOfTex(q, found.warnings);
    return true;
}

void keepQuestion(ImportResult& result, ImportedQuestion question) {
    if (!result.stream) {
        // Without a stream the question is stored unsettled, and settleQuestions() treats it
        // later.
        result.questions.push_back(std::move(question));
    } else if (settleQuestion(question, *result.stream)) {
        result.stream->questions->append(question);
    }
}

namespace {

// What settling found, after the reading's own findings, each list then in line order.
void joinFindings(ImportResult& result, QuestionStream& found) {
    auto join = [](std::vector<ImportIssue>& to, std::vector<ImportIssue>& from) {
        to.insert(to.end(), std::make_move_iterator(from.begin()),
                  std::make_move_iterator(from.end()));
        // The moved-from entries are cleared, so joining the same stream again adds nothing twice.
        from.clear();
    };
    join(result.leftOut, found.leftOut);
    join(result.warnings, found.warnings);
    join(result.notes, found.notes);
    // A finding on a question that is left out after all says nothing any more.
    std::sort(found.dropped.begin(), found.dropped.end());
    // Matches by line alone, so it also removes warnings the reading itself made for that line,
    // such as those on pictures. The leftOut list is not filtered, as it holds the reason the
    // question was dropped.
    auto onDropped = [&](const ImportIssue& n) {
        return std::binary_search(found.dropped.begin(), found.dropped.end(), n.line);
    };
    std::erase_if(result.notes, onDropped);
    std::erase_if(result.warnings, onDropped);
    found.dropped.clear();
    byLine(result.leftOut);
    byLine(result.warnings);
    byLine(result.notes);
}

}  // namespace

void settleQuestions(ImportResult& result) {
    if (result.stream) {
        // The questions themselves were packed into the stream by keepQuestion(), so only the
        // findings remain to be joined.
        joinFindings(result, *result.stream);
        return;
    }
    QuestionStream found;
    std::vector<ImportedQuestion> kept;
    kept.reserve(result.questions.size());
    for (ImportedQuestion& q : result.questions) {
        // Questions that fail stay behind in the old list and go when it is replaced; the others
        // keep their order.
        if (settleQuestion(q, found)) kept.push_back(std::move(q));
    }
    result.questions = std::move(kept);
    joinFindings(result, found);
}

}  // namespace velmora
