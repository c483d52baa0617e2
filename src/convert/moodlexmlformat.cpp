// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/moodlexmlformat.h"

#include "convert/htmltext.h"
#include "convert/questiontext.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <vector>

namespace velmora {

namespace {

struct XmlAnswer {
    double fraction = 0;
    ShownText text;
};

struct XmlQuestion {
    QString type;
    int line = 0;
    ShownText text;
    std::vector<XmlAnswer> answers;
};

// How deep elements may be nested. A question bank needs a handful of levels (quiz, question,
// its text and the HTML in it); deeper is refused with this reason rather than read.
constexpr int MostDepth = 256;

// Every element is walked by a loop that counts how deep it is, never by calls nested as deep
// as the file: a file of a hundred thousand nested elements is refused, not a crash.
void checkDepth(QXmlStreamReader& xml, int depth) {
    if (depth > MostDepth) {
        xml.raiseError(QStringLiteral("elements are nested more than %1 deep; the file is not read")
                           .arg(MostDepth));
    }
}

// Passes over the element just started, `depth` deep, and all it holds.
void skipElement(QXmlStreamReader& xml, int depth) {
    checkDepth(xml, depth);
    for (int open = 1; open > 0 && !xml.hasError();) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++open;
            checkDepth(xml, depth + open - 1);
        } else if (token == QXmlStreamReader::EndElement) {
            --open;
        } else if (token == QXmlStreamReader::Invalid) {
            break;
        }
    }
}

// The text of the element just started, `depth` deep, with the text of every element inside.
QString elementText(QXmlStreamReader& xml, int depth) {
    checkDepth(xml, depth);
    QString text;
    for (int open = 1; open > 0 && !xml.hasError();) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                text += xml.text();
                break;
            case QXmlStreamReader::StartElement:
                ++open;
                checkDepth(xml, depth + open - 1);
                break;
            case QXmlStreamReader::EndElement:
                --open;
                break;
            case QXmlStreamReader::Invalid:
                return text;
            default:
                break;
        }
    }
    return text;
}

// The next element inside the current one, as readNextStartElement finds it.
bool nextChild(QXmlStreamReader& xml) {
    return !xml.hasError() && xml.readNextStartElement();
}

// The text of a <questiontext> or <answer>, `depth` deep: its <text> child as the platform
// shows it in its format: HTML (the default, and its automatic format), CommonMark, or plain as
// it stands.
ShownText readTextOf(QXmlStreamReader& xml, int depth) {
    const QString format = xml.attributes().value(QLatin1String("format")).toString();
    QString text;
    while (nextChild(xml)) {
        if (xml.name() == QLatin1String("text")) {
            text = elementText(xml, depth + 1);
        } else {
            skipElement(xml, depth + 1);
        }
    }
    if (format == QLatin1String("plain_text")) return {text, {}, {}};
    if (format == QLatin1String("markdown")) return markdownToText(text);
    return htmlToText(text);
}

// A question's depth: inside the quiz, the document's element.
constexpr int QuestionDepth = 2;

XmlQuestion readQuestion(QXmlStreamReader& xml) {
    XmlQuestion q;
    q.type = xml.attributes().value(QLatin1String("type")).toString();
    q.line = int(xml.lineNumber());
    while (nextChild(xml)) {
        if (xml.name() == QLatin1String("questiontext")) {
            q.text = readTextOf(xml, QuestionDepth + 1);
        } else if (xml.name() == QLatin1String("answer")) {
            XmlAnswer a;
            bool ok = false;
            a.fraction = xml.attributes().value(QLatin1String("fraction")).toDouble(&ok);
            if (!ok) a.fraction = 0;
            a.text = readTextOf(xml, QuestionDepth + 1);
            q.answers.push_back(a);
        } else {
            skipElement(xml, QuestionDepth + 1);
        }
    }
    return q;
}

