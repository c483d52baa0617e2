// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/findingmessage.h"

#include "check/questionfindings.h"
#include "check/showntext.h"

#include <QStringList>

namespace velmora {

namespace {

// Turns findings and check results into English text. findingMessage asks sentence for the text
// that belongs to the finding's wording, then appends what its addition calls for; summaryText
// words the result as a whole. Sentences with arguments mostly go through say and filledIn, which
// put texts of the file in by position without reading them as patterns. The finding's texts,
// numbers and questions must be laid out as its wording prescribes, since they are picked by fixed
// index.
QString plural(qsizetype n) {
    return n == 1 ? QString() : QStringLiteral("s");
}

// The pattern is read as Latin-1, so it must hold no characters beyond that set; the arguments may
// hold any.
QString say(const char* pattern, const QStringList& args) {
    return filledIn(QString::fromLatin1(pattern), args);
}

// What FieldEmpty and FieldSpaces name: "the test name" or "the answer of question 4".
QString partName(const Finding& f) {
    // The index is the part number carried by the finding, 1 to 3. Entry 0 is null and is never
    // reached, because part 0 returns as the test name first.
    static const char* const Parts[] = {nullptr, "stationary part", "fluid part", "answer"};
    const qsizetype part = f.numbers.at(0);
    // A finding without questions also counts as one about the test name, which keeps front()
    // below from being called on an empty list.
    if (part == 0 || f.questions.empty()) return QStringLiteral("the test name");
    return QStringLiteral("the %1 of question %2")
        .arg(QLatin1String(Parts[part]), QString::number(f.questions.front()));
}

// The first number is the count of all empty lines and the rest are the lines listed, so n must
// not be empty. For instance {7, 3, 5, 9, 12, 14} lists five lines, leaves 7 - 5 = 2 beyond, and
// gives "3, 5, 9, 12, 14 and 2 more".
QString emptyLineList(const std::vector<qsizetype>& n) {
    QStringList lines;
    for (size_t i = 1; i < n.size(); ++i) lines << QString::number(n[i]);
    QString text = lines.join(QStringLiteral(", "));
    const qsizetype beyond = n[0] - qsizetype(n.size() - 1);
    if (beyond > 0) text += QStringLiteral(" and %1 more").arg(beyond);
    return text;
}

// Words the finding without its addition. Cases whose arguments are just the numbers in order pass
// `n` whole; the others build a list, and there %1, %2 and so on follow that list and not the
// order within the finding.
QString sentence(const Finding& f) {
    using W = FindingWording;
    const auto& t = f.texts;
    QStringList n;
    for (qsizetype v : f.numbers) n << QString::number(v);
    switch (f.wording) {
        case W::EmptyFile:
            return QStringLiteral("the file is empty: it is no test");
        case W::FirstFieldNotBot:
            return say("the first field is %1, not \"BOT\": the file is no test", {t[0]});
        case W::FirstFieldNearlyBot:
            return say(
                "the first field is %1, not \"BOT\": the program takes the file for "
                "no test, since letter case and spaces count",
                {t[0]});
        case W::TextCut:
            // The kept length appears twice in the pattern but once in the numbers: filledIn puts
            // the same argument in wherever its number stands.
            return say(
                "field %1 of this record is longer than %2 characters: the program "
                "keeps only its first %2",
                n);
        case W::LineBreakInResults:
            return say(
                "field %1 of this record holds a line break, which the results file "
                "cannot hold: the program writes the texts of each question unquoted "
                "on one line of it",
                n);
        case W::LineBreak:
            return say("field %1 of this record holds a line break", n);
        case W::TextAfterQuote:
            return say(
                "the text %1 after the closing quote of field %2 is dropped (a double "
                "quote inside a quoted field is written as two)",
                {t[0], n[0]});
        case W::FirstFieldNearlyEot:
            return say(
                "the first field is %1, not \"EOT\": this record is read as a "
                "question, not as the end of the questions",
                {t[0]});
        case W::SeparatedBySemicolons:
            return QStringLiteral(
                "the first line is separated by semicolons, not commas: the "
                "program reads only commas as separators");
        case W::SeparatedByTabs:
            return QStringLiteral(
                "the first line is separated by tabs, not commas: the program "
                "reads only commas as separators");
        case W::EndFieldInHeader:
            return say(
                "field %1 of the header is \"EOT\": the questions end at the header "
                "itself, so the test has no questions",
                n);
        case W::EndRecord:
            return QStringLiteral("the questions end at the end record");
        case W::EndFieldInRecord:
            return say(
                "field %1 of this record is \"EOT\": the questions end here, and "
                "this record is no question",
                n);
        case W::RecordCutShort:
            return QStringLiteral(
                "the file ends inside this record, which is therefore no "
                "question");
        case W::NoEndRecord:
            return QStringLiteral(
                "the file ends here without an end record (\"EOT\",,,); the "
                "questions end with it");
        case W::UnreadLines:
            // plural needs the number itself, so it takes it from f.numbers, while n holds the
            // same value as text.
            return say(
                "the text from here on (%1 line%2) comes after the end of the "
                "questions and is never read",
                {n[0], plural(f.numbers[0])});
        case W::TooFewQuestions:
            // The plural ending takes the place of %2, which moves the fewest questions needed,
            // the second number, to %3.
            return say(
                "the test has %1 question%2, fewer than %3: the program ends when "
                "the test is loaded",
                {n[0], plural(f.numbers[0]), n[1]});
        case W::QuestionDropped:
            return say(
                "the program uses only the first %1 questions: question %2, from "
                "here on, is left out",
                n);
        case W::QuestionsDropped:
            // The four numbers are the limit, the count left out, and the first and last question
            // left out. With a limit of 100 and 105 questions they would be 100, 5, 101 and 105.
            return say(
                "the program uses only the first %1 questions: the %2 questions "
                "from here on (%3 to %4) are left out",
                n);
        case W::Encoding:
            return say("the text is read as %1", {t[0]});
        case W::TooFewAnswers:
            // The numbers hold only the count of different answers; how many questions are
            // concerned comes from the list itself, which also decides between "its" and "their".
            return say(
                "too few different answers: %1 cannot be offered three wrong "
                "choices that differ from %2 own answer and from each other (the "
                "answers hold %3 different non-empty texts); the program ends when "
                "the test is loaded",
                {questionsText(f.questions),
                 f.questions.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"), n[0]});
        case W::SharedFluidPart:
            // The questions are in file order, so back() is the latest one sharing the fluid part,
            // and t[1] must be that question's answer. For questions 2, 5 and 9 the sentence names
            // question 9.
            return say(
                "%1 have the same fluid part %2: the program records the answer of "
                "question %3, %4, as the correct answer of each of them",
                {questionsText(f.questions), t[0], QString::number(f.questions.back()), t[1]});
        case W::SharedAnswer:
            // "neither" fits exactly two questions; three or more need "none".
            return say(
                "%1 have the same answer %2: %3 is offered it as a wrong choice",
                {questionsText(f.questions), t[0],
                 f.questions.size() == 2 ? QStringLiteral("neither") : QStringLiteral("none")});
        case W::FieldEmpty:
            // Plain joining is enough here, since partName returns a finished phrase with no
            // placeholders left to fill.
            return partName(f) + QStringLiteral(" is empty");
        case W::FieldSpaces:
            return say("%1, %2, has a space at its start or end", {partName(f), t[0]});
        case W::FewerThanFourFields:
            return say(
                "line %1 holds fewer than four fields: this record takes its "
                "missing fields from line %2",
                n);
        case W::MoreThanFourFieldsBefore:
            return say(
                "line %1 holds more than four fields: this record begins after the "
                "fourth",
                n);
        case W::MoreThanFourFields:
            return say(
                "line %1 holds more than four fields and those after the fourth are "
                "not all empty: the next record begins after the fourth",
                n);
        case W::WrongAnswersNoQuestion:
            // The number given is taken from the texts, as the file has it, and only the count of
            // questions comes from the numbers.
            return say(
                "the record of wrong answers names %1, which is the number of no "
                "question (the questions are 1 to %2)",
                {t[0], n[0]});
        case W::WrongAnswersTwice:
            return say("a second record of wrong answers for question %1", n);
        case W::WrongAnswerEmpty:
            return say(
                "the record of wrong answers for question %1 has an empty wrong "
                "answer (at least one, the given ones first)",
                n);
        case W::WrongAnswerIsAnswer:
            return say("the wrong answer %1 of question %2 is its right answer", {t[0], n[0]});
        case W::WrongAnswerGivenTwice:
            return say("the wrong answer %1 is given twice for question %2", {t[0], n[0]});
        case W::WrongAnswersOffLine:
            return QStringLiteral("this record of wrong answers is not one line of four fields");
        case W::WrongAnswersCut:
            return QStringLiteral(
                "the file ends before the end of the wrong answers "
                "(\"EOW\",,,): the block is cut");
        case W::OwnWrongAnswers:
            return say(
                "the wrong answers of %1 question%2 follow the end record: each is "
                "offered its own, and draws only the ones it lacks",
                {n[0], plural(f.numbers[0])});
        case W::MoreFlaws:
            return say("and %1 more flaws in the wrong answers", n);
        case W::WrongAnswersUnused:
            return say(
                "the wrong answers after the end record have %1 flaw%2: the program "
                "leaves them all out and draws every question's wrong choices from "
                "the other questions' answers",
                {n[0], plural(f.numbers[0])});
        case W::MoreLikeLine:
            return say("and %1 more like the one on line %2", n);
        case W::NumberColumnMissing:
            return QStringLiteral(
                "the number column seems to be missing: every question line "
                "holds three fields, and the program reads four to a record "
                "(number, stationary part, fluid part, answer), so the records "
                "run across the lines");
        case W::EmptyLines: {
            const bool one = f.numbers[0] == 1;
            return say(
                "line%1 %2 %3 empty: the program reads an empty line as one empty "
                "field, so the records after it are out of step with the lines",
                {one ? QString() : QStringLiteral("s"), emptyLineList(f.numbers),
                 one ? QStringLiteral("is") : QStringLiteral("are")});
        }
        // Leaves the switch for the return below it, which gives the function a result on every
        // path. A wording added to the enum without a case of its own would end up with this
        // sentence too.
        case W::QuestionsInColumns:
            break;
    }
    return QStringLiteral(
        "the file looks like questions and answers in columns: "
        "velmora-convert --from sheet makes a test of it");
}

}  // namespace

// Copies the pattern character by character and never looks at `out` again. Only one digit is read
// after the percent sign, so "%12" is argument 1 followed by a "2".
QString filledIn(const QString& pattern, const QStringList& args) {
    QString out;
    out.reserve(pattern.size() + 64);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // digitValue() gives -1 for a character that is no digit, and a percent sign at the very
        // end gets -1 as well. Both fail the test below and are copied as they stand, as are "%0"
        // and a number with no argument: "50% of %3" with two arguments stays unchanged.
        const int at = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        if (pattern[i] == QLatin1Char('%') && at >= 1 && at <= args.size()) {
            out += args[at - 1];
            // Steps over the digit, which together with the percent sign has been replaced.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

QString findingMessage(const Finding& finding) {
    QString text = sentence(finding);
    switch (finding.addition) {
        case FindingAddition::None:
            break;
        case FindingAddition::OutOfStepUpTo:
            // arg() works on the new literal alone, before it is joined to the text, so a "%1"
            // that came from the file is not touched. The line must be the last of the numbers,
            // behind those the sentence itself uses, and the list must not be empty.
            text += QStringLiteral("; records stay out of step with the lines up to line %1")
                        .arg(finding.numbers.back());
            break;
        case FindingAddition::SaveWithCommas:
            text += QStringLiteral(
                "; save the file as CSV separated by commas, or make a test of its columns with "
                "velmora-convert --from sheet");
            break;
    }
    return text;
}

QString summaryText(const CheckResult& result) {
    // A cause that stands for the counts returns at once, whatever isTest says. Only
    // Summary::Counts goes on to the lines below, where a file that is no test gets no counts.
    switch (result.summary) {
        case Summary::SeparatedBySemicolons:
            return QStringLiteral("separated by semicolons");
        case Summary::SeparatedByTabs:
            return QStringLiteral("separated by tabs");
        case Summary::NoNumberColumn:
            return QStringLiteral("test %1 without the number column")
                .arg(shownText(result.testName));
        case Summary::Counts:
            break;
    }
    if (!result.isTest) return QStringLiteral("no test");
    // One arg() over all the parts: a text holding "%1" stays as it is.
    return QStringLiteral("test %1, %2 question record%3, %4 used")
        .arg(shownText(result.testName), QString::number(result.questionRecords),
             plural(result.questionRecords), QString::number(result.questionsUsed));
}

}  // namespace velmora
