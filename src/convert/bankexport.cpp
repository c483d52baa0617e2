// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/bankexport.h"

#include "convert/choicedraw.h"
#include "convert/exportformats.h"
#include "takingrules/choicecount.h"

#include <QFileInfo>

namespace velmora {

ExportedBank exportBank(const std::vector<ImportedQuestion>& questions, QuestionFormat to,
                        const QString& title, bool tabs, RandomSource& random) {
    ExportedBank out;
    if (to == QuestionFormat::Sheet) {
        out.bytes = sheetBytes(questions, tabs ? QLatin1Char('\t') : QLatin1Char(','));
        return out;
    }
    const qsizetype answers = differentAnswers(questions);
    if (answers < ChoiceCount) {
        out.refusal = QStringLiteral(
                          "the questions have %1 different answer%2; each question "
                          "needs three others as wrong answers")
                          .arg(answers)
                          .arg(answers == 1 ? QString() : QStringLiteral("s"));
        return out;
    }
    const auto drawn = drawChoices(questions, random);
    out.bytes = to == QuestionFormat::Gift    ? giftBytes(title, drawn)
                : to == QuestionFormat::Aiken ? aikenBytes(drawn)
                                              : moodleXmlBytes(drawn);
    out.choicesDrawn = true;
    return out;
}

std::optional<QuestionFormat> formatOfFileName(const QString& path) {
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == QLatin1String("csv")) return QuestionFormat::Velmora;
    if (ending == QLatin1String("gift")) return QuestionFormat::Gift;
    if (ending == QLatin1String("xml")) return QuestionFormat::MoodleXml;
    if (ending == QLatin1String("txt")) return QuestionFormat::Aiken;
    if (ending == QLatin1String("tsv")) return QuestionFormat::Sheet;
    return std::nullopt;
}

}  // namespace velmora
