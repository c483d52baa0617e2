// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/giftformat.h"

#include "convert/htmltext.h"
#include "convert/questiontext.h"

#include "convert/textlines.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// A block's text with its escapes worked out: each character and whether it was escaped, so
// that an escaped "{" or "=" is text and never structure.
struct Marked {
    // Entry i of `escaped` belongs to character i of `text`, so the two must stay the same length
    // through every change.
    QString text;
    std::vector<bool> escaped;

    qsizetype size() const { return text.size(); }
    // Does no range check: `i` must be below size(). An escaped character never matches.
    bool is(qsizetype i, char c) const {
        return text.at(i) == QLatin1Char(c) && !escaped[size_t(i)];
    }
    // A match that would run past the end is false, so a lone ":" at the end is not "::".
    bool isAt(qsizetype i, const char* s) const {
        for (qsizetype k = 0; s[k]; ++k) {
            if (i + k >= size() || !is(i + k, s[k])) return false;
        }
        return true;
    }
    // The first place at or after `from` where all of `s` stands unescaped, or -1.
    qsizetype find(const char* s, qsizetype from) const {
        for (qsizetype i = from; i < size(); ++i) {
            if (isAt(i, s)) return i;
        }
        return -1;
    }
    // Copies the flags with the text, so a slice still tells structure from escaped characters.
    // The flags are cut by iterator, so `from + n` must not exceed size(); a negative `n` takes
    // the rest.
    Marked mid(qsizetype from, qsizetype n = -1) const {
        if (n < 0) n = size() - from;
        return {text.mid(from, n), {escaped.begin() + from, escaped.begin() + from + n}};
    }
};

// Drops each escaping backslash and flags the character after it: "a\=b" becomes "a=b" with only
// the "=" flagged.
Marked unescape(const QString& s) {
    Marked m;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A backslash at the very end, or before a character that is no escape, stays in the text
        // as an ordinary character: "\frac" keeps its backslash.
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar next = s.at(i + 1);
            if (QStringLiteral("~=#{}:\\").contains(next)) {
                m.text += next;
                m.escaped.push_back(true);
                ++i;
                continue;
            }
            if (next == QLatin1Char('n')) {
                m.text += QLatin1Char('\n');
                m.escaped.push_back(true);
                ++i;
                continue;
            }
        }
        m.text += c;
        m.escaped.push_back(false);
    }
    return m;
}

// The text without a leading format marker, as the platform shows it: HTML when it has no
// marker or "[html]" or "[moodle]", CommonMark for "[markdown]", as it stands for "[plain]". A
// text without a marker of its own is in `format`, the question's (answers take the question
// text's format).
ShownText shownOf(const QString& text, QString* format = nullptr) {
    static const QRegularExpression marker(
        QStringLiteral("^\\s*\\[(html|moodle|plain|markdown)\\]"));
    const auto m = marker.match(text);
    QString own = format ? *format : QString();
    QString rest = text;
    if (m.hasMatch()) {
        own = m.captured(1);
        rest = text.mid(m.capturedEnd());
        if (format) *format = own;
    }
    if (own == QLatin1String("plain")) return {rest, {}, {}};
    if (own == QLatin1String("markdown")) return markdownToText(rest);
    return htmlToText(rest);
}

struct Answer {
    bool right = false;    // "=" or a weight of 100
    bool partial = false;  // a weight between 0 and 100
    bool matching = false;
    ShownText text;
};

struct Parsed {
    ShownText answer;
    QString why;          // not empty when the question is left out
    QString note;         // on a question taken
    QStringList wrong{};  // the answers other than the right one, in their order
};

