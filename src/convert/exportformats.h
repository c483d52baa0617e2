// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/choicedraw.h"
#include "convert/importquestions.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// The files of the formats that carry choices, UTF-8 with LF line ends. Each question has its
// answer as the one right answer and its three drawn others as wrong ones, in the order drawn.
// GIFT: "=" and "~" answers, one a line, the texts escaped, a comment line with the title. A
// question whose texts GIFT readers would take for HTML, a matching pair or a weight is
// written in HTML, its texts' specials as character references.
// The GIFT file's first lines, and one question's lines with the blank line after it.
QString giftStart(const QString& title);
QString giftQuestion(const QuestionWithChoices& question);
// Aiken: the question, "A." to "D." and the ANSWER line.
// One question's Aiken lines with the blank line after it.
QString aikenQuestion(const QuestionWithChoices& question);
// Moodle XML (MoodleXmlWriter): a <quiz> of "multichoice" questions with one answer allowed,
// answers shuffled, fraction 100 for the answer and 0 for the others, each named by its text's
// first 250 UTF-16 units, cut on a whole character.
//
// For tests and fuzz targets only (defined in tests/seams, which no released program links):
// each of those files made whole at once. When the XML writer fails, `error` (if given) says
// why.
QByteArray giftBytes(const QString& title, const std::vector<QuestionWithChoices>& questions);
QByteArray aikenBytes(const std::vector<QuestionWithChoices>& questions);
QByteArray moodleXmlBytes(const std::vector<QuestionWithChoices>& questions,
                          QString* error = nullptr);
// The text cut to at most `units` UTF-16 units, never through a character.
QString cutOnWholeCharacter(const QString& text, qsizetype units);
// Why Aiken readers cannot read this question back as written, or nothing: its text begins
// with "ANSWER:" or with a choice letter and "." or ")".
std::optional<QString> whyAikenUnreadable(const ImportedQuestion& question);
// A spreadsheet's CSV or TSV: the sheet's header row and one question's row, each with its
// CR LF, of stationary part, question and answer, or only question and answer when the sheet
// has no stationary part's column (`stationary` false); a text a spreadsheet would take for a
// formula has an apostrophe in front, as the sheet reader expects.
QString sheetHeader(bool stationary, QChar separator);
QString sheetRow(const ImportedQuestion& question, bool stationary, QChar separator);

}  // namespace velmora
