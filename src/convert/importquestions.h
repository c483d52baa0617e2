// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora {

// The question formats read and written: the program's own test file, the Aiken and GIFT
// text formats, Moodle's XML and a spreadsheet's CSV or TSV.
enum class QuestionFormat { Velmora, Aiken, Gift, MoodleXml, Sheet };

// One question as the program holds it: the stationary part (the left question box), the
// question itself (the fluid part, the right box) and its right answer. Each text is one line,
// trimmed, never exactly "EOT"; the question and the answer are never empty.
struct ImportedQuestion {
    QString stationary;
    QString question;
    QString answer;
    int line = 0;  // of the file, from 1, where the question starts
    // Its wrong answers as the file gives them, in the file's order; once settled, at most
    // three (OwnWrongAnswerCount), each one line, none empty, equal to the answer or given
    // twice.
    QStringList wrong{};
};

// A question of the file that is not imported, and why.
struct ImportIssue {
    int line = 0;
    QString why;
};

class PackedQuestions;

// Where a reading hands each question on once it is settled, instead of keeping them all in
// `questions`: the bank is then held only as packed texts. What settling finds waits here until
// the reading ends and joins the reading's own findings (settleQuestions).
struct QuestionStream {
    PackedQuestions* questions = nullptr;
    std::vector<ImportIssue> leftOut{}, warnings{}, notes{};
    std::vector<int> dropped{};  // the lines of questions settling left out
};

struct ImportResult {
    // The format the file was read in.
    QuestionFormat format = QuestionFormat::Velmora;
    // The test's name for a Velmora test file; the file's name without its ending otherwise.
    QString title;
    std::vector<ImportedQuestion> questions;
    std::vector<ImportIssue> leftOut;  // in the order of their lines
    // Of questions imported, in the order of their lines: what the test will not show as the
    // file meant (a picture, TeX), and what was read in a way worth knowing (a note: among them
    // wrong answers beyond three left out).
    std::vector<ImportIssue> warnings;
    std::vector<ImportIssue> notes;
    // Not empty when nothing could be read (the file cannot be opened, is no file of the format
    // or is broken as a whole); then `questions` is empty. Starts with "line N: " when a line
    // is to blame.
    QString error;
    // Set while a reading streams its questions (see QuestionStream); not owned.
    QuestionStream* stream = nullptr;
};

// "velmora", "aiken", "gift", "moodle-xml" or "sheet"; nothing for any other name.
std::optional<QuestionFormat> formatFromName(const QString& name);
QString formatName(QuestionFormat format);

// The format of a file from its first bytes and, where they do not tell, its name's ending.
// Nothing when neither tells.
std::optional<QuestionFormat> detectFormat(const QString& path, QByteArrayView head);

// Reads the questions of a file at a real path, in the format given or, without one, in the
// format detectFormat finds. Multiple-choice questions with exactly one right answer (and
// short answers with one accepted answer) are imported, each multiple-choice question with up
// to three of the author's wrong answers (a note says which were kept of more). Every other
// kind of question is left out with its line and the reason.
ImportResult importQuestions(const QString& path, std::optional<QuestionFormat> format);
// The same, the questions settled into `into` as they are read (`questions` stays empty), so
// that memory holds the bank's texts once, packed, and a piece of the file.
ImportResult streamQuestions(const QString& path, std::optional<QuestionFormat> format,
                             PackedQuestions& into);

}  // namespace velmora
