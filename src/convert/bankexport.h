// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"
#include "platform/randomsource.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// A test written in a question bank's format, or why it cannot be.
struct ExportedBank {
    QByteArray bytes;
    QString refusal;  // not empty: there is nothing to write, and this says why
    // The choices were drawn from the other questions' answers (Aiken, GIFT, Moodle XML).
    bool choicesDrawn = false;
};

// The questions in a format other than a Velmora test: a sheet as they stand (tab separated
// when `tabs`), or Aiken, GIFT (titled `title`) and Moodle XML with each question's three
// wrong answers: its own, and those it lacks drawn by `random` as the program draws them. The
// formats with choices are refused when some question cannot be given three different ones.
ExportedBank exportBank(const std::vector<ImportedQuestion>& questions, QuestionFormat to,
                        const QString& title, bool tabs, RandomSource& random);

// The format a file's name tells by its ending: ".csv" a Velmora test, ".gift" GIFT, ".xml"
// Moodle XML, ".txt" Aiken, ".tsv" a sheet; nothing for another ending.
std::optional<QuestionFormat> formatOfFileName(const QString& path);

}  // namespace velmora
