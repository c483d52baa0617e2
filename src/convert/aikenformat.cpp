// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/aikenformat.h"

#include "convert/questiontext.h"
#include "convert/textlines.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <map>
#include <utility>

namespace velmora {

namespace {

// Parses questions laid out as text lines, lettered choices and a closing ANSWER line, gathering
// one question at a time in a single pending record that lives across the line callbacks. Blank
// lines matter only once choices have begun, where the next plain text line then starts a new
// question. A question ends at its ANSWER line, at such a new paragraph or at the end of the text,
// and it is either kept or listed as left out with one reason. Faults don't stop the reading: the
// rest of a broken question is still consumed, so that its lines aren't taken for another
// question.
struct Pending {
    int line = 0;
    QString question;
    std::map<QChar, QString> choices;
    // The first fault found in the question, and its line.
    QString broken;
    int brokenLine = 0;
    bool started() const { return line != 0; }
    void fault(int at, const QString& why) {
        if (!broken.isEmpty()) return;
        broken = why;
        brokenLine = at;
    }
};

// A fault on another line than the question's first names that line too.
ImportIssue issueOf(const Pending& q) {
    if (q.brokenLine == q.line) return {q.line, q.broken};
    return {q.brokenLine,
            QCoreApplication::translate("ImportReasons", "%1; the question of line %2 is left out",
                                        "%1 is why, said of another line")
                .arg(q.broken)
                .arg(q.line)};
}

// The ANSWER line at `line`, naming `named`, ends the question: it is taken, or left out with
// its first fault.
void endAtAnswer(Pending& q, int line, const QString& named, ImportResult& result) {
    // Letters must be separated: "A, C" matches and is then refused as several answers, while "AC"
    // doesn't match and counts as naming no letter.
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z](?:[\\s,;]+[A-Za-z])*$"));
    if (q.choices.size() < 2) {
        q.fault(q.line,
                QCoreApplication::translate(
                    "ImportReasons", "the question has fewer than two choices (\"A. ...\")"));
    }
    if (!letters.match(named).hasMatch()) {
        q.fault(line, QCoreApplication::translate("ImportReasons",
                                                  "the ANSWER line names no choice letter"));
    } else if (named.size() > 1) {
        q.fault(line, QCoreApplication::translate("ImportReasons", "several right answers (%1)",
                                                  "%1: the letters the ANSWER line names")
                          .arg(named));
    }
    // A lower-case answer is accepted, so "b" finds choice B. Empty text gives a null character,
    // which is no key of the map; the fault already recorded for it stands.
    const QChar letter = named.isEmpty() ? QChar() : named.at(0).toUpper();
    if (!q.choices.count(letter)) {
        q.fault(line,
                QCoreApplication::translate("ImportReasons", "the ANSWER %1 is none of the choices")
                    .arg(letter));
    }
    if (q.broken.isEmpty()) {
        QStringList wrong;
        // The map is ordered by letter, so with choices A, B, C and answer B the wrong texts are
        // those of A, then C, whatever order the lines had.
        for (const auto& [other, text] : q.choices) {
            if (other != letter) wrong << text;
        }
        keepQuestion(result, {QString(), q.question, q.choices[letter], q.line, wrong});
    } else {
        result.leftOut.push_back(issueOf(q));
    }
}

}  // namespace

ImportResult readAiken(const QString& text) {
    return readAiken(wholeText(text));
}

ImportResult readAiken(const TextPass& text, QuestionStream* stream) {
    // A capital letter, ")" or ".", then the choice's text, with or without a space between.
    static const QRegularExpression choiceLine(QStringLiteral("^([A-Z])[.)]\\s*(.*)$"));
    static const QRegularExpression answerLine(QStringLiteral("^ANSWER\\s*:\\s*(.*)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    ImportResult result;
    result.stream = stream;
    Pending q;
    bool afterBlank = false;
    const bool read = forEachLine(text, [&](const int line, QStringView view) {
        const QString l = view.trimmed().toString();
        if (l.isEmpty()) {
            afterBlank = true;
            return;
        }
        // Reading the flag also clears it, so only the first non-blank line after a gap counts as
        // a new paragraph, even when that line is a choice.
        const bool newParagraph = std::exchange(afterBlank, false);
        if (const auto m = answerLine.match(l); m.hasMatch()) {
            if (!q.started()) {
                result.leftOut.push_back(
                    {line, QCoreApplication::translate("ImportReasons",
                                                       "an ANSWER line without a question")});
                return;
            }
            endAtAnswer(q, line, m.captured(1).trimmed(), result);
            q = Pending();
            return;
        }
        const auto m = choiceLine.match(l);
        // Before any question text, a line such as "A. Smith wrote" is taken as the question's
        // text, not as a choice.
        if (m.hasMatch() && !q.question.isEmpty()) {
            const QChar letter = m.captured(1).at(0);
            if (q.choices.count(letter)) {
                q.fault(line,
                        QCoreApplication::translate("ImportReasons", "the choice %1 is given twice")
                            .arg(letter));
            }
            q.choices[letter] = m.captured(2);
            return;
        }
        // A question text after a blank line, where an unfinished question's choices stand,
        // starts the next question; the unfinished one is told.
        if (newParagraph && !q.choices.empty()) {
            result.leftOut.push_back({q.line, QCoreApplication::translate(
                                                  "ImportReasons",
                                                  "the question has no ANSWER line before the next "
                                                  "question (line %1)")
                                                  .arg(line)});
            q = Pending();
        }
        if (!q.started()) q.line = line;
        // Until the first choice, further lines extend the question, even across blank lines.
        if (q.choices.empty()) {
            q.question += QLatin1Char(' ') + l;
        } else {
            q.fault(line,
                    QCoreApplication::translate("ImportReasons",
                                                "the line is neither a choice (\"A. ...\") nor the "
                                                "ANSWER line"));
        }
    });
    // Text that ends within a question reports only the missing ANSWER line, even if an earlier
    // fault was recorded.
    if (q.started()) {
        result.leftOut.push_back({q.line, QCoreApplication::translate(
                                              "ImportReasons", "the question has no ANSWER line")});
    }
    if (!read) result.error = QStringLiteral("reading it failed");
    return result;
}

}  // namespace velmora