QString whyLeftOut(const QString& type) {
    if (type == QLatin1String("truefalse"))
        return QCoreApplication::translate("ImportReasons", "a true/false question",
                                           "why a question is left out: its kind");
    if (type == QLatin1String("matching"))
        return QCoreApplication::translate("ImportReasons", "a matching question",
                                           "why a question is left out: its kind");
    if (type == QLatin1String("numerical"))
        return QCoreApplication::translate("ImportReasons", "a numerical question",
                                           "why a question is left out: its kind");
    if (type == QLatin1String("essay"))
        return QCoreApplication::translate("ImportReasons", "an essay question");
    if (type == QLatin1String("description")) {
        return QCoreApplication::translate("ImportReasons", "a description, not a question");
    }
    if (type == QLatin1String("cloze") || type == QLatin1String("multianswer")) {
        return QCoreApplication::translate("ImportReasons", "an embedded-answers (Cloze) question");
    }
    return QCoreApplication::translate("ImportReasons", "a question of type \"%1\"").arg(type);
}

void addQuestion(const XmlQuestion& q, ImportResult& result) {
    if (q.type == QLatin1String("category")) return;
    const bool choice = q.type == QLatin1String("multichoice");
    if (!choice && q.type != QLatin1String("shortanswer")) {
        result.leftOut.push_back({q.line, whyLeftOut(q.type)});
        return;
    }
    int full = 0;
    int credited = 0;
    const XmlAnswer* right = nullptr;
    QStringList wrong;
    for (const XmlAnswer& a : q.answers) {
        if (a.fraction > 0) ++credited;
        if (a.fraction >= 100) {
            ++full;
            right = &a;
        } else if (choice) {
            // Below 100 %, partial credit included: the one of full credit is the right one.
            wrong << a.text.text;
        }
    }
    QString why;
    if (full > 1) {
        why = choice ? QCoreApplication::translate("ImportReasons", "several right answers")
                     : QCoreApplication::translate("ImportReasons",
                                                   "a short answer with several accepted answers");
    } else if (full == 0) {
        why = credited > 1 && choice
                  ? QCoreApplication::translate("ImportReasons",
                                                "several right answers, each of partial "
                                                "credit")
                  : QCoreApplication::translate("ImportReasons", "no answer of fraction 100");
    }
    if (why.isEmpty()) why = q.text.unread.isEmpty() ? right->text.unread : q.text.unread;
    if (!why.isEmpty()) {
        result.leftOut.push_back({q.line, why});
        return;
    }
    keepQuestion(result, {QString(), q.text.text, right->text.text, q.line, wrong});
    warnOfPictures(q.text.pictures, q.line, result);
    warnOfPictures(right->text.pictures, q.line, result);
    // One answer of full credit: it is the right one, whatever others earn a part of.
    if (const int partial = credited - full; partial > 0) {
        result.notes.push_back({q.line, partialCreditNote(partial)});
    }
}

}  // namespace

namespace {

ImportResult readQuiz(QXmlStreamReader& xml, QuestionStream* stream) {
    ImportResult result;
    result.stream = stream;
    if (xml.readNextStartElement() && xml.name() != QLatin1String("quiz")) {
        result.error = QStringLiteral("line %1: the document is a <%2>, not a Moodle <quiz>")
                           .arg(xml.lineNumber())
                           .arg(xml.name());
        return result;
    }
    while (!xml.hasError() && xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("question")) {
            const XmlQuestion q = readQuestion(xml);
            if (!xml.hasError()) addQuestion(q, result);
        } else {
            skipElement(xml, QuestionDepth);
        }
    }
    // Reading to the end finds what is wrong after the quiz element.
    while (!xml.hasError() && !xml.atEnd()) xml.readNext();
    if (xml.hasError()) {
        result.error = xml.error() == QXmlStreamReader::CustomError
                           ? QStringLiteral("line %1: %2")
                                 .arg(QString::number(xml.lineNumber()), xml.errorString())
                           : QStringLiteral("line %1: the XML is not well-formed: %2")
                                 .arg(QString::number(xml.lineNumber()), xml.errorString());
        result.questions.clear();
        result.leftOut.clear();
    }
    return result;
}

}  // namespace

ImportResult readMoodleXml(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    return readQuiz(xml, nullptr);
}

ImportResult readMoodleXml(QIODevice& input, QuestionStream* stream) {
    // The reader takes the file a piece at a time: the document is never held whole.
    QXmlStreamReader xml(&input);
    return readQuiz(xml, stream);
}

}  // namespace velmora
