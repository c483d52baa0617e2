// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/moodlexmlformat.h"

#include "convert/htmltext.h"

#include <QXmlStreamReader>

#include <vector>

namespace velmora {

namespace {

// Reads a Moodle quiz as a stream and keeps the questions that have one fully right answer.
// readMoodleXml walks the children of the root, readQuestion gathers each question, and
// addQuestion decides whether it is imported or left out. All of them share one stream reader, so
// each helper must leave it at the end of the element it was called on, or the caller's loop loses
// its place. A parse error makes the loops end by themselves, and readMoodleXml then discards all
// it has gathered.
struct XmlAnswer {
    // In percent, as in the file; zero or less gives no credit.
    double fraction = 0;
    QString text;
};

struct XmlQuestion {
    QString type;
    int line = 0;
    QString text;
    std::vector<XmlAnswer> answers;
};

// The text of a <questiontext> or <answer>: its <text> child, made plain unless its format
// says it is plain already.
QString readTextOf(QXmlStreamReader& xml) {
    // Must be read before the reader moves on, as the attributes belong to the current start tag.
    const QString format = xml.attributes().value(QLatin1String("format")).toString();
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text")) {
            // Child elements are allowed, so markup written directly in the text adds its
            // characters instead of raising an error.
            text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            // Skips the whole element, so that the <text> inside an answer's feedback is not taken
            // for the answer's own.
            xml.skipCurrentElement();
        }
    }
    // Any other format, or none, is treated as HTML.
    if (format == QLatin1String("plain_text") || format == QLatin1String("markdown")) return text;
    return htmlToPlain(text);
}

XmlQuestion readQuestion(QXmlStreamReader& xml) {
    XmlQuestion q;
    q.type = xml.attributes().value(QLatin1String("type")).toString();
    // Taken before the children are read, while the reader is still at the question's start tag.
    q.line = int(xml.lineNumber());
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("questiontext")) {
            q.text = readTextOf(xml);
        } else if (xml.name() == QLatin1String("answer")) {
            XmlAnswer a;
            bool ok = false;
            a.fraction = xml.attributes().value(QLatin1String("fraction")).toDouble(&ok);
            // A missing or unreadable fraction gives no credit.
            if (!ok) a.fraction = 0;
            a.text = readTextOf(xml);
            q.answers.push_back(a);
        } else {
            xml.skipCurrentElement();
        }
    }
    return q;
}

// Called only for types that addQuestion does not import; a type not listed here is named in the
// reason.
QString whyLeftOut(const QString& type) {
    if (type == QLatin1String("truefalse")) return QStringLiteral("a true/false question");
    if (type == QLatin1String("matching")) return QStringLiteral("a matching question");
    if (type == QLatin1String("numerical")) return QStringLiteral("a numerical question");
    if (type == QLatin1String("essay")) return QStringLiteral("an essay question");
    if (type == QLatin1String("description")) {
        return QStringLiteral("a description, not a question");
    }
    if (type == QLatin1String("cloze") || type == QLatin1String("multianswer")) {
        return QStringLiteral("an embedded-answers (Cloze) question");
    }
    return QStringLiteral("a question of type \"%1\"").arg(type);
}

void addQuestion(const XmlQuestion& q, ImportResult& result) {
    // A category is no question, so it is passed over without a left-out entry.
    if (q.type == QLatin1String("category")) return;
    const bool choice = q.type == QLatin1String("multichoice");
    if (!choice && q.type != QLatin1String("shortanswer")) {
        result.leftOut.push_back({q.line, whyLeftOut(q.type)});
        return;
    }
    // `full` counts the answers of 100 or more, `credited` all those above zero. Fractions 100, 0
    // and -25 give 1 and 1, and the question is imported; 100 and 50 give 1 and 2, several right
    // answers; 50 alone gives 0 and 1, no full answer.
    int full = 0;
    int credited = 0;
    QString answer;
    for (const XmlAnswer& a : q.answers) {
        if (a.fraction > 0) ++credited;
        if (a.fraction >= 100) {
            ++full;
            answer = a.text;
        }
    }
    QString why;
    if (credited > 1) {
        why = choice ? QStringLiteral("several right answers")
                     : QStringLiteral("a short answer with several accepted answers");
    } else if (full == 0) {
        why = QStringLiteral("no answer of fraction 100");
    }
    if (!why.isEmpty()) {
        result.leftOut.push_back({q.line, why});
        return;
    }
    // Reached only with exactly one credited answer, which is the full one, so `answer` was set
    // once.
    result.questions.push_back({QString(), q.text, answer, q.line});
}

}  // namespace

ImportResult readMoodleXml(const QByteArray& bytes) {
    ImportResult result;
    QXmlStreamReader xml(bytes);
    // Also false when the document has no root element or breaks before it; that case falls
    // through to the error check at the end.
    if (xml.readNextStartElement() && xml.name() != QLatin1String("quiz")) {
        result.error = QStringLiteral("line %1: the document is a <%2>, not a Moodle <quiz>")
                           .arg(xml.lineNumber())
                           .arg(xml.name());
        return result;
    }
    while (!xml.hasError() && xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("question")) {
            const XmlQuestion q = readQuestion(xml);
            // After an error the question may be half read, and judging it would give a wrong
            // reason.
            if (!xml.hasError()) addQuestion(q, result);
        } else {
            xml.skipCurrentElement();
        }
    }
    // Reading to the end finds what is wrong after the quiz element.
    while (!xml.hasError() && !xml.atEnd()) xml.readNext();
    if (xml.hasError()) {
        result.error = QStringLiteral("line %1: the XML is not well-formed: %2")
                           .arg(xml.lineNumber())
                           .arg(xml.errorString());
        // Questions read before the error go too, so a broken file is never imported in part.
        result.questions.clear();
        result.leftOut.clear();
    }
    return result;
}

}  // namespace velmora
