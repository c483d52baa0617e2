// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace velmora {

// Errors make a test that cannot be taken, or that cannot be taken as intended (the program
// takes it, but reads its records out of step with its lines); warnings point at what the
// program reads otherwise than an author may expect; notes are for information.
enum class Severity { Error, Warning, Note };

enum class FindingKind {
    Encoding,             // note: the text encoding the file was read in
    NotATest,             // error: the first field is not exactly "BOT"
    EndRecord,            // note: the questions end at the end record
    EndFieldInRecord,     // warning: "EOT" in a field other than the first ends the questions
    NoEndRecord,          // warning: the file ends without an end record
    RecordCutShort,       // warning: the file ends inside a record, which is then no question
    UnreadRecords,        // warning: records after the end of the questions are never read
    EndTextInWrongCase,   // warning: a first field such as "eot" is text, not the end
    RecordsOffLines,      // warning: a field holds a line break inside its quotes
    LineBreakInResults,   // error, as intended: a question's text holds a line break
    RecordOverLineEnd,    // error, as intended: a line of fewer than four fields
    LineWithExtraFields,  // error, as intended: fields after the fourth that are not all empty
    TextAfterQuote,       // warning: text after a closing quote, which is dropped
    OtherSeparator,       // error: the first line is separated by semicolons or tabs
    QuestionsDropped,     // warning: questions beyond the loader's limit are not used
    TooFewQuestions,      // error: fewer questions than a test needs
    TooFewAnswers,        // error: some question cannot get three different wrong choices
    SharedFluidPart,      // warning: the later question's answer is recorded for all of them
    SharedAnswer,         // warning: that answer is offered to none of them as a wrong choice
    EmptyField,           // note: an empty field that is no part of a question
    EmptyStationary,      // warning: a question's stationary part is empty
    EmptyFluid,           // warning: a question's fluid part is empty
    EmptyAnswer,          // warning: a question's answer is empty
    SpacesAroundField,    // note: a space at the start or end of a field's text
    TextCut,              // warning: a text longer than the reader keeps
    OwnWrongAnswers,      // note: questions' own wrong answers follow the end record
    WrongAnswerFlaw,      // warning: a flaw in the block of own wrong answers
    WrongAnswersUnused,   // warning: a block with flaws is not used
    MoreOfAKind,          // the count of the findings of one kind beyond those shown; its
                          // severity is that kind's
    // Causes named once in place of the findings that follow from them.
    NumberColumnMissing,  // error, as intended: every question line holds three fields
    EmptyLine,            // error, as intended: empty lines put the records after them out of step
    QuestionsInColumns,   // note: no test, but a sheet that velmora-convert reads
};

Severity severityOf(FindingKind kind);
// Whether an error of this kind leaves the test taken by the program, only not as intended.
bool takenButNotAsIntended(FindingKind kind);

struct Finding {
    Severity severity = Severity::Note;
    FindingKind kind = FindingKind::Encoding;
    // Line of the file, from 1.
    qsizetype line = 1;
    QString message;
    // The questions concerned, numbered from 1 in file order as the program numbers them.
    std::vector<qsizetype> questions;
};

Finding makeFinding(FindingKind kind, qsizetype line, QString message,
                    std::vector<qsizetype> questions = {});

}  // namespace velmora
