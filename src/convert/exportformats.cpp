// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/exportformats.h"

#include "convert/giftformat.h"
#include "convert/htmltext.h"
#include "convert/sheetformat.h"
#include "terminal/spreadsheettext.h"

#include <QRegularExpression>

#include <algorithm>

namespace velmora {

namespace {

// Whether GIFT readers would take some text of the question for more than its characters:
// HTML's "<" and "&" (GIFT's own format lets HTML through), a "->" of a matching question, an
// answer starting with a "%" weight.
bool needsHtml(const QuestionWithChoices& q) {
    auto special = [](const QString& t) {
        return t.contains(QLatin1Char('<')) || t.contains(QLatin1Char('&')) ||
               t.contains(QLatin1String("->"));
    };
    // A line starting with "//" is a comment, a text starting with "[" may be read as a format.
    if (special(q.question) || q.question.startsWith(QLatin1String("//")) ||
        q.question.startsWith(QLatin1Char('['))) {
        return true;
    }
    return std::any_of(q.choices.begin(), q.choices.end(), [&](const QString& c) {
        return special(c) || c.startsWith(QLatin1Char('%')) || c.startsWith(QLatin1Char('['));
    });
}

// The text for GIFT: in HTML, with every character HTML or GIFT would read written as a
// character reference, or as it is; then GIFT's own marks escaped.
QString giftText(const QString& text, bool html) {
    if (!html) return escapeGift(text);
    QString out = escapeHtml(text);
    out.replace(QLatin1Char('%'), QLatin1String("&#37;"));
    // Only at the start do they mean a format or a comment.
    if (out.startsWith(QLatin1Char('['))) out.replace(0, 1, QLatin1String("&#91;"));
    if (out.startsWith(QLatin1Char('/'))) out.replace(0, 1, QLatin1String("&#47;"));
    return escapeGift(out);
}

QString sheetRowOf(bool stationary, QChar separator, const QString& s, const QString& q,
                   const QString& a) {
    return sheetLine(stationary ? QStringList{s, q, a} : QStringList{q, a}, separator) +
           QStringLiteral("\r\n");
}

}  // namespace

QString giftStart(const QString& title) {
    return QStringLiteral("// %1\n\n").arg(title.simplified());
}

QString giftQuestion(const QuestionWithChoices& q) {
    const bool html = needsHtml(q);
    QString out = (html ? QStringLiteral("[html]") : QString()) + giftText(q.question, html) +
                  QStringLiteral(" {\n");
    for (int n = 0; n < ChoiceCount; ++n) {
        out += (n == q.right ? QLatin1Char('=') : QLatin1Char('~')) +
               giftText(q.choices[size_t(n)], html) + QLatin1Char('\n');
    }
    out += QStringLiteral("}\n\n");
    return out;
}

QString aikenQuestion(const QuestionWithChoices& q) {
    QString out = q.question + QLatin1Char('\n');
    for (int n = 0; n < ChoiceCount; ++n) {
        out += QLatin1Char(char('A' + n)) + QStringLiteral(". ") + q.choices[size_t(n)] +
               QLatin1Char('\n');
    }
    out += QStringLiteral("ANSWER: ") + QLatin1Char(char('A' + q.right)) + QStringLiteral("\n\n");
    return out;
}

QString cutOnWholeCharacter(const QString& text, qsizetype units) {
    if (text.size() <= units) return text;
    // A pair of surrogates is one character: cut before it rather than through it.
    if (units > 0 && text.at(units - 1).isHighSurrogate()) --units;
    return text.left(units);
}

std::optional<QString> whyAikenUnreadable(const ImportedQuestion& q) {
    static const QRegularExpression answer(QStringLiteral("^\\s*ANSWER\\s*:"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression choice(QStringLiteral("^\\s*([A-Z])[.)]"));
    const QString text = shownQuestion(q);
    if (answer.match(text).hasMatch()) {
        return QStringLiteral(
            "the question begins with \"ANSWER:\", which Aiken readers take for its answer "
            "line");
    }
    if (const auto m = choice.match(text); m.hasMatch()) {
        return QStringLiteral(
                   "the question begins with \"%1\", which Aiken readers take for a "
                   "choice")
            .arg(m.captured(0).trimmed());
    }
    return std::nullopt;
}

QString sheetHeader(bool stationary, QChar separator) {
    return sheetRowOf(stationary, separator, QStringLiteral("Stationary part"),
                      QStringLiteral("Question"), QStringLiteral("Answer"));
}

QString sheetRow(const ImportedQuestion& q, bool stationary, QChar separator) {
    return sheetRowOf(stationary, separator, formulaGuarded(q.stationary),
                      formulaGuarded(q.question), formulaGuarded(q.answer));
}

}  // namespace velmora
