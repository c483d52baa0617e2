// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkcommand.h"

#include "check/checkreport.h"
#include "check/checktestfile.h"
#include "check/findinglimit.h"
#include "terminal/terminaltext.h"
#include "testfile/recordreader.h"

#include <algorithm>

namespace velmora {

namespace {

// Turns the checker's command line into reports and one exit status. The arguments are sorted into
// options and file names before a file is opened, so a bad option ends the run with nothing
// checked. Each file then goes through checkTestFile, and its result becomes either a read error
// on `err` or a formatted report on `out`, which --quiet can hold back. The status only rises from
// file to file, so the worst outcome is the one returned.
const char Usage[] = "Usage: velmora-check [--quiet] FILE...\n";

// Hands back the status, so a caller can report the error and leave in one return statement. The
// message can quote an argument as typed, which is why it goes through terminalText; the line feed
// is written outside that call so that it stays a real line end.
int usageError(QTextStream& err, const QString& message) {
    err << "velmora-check: " << terminalText(message) << '\n'
        << Usage << "Try 'velmora-check --help' for more information.\n";
    err.flush();
    return CheckUsageOrReadError;
}

}  // namespace

QString checkHelpText() {
    // The raw string opens with a line feed, which after the one ending Usage leaves an empty
    // line. It ends at the first closing parenthesis directly followed by a double quote, so the
    // text must not hold that pair. The limits of 498 questions, 6 questions and 60 characters are
    // typed into the text and do not follow a constant.
    QString help = QString::fromLatin1(Usage) + QStringLiteral(R"(
Tells, for each test file named, what Velmora makes of it: whether the test can
be taken, how many of its questions are used, and what to look at. The files
are read with the program's own reader, rules and limits.

For each file it prints one line with the verdict,
  FILE: VERDICT (test "NAME", N question records, U used)
where VERDICT is "ok", "ok with warnings", "cannot be taken as intended" (the
program takes the test but reads its records out of step with its lines, or
cannot write its texts into a results file as they are) or "cannot be taken",
then one line per finding, in the style of a compiler's messages:
  FILE:LINE: error|warning|note: TEXT
Lines are those of the file, counted from 1. Questions are numbered 1, 2, 3 ...
in file order, as the program numbers them. Of each kind of finding the first
{shown} are printed, then one line "and N more like the one on line L".
Texts from the file are shown in double quotes, cut after 60 characters, with
control and format characters (such as right-to-left overrides) written as
escapes: \t, \n, \r, \e, \xNN, \uNNNN.

Errors (the test cannot be taken):
  the first field is not exactly "BOT" ("bot" or "Bot" is no test); a file
  of questions and answers in columns is told that velmora-convert --from
  sheet makes a test of it

  a first line separated by semicolons or tabs, not commas (then nothing
  else is listed)

  fewer than 6 questions

  too few different answers to give a question three different wrong choices

Errors that make a test that cannot be taken as intended:
  question lines of three fields throughout: the number column is missing

  empty lines, which put the records after them out of step

  a line with fewer than four fields, so that a record runs over its line end

  a line with more than four fields whose fields after the fourth are not all
  empty (empty ones, as a spreadsheet writes its empty columns, are dropped)

  a line break inside a question's text: results files hold each question's
  texts unquoted on one line, so they cannot hold it

Warnings (the test can be taken, but maybe not as meant):
  "EOT" in a field other than the first, which ends the questions there

  no end record, or a last record the file cuts short

  records after the end of the questions, which are never read

  a first field such as "eot", which is read as a question

  line breaks in fields that are no question's text (the header, the number)

  a text longer than {longest} characters: only its start is kept

  text after a closing quote, which is dropped (a double quote inside a
  quoted field is written as two: "say ""hi""")

  more than 498 questions: only the first 498 are used

  questions sharing a fluid part: the later one's answer is recorded as the
  correct answer of each

  questions sharing an answer: none of them is offered it as a wrong choice

  an empty fluid part or answer of a question, or an empty stationary part
  where other questions have one

  a flaw in the questions' own wrong answers after the end record (a number
  that is no question's, a second record for a question, an empty wrong
  answer, one equal to the right answer or given twice, a record not on one
  line, a block the file cuts before its end "EOW",,,): then none of them
  is used, and every question draws its wrong choices as without them

Findings that only follow from one of these causes are not listed again; an
error is always listed. Blank, as the reader takes it, is a space or a tab.
Notes: the text encoding (UTF-8, with or without byte-order mark, UTF-16
with its byte-order mark, or Windows-1252 for bytes that are not UTF-8),
where the questions end, the questions' own wrong answers that the program
uses, empty fields and fields with a space at their start or end.

Options:
  --quiet   print only the files that cannot be taken (as intended)
  --help    print this text and exit
  --        every argument after it is a file name

Exit status:
  0  every file can be taken
  1  some file cannot be taken, or cannot be taken as intended
  2  a usage error, a file that cannot be read, or a report that cannot be
     written to standard output
)");
    // These two limits are filled in from the constants, so the help keeps up when they change.
    return help.replace(QLatin1String("{longest}"), QString::number(MaximumTextLength))
        .replace(QLatin1String("{shown}"), QString::number(FindingsPerKind));
}

int runCheckCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    bool quiet = false;
    bool help = false;
    bool optionsEnded = false;
    QStringList files;
    for (const QString& arg : arguments) {
        // A lone "-" is taken as a file name, and so is an empty argument, which has no leading
        // dash. After "--" even "--help" names a file.
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            files << arg;
        } else if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (arg == QLatin1String("--quiet")) {
            quiet = true;
        } else if (arg == QLatin1String("--help")) {
            help = true;
        } else {
            // Leaves at the first unknown option, so the usage error wins over a --help before or
            // after it.
            return usageError(err, QStringLiteral("unknown option '%1'").arg(arg));
        }
    }
    // Comes before the check for an empty list, so --help needs no file name; files named beside
    // it are not checked.
    if (help) {
        out << checkHelpText();
        out.flush();
        return CheckAllCanBeTaken;
    }
    if (files.isEmpty()) return usageError(err, QStringLiteral("no test file named"));

    int status = CheckAllCanBeTaken;
    for (const QString& file : files) {
        const CheckResult result = checkTestFile(file);
        if (!result.readable) {
            err << "velmora-check: cannot read '" << terminalText(file) << "': " << result.readError
                << '\n';
            // Both streams are flushed file by file, so errors and reports that share a terminal
            // appear in the order of the files.
            err.flush();
            // This is the highest status, so a plain assignment cannot lower it, and the std::max
            // below keeps it: an unreadable file followed by one that cannot be taken gives max(2,
            // 1) = 2.
            status = CheckUsageOrReadError;
            continue;
        }
        // Warnings alone do not raise the status, since a test with them is still taken as
        // intended.
        if (!result.takenAsIntended()) status = std::max(status, CheckSomeCannotBeTaken);
        if (!quiet || !result.takenAsIntended()) {
            out << formatReport(file, result);
            out.flush();
        }
    }
    return status;
}

}  // namespace velmora
