// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/moodlexmlwriter.h"

#include "convert/exportformats.h"
#include "convert/htmltext.h"

namespace velmora {

// Builds the quiz as XML that xml_ writes through buffer_ into bytes_, so the output of question()
// can be fetched with take() between calls instead of piling up. The constructor opens the
// document and the quiz element and end() closes them, so questions go between the two, and a
// take() after end() is needed to get the closing tags.
MoodleXmlWriter::MoodleXmlWriter() {
    buffer_.open(QIODevice::WriteOnly);
    xml_.setDevice(&buffer_);
    xml_.setAutoFormatting(true);
    xml_.writeStartDocument();
    xml_.writeStartElement(QStringLiteral("quiz"));
}

void MoodleXmlWriter::writeText(const char* element, const QString& html, const char* format) {
    xml_.writeStartElement(QLatin1String(element));
    // A null format leaves the attribute out, as for the name, which is plain text and not escaped
    // for HTML.
    if (format) xml_.writeAttribute(QStringLiteral("format"), QLatin1String(format));
    xml_.writeTextElement(QStringLiteral("text"), html);
    xml_.writeEndElement();
}

void MoodleXmlWriter::question(const QuestionWithChoices& q) {
    xml_.writeStartElement(QStringLiteral("question"));
    xml_.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
    // Moodle shows the name in its question bank; the text is HTML, so it is escaped for HTML
    // first and for XML by the writer.
    writeText("name", cutOnWholeCharacter(q.question, 250));
    writeText("questiontext", escapeHtml(q.question), "html");
    xml_.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml_.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
    xml_.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
    xml_.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
    // The choices count from 0: with q.right at 2, the third answer gets 100 and the others 0.
    for (int n = 0; n < ChoiceCount; ++n) {
        xml_.writeStartElement(QStringLiteral("answer"));
        xml_.writeAttribute(QStringLiteral("fraction"),
                            n == q.right ? QStringLiteral("100") : QStringLiteral("0"));
        xml_.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        xml_.writeTextElement(QStringLiteral("text"), escapeHtml(q.choices[size_t(n)]));
        xml_.writeEndElement();
    }
    xml_.writeEndElement();
}

void MoodleXmlWriter::end() {
    xml_.writeEndElement();
    xml_.writeEndDocument();
}

QByteArray MoodleXmlWriter::take() {
    QByteArray out = std::move(bytes_);
    bytes_ = QByteArray();
    // The buffer still stands at the end of the bytes just moved out; without going back to 0, the
    // next write would start at that old offset in the now empty array.
    buffer_.seek(0);
    return out;
}

}  // namespace velmora
