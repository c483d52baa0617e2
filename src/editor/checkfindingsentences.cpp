// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the checker's findings, one for each wording, translated.
#include "editor/checkfindings.h"

#include "check/findingmessage.h"
#include "platform/language.h"

#include <QStringList>

#include <climits>

namespace velmora {

namespace {

// The form of a plural, for counts beyond what tr() takes.
int formOf(qsizetype n) {
    return int(qMin<qsizetype>(n, INT_MAX));
}

}  // namespace

QString CheckFindings::sentence(const Finding& f) {
    using W = FindingWording;
    const QStringList t(f.texts.begin(), f.texts.end());
    QStringList n;
    for (qsizetype v : f.numbers) n << shownNumber(v);
    const qsizetype count = f.numbers.empty() ? 0 : f.numbers[0];
    const QString question = f.questions.empty() ? QString() : shownNumber(f.questions.front());
    switch (f.wording) {
        case W::EmptyFile:
            return tr("the file is empty: it is no test");
        case W::FirstFieldNotBot:
            //: %1 is the file's first field in quotes; "BOT" is a word of the file, kept.
            return filledIn(tr("the first field is %1, not \"BOT\": the file is no test"), t);
        case W::FirstFieldNearlyBot:
            //: %1 is the file's first field in quotes; "BOT" is a word of the file, kept.
            return filledIn(tr("the first field is %1, not \"BOT\": the program takes the file "
                               "for no test, since letter case and spaces count"),
                            t);
        case W::TextCut:
            //: %1 is a field's number (1 to 4), %2 the most characters the program keeps.
            return filledIn(tr("field %1 of this record is longer than %2 characters: the "
                               "program keeps only its first %2"),
                            n);
        case W::LineBreakInResults:
            //: %1 is a field's number (1 to 4).
            return filledIn(tr("field %1 of this record holds a line break, which the results "
                               "file cannot hold: the program writes the texts of each question "
                               "unquoted on one line of it"),
                            n);
        case W::LineBreak:
            //: %1 is a field's number (1 to 4).
            return filledIn(tr("field %1 of this record holds a line break"), n);
        case W::TextAfterQuote:
            //: %1 is the text dropped, in quotes; %2 a field's number (1 to 4).
            return filledIn(tr("the text %1 after the closing quote of field %2 is dropped (a "
                               "double quote inside a quoted field is written as two)"),
                            {t[0], n[0]});
        case W::FirstFieldNearlyEot:
            //: %1 is the field in quotes; "EOT", the file's end record, is kept.
            return filledIn(tr("the first field is %1, not \"EOT\": this record is read as a "
                               "question, not as the end of the questions"),
                            t);
        case W::SeparatedBySemicolons:
            return tr(
                "the first line is separated by semicolons, not commas: the program "
                "reads only commas as separators");
        case W::SeparatedByTabs:
            return tr(
                "the first line is separated by tabs, not commas: the program reads only "
                "commas as separators");
        case W::EndFieldInHeader:
            //: %1 is a field's number (1 to 4); "EOT" is a word of the file, kept.
            return filledIn(tr("field %1 of the header is \"EOT\": the questions end at the "
                               "header itself, so the test has no questions"),
                            n);
        case W::EndRecord:
            return tr("the questions end at the end record");
        case W::EndFieldInRecord:
            //: %1 is a field's number (1 to 4); "EOT" is a word of the file, kept.
            return filledIn(tr("field %1 of this record is \"EOT\": the questions end here, and "
                               "this record is no question"),
                            n);
        case W::RecordCutShort:
            return tr("the file ends inside this record, which is therefore no question");
        case W::NoEndRecord:
            //: ("EOT",,,) is the end record as the file holds it, kept.
            return tr(
                "the file ends here without an end record (\"EOT\",,,); the questions "
                "end with it");
        case W::UnreadLines:
            //: %1 is the number of lines.
            return filledIn(tr("the text from here on (%1 line(s)) comes after the end of the "
                               "questions and is never read",
                               nullptr, formOf(count)),
                            n);
        case W::TooFewQuestions:
            //: %1 is the test's questions, %2 the fewest a test needs.
            return filledIn(tr("the test has %1 question(s), fewer than %2: the program ends "
                               "when the test is loaded",
                               nullptr, formOf(count)),
                            n);
        case W::QuestionDropped:
            //: %1 is the most questions the program uses, %2 the question left out.
            return filledIn(tr("the program uses only the first %1 questions: question %2, "
                               "from here on, is left out"),
                            n);
        case W::QuestionsDropped:
            //: %1 is the most questions the program uses, %2 how many are left out, %3 and
            //: %4 the first and last of them.
            return filledIn(tr("the program uses only the first %1 questions: the %2 questions "
                               "from here on (%3 to %4) are left out"),
                            n);
        case W::Encoding:
            //: %1 names a text encoding, such as UTF-8.
            return filledIn(tr("the text is read as %1"), t);
        case W::TooFewAnswers:
            //: %1 names the questions ("questions 1 to 3"), %2 is a number of answers.
            return filledIn(tr("too few different answers: %1 cannot be offered three wrong "
                               "choices that differ from its (their) own answer and from each "
                               "other (the answers hold %2 different non-empty texts); the "
                               "program ends when the test is loaded",
                               nullptr, formOf(qsizetype(f.questions.size()))),
                            {questions(f.questions), n[0]});
        case W::SharedFluidPart:
            //: %1 names the questions ("questions 2 and 5"), %2 their fluid part in quotes,
            //: %3 the last of them and %4 its answer in quotes.
            return filledIn(tr("%1 have the same fluid part %2: the program records the answer "
                               "of question %3, %4, as the correct answer of each of them"),
                            {questions(f.questions), t[0], shownNumber(f.questions.back()), t[1]});
        case W::SharedAnswer:
            if (f.questions.size() == 2) {
                //: %1 names two questions ("questions 2 and 5"), %2 their answer in quotes.
                return filledIn(tr("%1 have the same answer %2: neither is offered it as a wrong "
                                   "choice"),
                                {questions(f.questions), t[0]});
            }
            //: %1 names three or more questions, %2 their answer in quotes.
            return filledIn(tr("%1 have the same answer %2: none is offered it as a wrong choice"),
                            {questions(f.questions), t[0]});
        case W::FieldEmpty:
        case W::FieldSpaces:
            return partSentence(f, question);
        case W::FewerThanFourFields:
            //: %1 and %2 are line numbers.
            return filledIn(tr("line %1 holds fewer than four fields: this record takes its "
                               "missing fields from line %2"),
                            n);
        case W::MoreThanFourFieldsBefore:
            //: %1 is a line number.
            return filledIn(tr("line %1 holds more than four fields: this record begins after "
                               "the fourth"),
                            n);
        case W::MoreThanFourFields:
            //: %1 is a line number.
            return filledIn(tr("line %1 holds more than four fields and those after the fourth "
                               "are not all empty: the next record begins after the fourth"),
                            n);
        default:
            return wrongAnswerSentence(f, n);
    }
}

QString CheckFindings::wrongAnswerSentence(const Finding& f, const QStringList& n) {
    using W = FindingWording;
    const QStringList t(f.texts.begin(), f.texts.end());
    const qsizetype count = f.numbers.empty() ? 0 : f.numbers[0];
    switch (f.wording) {
        case W::WrongAnswersNoQuestion:
            //: %1 is the number the record gives, in quotes; %2 the number of questions.
            return filledIn(tr("the record of wrong answers names %1, which is the number of no "
                               "question (the questions are 1 to %2)"),
                            {t[0], n[0]});
        case W::WrongAnswersTwice:
            //: %1 is a question's number.
            return filledIn(tr("a second record of wrong answers for question %1"), n);
        case W::WrongAnswerEmpty:
            //: %1 is a question's number.
            return filledIn(tr("the record of wrong answers for question %1 has an empty wrong "
                               "answer (at least one, the given ones first)"),
                            n);
        case W::WrongAnswerIsAnswer:
            //: %1 is the wrong answer in quotes, %2 a question's number.
            return filledIn(tr("the wrong answer %1 of question %2 is its right answer"),
                            {t[0], n[0]});
        case W::WrongAnswerGivenTwice:
            //: %1 is the wrong answer in quotes, %2 a question's number.
            return filledIn(tr("the wrong answer %1 is given twice for question %2"), {t[0], n[0]});
        case W::WrongAnswersOffLine:
            return tr("this record of wrong answers is not one line of four fields");
        case W::WrongAnswersCut:
            //: ("EOW",,,) ends the wrong answers in the file, kept.
            return tr(
                "the file ends before the end of the wrong answers (\"EOW\",,,): the "
                "block is cut");
        case W::OwnWrongAnswers:
            //: %1 is a number of questions.
            return filledIn(tr("the wrong answers of %1 question(s) follow the end record: each is "
                               "offered its own, and draws only the ones it lacks",
                               nullptr, formOf(count)),
                            n);
        case W::MoreFlaws:
            //: %1 is a number of flaws not listed.
            return filledIn(tr("and %1 more flaws in the wrong answers", nullptr, formOf(count)),
                            n);
        case W::WrongAnswersUnused:
            //: %1 is a number of flaws.
            return filledIn(tr("the wrong answers after the end record have %1 flaw(s): the "
                               "program leaves them all out and draws every question's wrong "
                               "choices from the other questions' answers",
                               nullptr, formOf(count)),
                            n);
        case W::MoreLikeLine:
            //: %1 is a number of findings not listed, %2 a line number.
            return filledIn(tr("and %1 more like the one on line %2", nullptr, formOf(count)), n);
        case W::NumberColumnMissing:
            return tr(
                "the number column seems to be missing: every question line holds three "
                "fields, and the program reads four to a record (number, stationary "
                "part, fluid part, answer), so the records run across the lines");
        case W::EmptyLines:
            return emptyLinesSentence(f);
        default:
            break;
    }
    //: Keep "velmora-convert --from sheet", a command.
    return tr(
        "the file looks like questions and answers in columns: velmora-convert --from "
        "sheet makes a test of it");
}

QString CheckFindings::emptyLinesSentence(const Finding& f) {
    QStringList lines;
    for (size_t i = 1; i < f.numbers.size(); ++i) lines << shownNumber(f.numbers[i]);
    QString list = lines.join(tr(", ", "between line numbers"));
    const qsizetype beyond = f.numbers[0] - qsizetype(f.numbers.size() - 1);
    if (beyond > 0) {
        //: %1 lists line numbers, %2 is how many more there are.
        list = tr("%1 and %2 more", nullptr, formOf(beyond)).arg(list, shownNumber(beyond));
    }
    //: %1 lists line numbers.
    return filledIn(tr("line(s) %1 is (are) empty: the program reads an empty line as one empty "
                       "field, so the records after it are out of step with the lines",
                       nullptr, formOf(f.numbers[0])),
                    {list});
}

QString CheckFindings::partSentence(const Finding& f, const QString& question) {
    const bool empty = f.wording == FindingWording::FieldEmpty;
    const QString text = f.texts.empty() ? QString() : f.texts[0];
    switch (f.numbers.at(0)) {
        case 1:
            //: %1 is a question's number.
            if (empty)
                return filledIn(tr("the stationary part of question %1 is empty"), {question});
            //: %1 is a question's number, %2 the text in quotes.
            return filledIn(tr("the stationary part of question %1, %2, has a space at its start "
                               "or end"),
                            {question, text});
        case 2:
            //: %1 is a question's number.
            if (empty) return filledIn(tr("the fluid part of question %1 is empty"), {question});
            //: %1 is a question's number, %2 the text in quotes.
            return filledIn(
                tr("the fluid part of question %1, %2, has a space at its start or end"),
                {question, text});
        case 3:
            //: %1 is a question's number.
            if (empty) return filledIn(tr("the answer of question %1 is empty"), {question});
            //: %1 is a question's number, %2 the text in quotes.
            return filledIn(tr("the answer of question %1, %2, has a space at its start or end"),
                            {question, text});
        default:
            break;
    }
    if (empty) return tr("the test name is empty");
    //: %1 is the test's name in quotes.
    return filledIn(tr("the test name, %1, has a space at its start or end"), {text});
}

}  // namespace velmora
