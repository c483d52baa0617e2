// SPDX-License-Identifier: GPL-3.0-or-later
// The whole files of the formats that carry choices, made at once, which only tests and fuzz
// targets use: velmora-convert and the editor make them a question at a time (BankPieces).
#include "convert/exportformats.h"

#include "convert/moodlexmlwriter.h"

namespace velmora {

QByteArray giftBytes(const QString& title, const std::vector<QuestionWithChoices>& questions) {
    QString out = giftStart(title);
    for (const QuestionWithChoices& q : questions) out += giftQuestion(q);
    return out.toUtf8();
}

QByteArray aikenBytes(const std::vector<QuestionWithChoices>& questions) {
    QString out;
    for (const QuestionWithChoices& q : questions) out += aikenQuestion(q);
    return out.toUtf8();
}

QByteArray moodleXmlBytes(const std::vector<QuestionWithChoices>& questions, QString* error) {
    MoodleXmlWriter xml;
    for (const QuestionWithChoices& q : questions) xml.question(q);
    xml.end();
    if (xml.failed() && error) *error = QStringLiteral("the XML writer failed");
    return xml.take();
}

}  // namespace velmora