// Why the answers of the block, from `start` on, make no multiple-choice question; nothing when
// they may.
std::optional<QString> otherKind(const Marked& block, qsizetype start) {
    const QString whole = block.text.trimmed();
    if (whole.isEmpty())
        return QCoreApplication::translate("ImportReasons", "an essay question (no answers)");
    // Everything after an unescaped "#" at the start is numerical.
    if (block.is(start, '#'))
        return QCoreApplication::translate("ImportReasons", "a numerical question",
                                           "why a question is left out: its kind");
    static const QRegularExpression truth(QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#.*)?$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    if (truth.match(whole).hasMatch())
        return QCoreApplication::translate("ImportReasons", "a true/false question",
                                           "why a question is left out: its kind");
    if (!block.is(start, '=') && !block.is(start, '~')) {
        return QCoreApplication::translate("ImportReasons",
                                           "the answers do not start with \"=\" or \"~\"");
    }
    return std::nullopt;
}

// The answer that starts with the "=" or "~" at `i`; `i` moves on to the next one.
Answer readAnswer(const Marked& block, qsizetype& i, const QString& format) {
    const bool right = block.is(i, '=');
    qsizetype end = i + 1;
    while (end < block.size() && !block.is(end, '=') && !block.is(end, '~')) ++end;
    Marked a = block.mid(i + 1, end - i - 1);
    i = end;
    const qsizetype feedback = a.find("#", 0);
    if (feedback >= 0) a = a.mid(0, feedback);
    Answer answer;
    answer.matching = a.find("->", 0) >= 0;
    QString t = a.text.trimmed();
    static const QRegularExpression weight(QStringLiteral("^%(-?[0-9]+(?:\\.[0-9]+)?)%"));
    double w = right ? 100 : 0;
    if (const auto m = weight.match(t); m.hasMatch()) {
        w = m.captured(1).toDouble();
        t = t.mid(m.capturedEnd());
    }
    answer.right = w >= 100;
    answer.partial = w > 0 && w < 100;
    QString own = format;
    answer.text = shownOf(t, &own);
    return answer;
}

// The question the answers make: its one right answer, or why it is left out. `anyWrong`:
// some answer was written with "~".
Parsed judged(const std::vector<Answer>& answers, bool anyWrong) {
    // Pairs "a -> b" in every answer make a matching question; one "->" alone is text.
    if (std::all_of(answers.begin(), answers.end(), [](const Answer& a) { return a.matching; })) {
        return {{},
                QCoreApplication::translate("ImportReasons", "a matching question",
                                            "why a question is left out: its kind"),
                {}};
    }
    Parsed p;
    int rights = 0;
    int partial = 0;
    for (const Answer& a : answers) {
        if (a.right) {
            ++rights;
            p.answer = a.text;
        } else {
            // Partial credit included: the one of full credit is the right answer.
            p.wrong << a.text.text;
        }
        if (a.partial) ++partial;
    }
    if (rights > 1) {
        return {{},
                anyWrong ? QCoreApplication::translate("ImportReasons", "several right answers")
                         : QCoreApplication::translate(
                               "ImportReasons", "a short answer with several accepted answers"),
                {}};
    }
    if (rights == 0) {
        return {{},
                partial > 1 ? QCoreApplication::translate(
                                  "ImportReasons", "several right answers, each of partial credit")
                : partial == 1
                    ? QCoreApplication::translate("ImportReasons",
                                                  "no answer of full credit, only one of partial "
                                                  "credit")
                    : QCoreApplication::translate("ImportReasons", "no right answer (\"=\")"),
                {}};
    }
    // One answer of full credit: it is the right one, whatever others earn a part of.
    if (partial > 0) {
        p.note = partialCreditNote(partial);
    }
    return p;
}

Parsed parseAnswers(const Marked& block, QString format) {
    qsizetype start = 0;
    while (start < block.size() && block.text.at(start).isSpace()) ++start;
    if (auto why = otherKind(block, start)) return {{}, std::move(*why), {}};
    std::vector<Answer> answers;
    bool anyWrong = false;
    for (qsizetype i = start; i < block.size();) {
        anyWrong = anyWrong || !block.is(i, '=');
        answers.push_back(readAnswer(block, i, format));
    }
    return judged(answers, anyWrong);
}

// One question, from the block of lines it stands on.
void readBlock(const QString& raw, int line, ImportResult& result) {
    Marked m = unescape(raw);
    // The title is no part of the question.
    qsizetype from = 0;
    int titleLines = 0;
    while (from < m.size() && m.text.at(from).isSpace()) ++from;
    if (m.isAt(from, "::")) {
        const qsizetype close = m.find("::", from + 2);
        if (close < 0) {
            result.leftOut.push_back(
                {line,
                 QCoreApplication::translate("ImportReasons", "the title's \"::\" is not closed")});
            return;
        }
        titleLines = int(m.text.left(close + 2).count(QLatin1Char('\n')));
        m = m.mid(close + 2);
    }
    const qsizetype open = m.find("{", 0);
    if (open < 0) {
        result.leftOut.push_back(
            {line, QCoreApplication::translate(
                       "ImportReasons", "no answers in braces: a description, not a question")});
        return;
    }
    const int openLine = line + titleLines + int(m.text.left(open).count(QLatin1Char('\n')));
    const qsizetype close = m.find("}", open + 1);
    if (close < 0) {
        result.leftOut.push_back(
            {openLine, QCoreApplication::translate("ImportReasons",
                                                   "the \"{\" of the answers is not closed")});
        return;
    }
    if (m.find("{", open + 1) >= 0 && m.find("{", open + 1) < close) {
        result.leftOut.push_back(
            {openLine, QCoreApplication::translate(
                           "ImportReasons", "a \"{\" inside the answers (written \\{ as text)")});
        return;
    }
    const QString after = m.mid(close + 1).text.trimmed();
    if (const qsizetype next = m.find("{", close + 1); next >= 0) {
        // A line break before the next block: the next question, with no blank line before it.
        const qsizetype lineEnd = m.text.indexOf(QLatin1Char('\n'), close + 1);
        if (lineEnd >= 0 && lineEnd < next) {
            qsizetype second = lineEnd;
            while (second < next && m.text.at(second).isSpace()) ++second;
            const int secondLine =
                line + titleLines + int(m.text.left(second).count(QLatin1Char('\n')));
            result.leftOut.push_back(
                {line, QCoreApplication::translate(
                           "ImportReasons",
                           "the question of line %1 follows it without a blank line "
                           "between them; GIFT parts questions by blank lines")
                           .arg(secondLine)});
        } else {
            result.leftOut.push_back(
                {line,
                 QCoreApplication::translate(
                     "ImportReasons", "several answer blocks: an embedded-answers question")});
        }
        return;
    }
    QString format;
    ShownText question = shownOf(m.text.left(open), &format);
    Parsed p = parseAnswers(m.mid(open + 1, close - open - 1), format);
    if (!p.why.isEmpty()) {
        result.leftOut.push_back({line, p.why});
        return;
    }
    // Text after the answers makes the answers a gap in the sentence.
    if (!after.isEmpty()) {
        const ShownText rest = shownOf(after, &format);
        question.text = question.text.trimmed() + QStringLiteral(" _____ ") + rest.text;
        question.pictures.insert(question.pictures.end(), rest.pictures.begin(),
                                 rest.pictures.end());
    }
    if (const QString& unread = question.unread.isEmpty() ? p.answer.unread : question.unread;
        !unread.isEmpty()) {
        result.leftOut.push_back({line, unread});
        return;
    }
    keepQuestion(result, {QString(), question.text, p.answer.text, line, p.wrong});
    warnOfPictures(question.pictures, line, result);
    warnOfPictures(p.answer.pictures, line, result);
    if (!p.note.isEmpty()) result.notes.push_back({line, p.note});
}

}  // namespace

ImportResult readGift(const QString& text) {
    return readGift(wholeText(text));
}

ImportResult readGift(const TextPass& text, QuestionStream* stream) {
    ImportResult result;
    result.stream = stream;
    QString block;
    int blockLine = 0;
    auto flush = [&] {
        if (blockLine != 0) readBlock(block, blockLine, result);
        block.clear();
        blockLine = 0;
    };
    const bool read = forEachLine(text, [&](const int line, QStringView l) {
        const QStringView t = l.trimmed();
        if (t.startsWith(QLatin1String("//"))) return;
        if (t.isEmpty()) {
            flush();
            return;
        }
        if (t.startsWith(QLatin1String("$CATEGORY:"))) {
            flush();
            return;
        }
        if (blockLine == 0) blockLine = line;
        block += l;
        block += QLatin1Char('\n');
    });
    flush();
    if (!read) result.error = QStringLiteral("reading it failed");
    return result;
}

// The backslash is escaped as well, so unescape gives the same text back: "x=1" becomes "x\=1",
// and one backslash becomes two.
QString escapeGift(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (QStringLiteral("~=#{}:\\").contains(c)) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

}  // namespace velmora
