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

// The wording of a finding: the sentence it says, its arguments in the finding's `texts`,
// `numbers` and `questions` as each entry notes. velmora-check words them in English
// (findingMessage), the editor in the language of its window.
enum class FindingWording : quint8 {
    EmptyFile,
    FirstFieldNotBot,          // texts: the field
    FirstFieldNearlyBot,       // texts: the field, which only case or spaces keep from "BOT"
    TextCut,                   // numbers: the field (from 1), the length kept
    LineBreakInResults,        // numbers: the field
    LineBreak,                 // numbers: the field
    TextAfterQuote,            // texts: the text dropped; numbers: the field
    FirstFieldNearlyEot,       // texts: the field
    SeparatedBySemicolons,     //
    SeparatedByTabs,           //
    EndFieldInHeader,          // numbers: the field
    EndRecord,                 //
    EndFieldInRecord,          // numbers: the field
    RecordCutShort,            //
    NoEndRecord,               //
    UnreadLines,               // numbers: the lines
    TooFewQuestions,           // numbers: the questions, the fewest a test needs
    QuestionDropped,           // numbers: the questions used, the one left out
    QuestionsDropped,          // numbers: the questions used, those left out, the first, the last
    Encoding,                  // texts: the encoding's name
    TooFewAnswers,             // questions; numbers: the different non-empty answers
    SharedFluidPart,           // questions; texts: the fluid part, the answer recorded
    SharedAnswer,              // questions; texts: the answer
    FieldEmpty,                // numbers: the part (0 the test name, 1 to 3); questions: its own
    FieldSpaces,               // as FieldEmpty; texts: the text
    FewerThanFourFields,       // numbers: the line, the line of the fourth field
    MoreThanFourFieldsBefore,  // numbers: the line
    MoreThanFourFields,        // numbers: the line
    WrongAnswersNoQuestion,    // texts: the number given; numbers: the questions there are
    WrongAnswersTwice,         // numbers: the question
    WrongAnswerEmpty,          // numbers: the question
    WrongAnswerIsAnswer,       // texts: the wrong answer; numbers: the question
    WrongAnswerGivenTwice,     // texts: the wrong answer; numbers: the question
    WrongAnswersOffLine,       //
    WrongAnswersCut,           //
    OwnWrongAnswers,           // numbers: the questions that have them
    MoreFlaws,                 // numbers: the flaws beyond those shown
    WrongAnswersUnused,        // numbers: the flaws
    MoreLikeLine,              // numbers: the findings beyond, the line of the last shown
    NumberColumnMissing,       //
    EmptyLines,                // numbers: the empty lines, then the first five of them
    QuestionsInColumns,        //
};

// What a finding's sentence goes on with.
enum class FindingAddition : quint8 {
    None,
    OutOfStepUpTo,   // the records stay out of step up to the line that is the last number
    SaveWithCommas,  // how to make a test of a file separated otherwise
};

Severity severityOf(FindingKind kind);
// Whether an error of this kind leaves the test taken by the program, only not as intended.
bool takenButNotAsIntended(FindingKind kind);

struct Finding {
    Severity severity = Severity::Note;
    FindingKind kind = FindingKind::Encoding;
    // Line of the file, from 1.
    qsizetype line = 1;
    FindingWording wording = FindingWording::Encoding;
    // Texts of the file as a message shows them (shownText), and numbers, as `wording` says.
    std::vector<QString> texts;
    std::vector<qsizetype> numbers;
    // The questions concerned, numbered from 1 in file order as the program numbers them.
    std::vector<qsizetype> questions;
    FindingAddition addition = FindingAddition::None;
};

Finding makeFinding(FindingKind kind, qsizetype line, FindingWording wording,
                    std::vector<QString> texts = {}, std::vector<qsizetype> numbers = {},
                    std::vector<qsizetype> questions = {});

}  // namespace velmora
