// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/exportformats.h"

#include "convert/giftformat.h"
#include "convert/htmltext.h"
#include "convert/sheetformat.h"
#include "terminal/spreadsheettext.h"

#include <QRegularExpression>

#include <QXmlStreamWriter>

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

}  // namespace

QByteArray giftBytes(const QString& title, const std::vector<QuestionWithChoices>& questions) {
    QString out = QStringLiteral("// %1\n\n").arg(title.simplified());
    for (const QuestionWithChoices& q : questions) {
        const bool html = needsHtml(q);
        out += (html ? QStringLiteral("[html]") : QString()) + giftText(q.question, html) +
               QStringLiteral(" {\n");
        for (int n = 0; n < ChoiceCount; ++n) {
            out += (n == q.right ? QLatin1Char('=') : QLatin1Char('~')) +
                   giftText(q.choices[size_t(n)], html) + QLatin1Char('\n');
        }
        out += QStringLiteral("}\n\n");
    }
    return out.toUtf8();
}

QByteArray aikenBytes(const std::vector<QuestionWithChoices>& questions) {
    QString out;
    for (const QuestionWithChoices& q : questions) {
        out += q.question + QLatin1Char('\n');
        for (int n = 0; n < ChoiceCount; ++n) {
            out += QLatin1Char(char('A' + n)) + QStringLiteral(". ") + q.choices[size_t(n)] +
                   QLatin1Char('\n');
        }
        out +=
            QStringLiteral("ANSWER: ") + QLatin1Char(char('A' + q.right)) + QStringLiteral("\n\n");
    }
    return out.toUtf8();
}

namespace {

void writeText(QXmlStreamWriter& xml, const char* element, const QString& html,
               const char* format = nullptr) {
    xml.writeStartElement(QLatin1String(element));
    if (format) xml.writeAttribute(QStringLiteral("format"), QLatin1String(format));
    xml.writeTextElement(QStringLiteral("text"), html);
    xml.writeEndElement();
}

}  // namespace

QString cutOnWholeCharacter(const QString& text, qsizetype units) {
    if (text.size() <= units) return text;
    // A pair of surrogates is one character: cut before it rather than through it.
    if (units > 0 && text.at(units - 1).isHighSurrogate()) --units;
    return text.left(units);
}

std::vector<ImportIssue> aikenUnreadable(const std::vector<ImportedQuestion>& questions) {
    static const QRegularExpression answer(QStringLiteral("^\\s*ANSWER\\s*:"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression choice(QStringLiteral("^\\s*([A-Z])[.)]"));
    std::vector<ImportIssue> out;
    for (const ImportedQuestion& q : questions) {
        const QString text = shownQuestion(q);
        if (answer.match(text).hasMatch()) {
            out.push_back({q.line, QStringLiteral("the question begins with \"ANSWER:\", which "
                                                  "Aiken readers take for its answer line")});
        } else if (const auto m = choice.match(text); m.hasMatch()) {
            out.push_back({q.line, QStringLiteral("the question begins with \"%1\", which Aiken "
                                                  "readers take for a choice")
                                       .arg(m.captured(0).trimmed())});
        }
    }
    return out;
}

QByteArray moodleXmlBytes(const std::vector<QuestionWithChoices>& questions, QString* error) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    for (const QuestionWithChoices& q : questions) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        // Moodle shows the name in its question bank; the text is HTML, so it is escaped for
        // HTML first and for XML by the writer.
        writeText(xml, "name", cutOnWholeCharacter(q.question, 250));
        writeText(xml, "questiontext", escapeHtml(q.question), "html");
        xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
        xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        for (int n = 0; n < ChoiceCount; ++n) {
            xml.writeStartElement(QStringLiteral("answer"));
            xml.writeAttribute(QStringLiteral("fraction"),
                               n == q.right ? QStringLiteral("100") : QStringLiteral("0"));
            xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            xml.writeTextElement(QStringLiteral("text"), escapeHtml(q.choices[size_t(n)]));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError() && error) *error = QStringLiteral("the XML writer failed");
    return bytes;
}

QByteArray sheetBytes(const std::vector<ImportedQuestion>& questions, QChar separator) {
    // Two columns when no question has a stationary part, as a plain sheet of questions has.
    const bool stationary =
        std::any_of(questions.begin(), questions.end(),
                    [](const ImportedQuestion& q) { return !q.stationary.isEmpty(); });
    auto row = [&](const QString& s, const QString& q, const QString& a) {
        return sheetLine(stationary ? QStringList{s, q, a} : QStringList{q, a}, separator) +
               QStringLiteral("\r\n");
    };
    QString out = row(QStringLiteral("Stationary part"), QStringLiteral("Question"),
                      QStringLiteral("Answer"));
    for (const ImportedQuestion& q : questions) {
        out +=
            row(formulaGuarded(q.stationary), formulaGuarded(q.question), formulaGuarded(q.answer));
    }
    return out.toUtf8();
}

}  // namespace velmora
