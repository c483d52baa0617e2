// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/bankexport.h"

#include "convert/choicedraw.h"
#include "convert/exportformats.h"
#include "takingrules/choicecount.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace velmora {

namespace {

// Why the bytes are no file of the format that its readers can read: not UTF-8 throughout, or
// XML that is not well-formed.
QString brokenFile(const QByteArray& bytes, QuestionFormat format) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return QStringLiteral("the file would not be UTF-8 throughout");
    if (format != QuestionFormat::MoodleXml) return {};
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) xml.readNext();
    if (xml.hasError()) {
        return QStringLiteral("the XML would not be well-formed at line %1: %2")
            .arg(xml.lineNumber())
            .arg(xml.errorString());
    }
    return {};
}

// The questions of `issues` as one refusal: the first with its line, and how many more.
QString refusalOf(const std::vector<ImportIssue>& issues, const char* format) {
    QString why = QStringLiteral("line %1: %2; %3 cannot hold it")
                      .arg(issues.front().line)
                      .arg(issues.front().why, QLatin1String(format));
    if (issues.size() > 1) why += QStringLiteral(" (and %1 more such)").arg(issues.size() - 1);
    return why;
}

// The bytes of the questions in the format, or why there are none.
ExportedBank writeBank(const std::vector<ImportedQuestion>& questions, QuestionFormat to,
                       const QString& title, bool tabs, RandomSource& random) {
    ExportedBank out;
    if (to == QuestionFormat::Sheet) {
        out.bytes = sheetBytes(questions, tabs ? QLatin1Char('\t') : QLatin1Char(','));
        return out;
    }
    if (to == QuestionFormat::Aiken) {
        if (const auto unreadable = aikenUnreadable(questions); !unreadable.empty()) {
            out.refusal = refusalOf(unreadable, "Aiken");
            return out;
        }
    }
    const qsizetype answers = differentAnswers(questions);
    const std::vector<qsizetype> lacking = questionsLackingChoices(questions);
    const QString different = QStringLiteral("%1 different answer%2")
                                  .arg(answers)
                                  .arg(answers == 1 ? QString() : QStringLiteral("s"));
    if (!lacking.empty() && questionsWithOwnWrongAnswers(questions) == 0) {
        out.refusal = QStringLiteral(
                          "the questions have %1; each question needs three others "
                          "as wrong answers")
                          .arg(different);
        return out;
    }
    if (!lacking.empty()) {
        // Own wrong answers stand in for drawn ones, so only the questions that draw can lack.
        const qsizetype n = qsizetype(lacking.size());
        out.refusal = QStringLiteral(
                          "%1 question%2 cannot be given three different wrong "
                          "answers from their own and the test's %3 (the first is "
                          "on line %4)")
                          .arg(n)
                          .arg(n == 1 ? QString() : QStringLiteral("s"), different)
                          .arg(questions[size_t(lacking.front())].line);
        return out;
    }
    const auto drawn = drawChoices(questions, random);
    out.bytes = to == QuestionFormat::Gift    ? giftBytes(title, drawn)
                : to == QuestionFormat::Aiken ? aikenBytes(drawn)
                                              : moodleXmlBytes(drawn, &out.refusal);
    out.choicesDrawn = true;
    return out;
}

}  // namespace

ExportedBank exportBank(const std::vector<ImportedQuestion>& questions, QuestionFormat to,
                        const QString& title, bool tabs, RandomSource& random) {
    ExportedBank out = writeBank(questions, to, title, tabs, random);
    // Never a broken file: a writer's failure or bytes its readers cannot read are refused.
    if (out.refusal.isEmpty()) out.refusal = brokenFile(out.bytes, to);
    if (!out.refusal.isEmpty()) out.bytes.clear();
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
