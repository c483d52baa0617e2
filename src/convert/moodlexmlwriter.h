// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/choicedraw.h"

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamWriter>

namespace velmora {

// Writes Moodle XML a question at a time, its bytes taken as they are made: a <quiz> of
// "multichoice" questions with one answer allowed, answers shuffled, fraction 100 for the
// answer and 0 for the others, each named by its text's first 250 UTF-16 units, cut on a whole
// character.
class MoodleXmlWriter {
public:
    MoodleXmlWriter();
    MoodleXmlWriter(const MoodleXmlWriter&) = delete;
    MoodleXmlWriter& operator=(const MoodleXmlWriter&) = delete;

    void question(const QuestionWithChoices& question);
    // Closes the quiz and the document.
    void end();
    // The bytes written since the last take.
    QByteArray take();
    qsizetype pending() const { return bytes_.size(); }
    bool failed() const { return xml_.hasError(); }

private:
    void writeText(const char* element, const QString& html, const char* format = nullptr);

    QByteArray bytes_;
    QBuffer buffer_{&bytes_};
    QXmlStreamWriter xml_;
};

}  // namespace velmora
