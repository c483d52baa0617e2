// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/resultscommand.h"

#include "files/atomicwrite.h"
#include "results/analysisoptions.h"
#include "results/classsummary.h"
#include "results/csvreport.h"
#include "results/htmlreport.h"
#include "results/reporttexts.h"
#include "results/resultsfiles.h"
#include "results/resultsreader.h"
#include "results/statsreport.h"
#include "results/textreport.h"
#include "terminal/terminaltext.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

#ifndef VELMORA_VERSION
// Used when the build defines no version; --version then prints "velmora-results 0".
#define VELMORA_VERSION "0"
#endif

namespace velmora {

namespace {

// Shared by usageError and resultsHelpText, so both show the same line.
const char Usage[] = "Usage: velmora-results [OPTION]... [FILE|FOLDER]...\n";

// Returns the exit status as well, so the caller can report and leave in one statement. The
// message may quote an argument as typed, which is why it goes through terminalText.
int usageError(QTextStream& err, const QString& message) {
    err << "velmora-results: " << terminalText(message) << '\n'
        << Usage << "Try 'velmora-results --help' for more information.\n";
    err.flush();
    return ResultsUsageOrNothingRead;
}

// Filled by parse and read by the rest of the command. Empty inputs mean the default folders.
struct Options {
    QStringList inputs;
    // Unset means the report was not asked for; a set name is never empty, since parse refuses
    // that. When an option is repeated, the last name counts.
    std::optional<QString> html, csv;
    bool help = false, version = false;
    bool studentPages = true;  // the web page's section per student
    AnalysisOptions analysis;
};

// Parses the arguments; the message of a usage error, or nothing.
std::optional<QString> parse(const QStringList& args, Options& o) {
    // Once "--" has been seen, everything after it is an input, even "--help" or a name that
    // begins with a dash.
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // A lone "-" is kept as an input too, and readInputs looks it up as a file or folder of
        // that name.
        if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            o.inputs << a;
        } else if (a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (a == QLatin1String("--help")) {
            o.help = true;
        } else if (a == QLatin1String("--version")) {
            o.version = true;
        } else if (a == QLatin1String("--no-student-pages")) {
            o.studentPages = false;
        } else if (a == QLatin1String("--html") || a == QLatin1String("--csv") ||
                   a.startsWith(QLatin1String("--html=")) ||
                   a.startsWith(QLatin1String("--csv="))) {
            // Both spellings of both options come here. "--html=a.xhtml" has its first "=" at
            // index 6, so the name is what follows from index 7, further "=" included. Without
            // "=", the next argument is the name, and ++i keeps the loop from reading it again as
            // an input.
            const bool html = a.startsWith(QLatin1String("--html"));
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            QString file;
            if (eq >= 0) {
                file = a.mid(eq + 1);
            } else if (i + 1 < args.size()) {
                file = args[++i];
            }
            // Catches "--html=" with nothing after it as well as "--html" as the last argument.
            if (file.isEmpty()) return QStringLiteral("option '%1' needs a file name").arg(a);
            (html ? o.html : o.csv) = file;
        } else if (const auto analysis = parseAnalysisOption(args, i, o.analysis)) {
            // No value means the argument is not an analysis option, and the next branch refuses
            // it. An empty text means it was accepted, and any other text is the message of a
            // usage error.
            if (!analysis->isEmpty()) return *analysis;
        } else {
            return QStringLiteral("unknown option '%1'").arg(a);
        }
    }
    return std::nullopt;
}

// Tells a failure on `err` and returns false instead of ending the command, so the caller can
// still write the other reports.
bool writeReport(const QString& path, const ChunkSource& pieces, QTextStream& err) {
    const WriteOutcome w = writeReportFile(QFileInfo(path).absoluteFilePath(), pieces);
    if (!w.ok)
        err << "velmora-results: cannot write '" << terminalText(path)
            << "': " << terminalText(w.reason) << '\n';
    return w.ok;
}

}  // namespace

// The text is printed as it stands and nothing is filled in, so its percent signs and backslashes
// need no escaping. It repeats by hand what the code does: the options parse takes, the default
// folders and the exit statuses. A change to any of these has to be made here too.
QString resultsHelpText() {
    return QString::fromLatin1(Usage) +
           QStringLiteral(
               R"(Tells a teacher, per test, how the class did and which questions were hard,
from the results files Velmora writes when a student completes a test.

Each FILE is read as a results file; each FOLDER is searched, with its folders,
for files whose names end in "Results.csv". Without any, the two results
folders of the data tree are read (Test/Results and Test/Tests/Results in the
home folder). Every BOR..EOR block of a file is one attempt.

For each test it prints the attempts by time (date and time, student, score,
percent), then the questions from hardest to easiest, with the share answered
right and the wrong choice picked most often. What cannot be read is told on
the standard error, as FILE:LINE: TEXT or FILE: TEXT, and left out: files and
folders that cannot be read, files that are no results files, blocks cut off
before their EOR line, lines that give no question number and result. A
question line with more than ten fields (a text held a comma) always counts
for the score; its texts are used only where they can be told apart in one
way only. Texts from the files are printed with control and format characters
(such as right-to-left overrides) written as escapes: \t, \n, \r, \e, \xNN,
\uNNNN. Lines may end with CR, LF or CR LF.

After the tables it prints the figures of each test and the questions to look
at again. Per test: attempts, students, questions, the mean (beside it the
chance score, 25 % with four choices), median, standard deviation (of the
sample: n - 1), lowest and highest percent, each from the attempts' exact
shares right and rounded only when shown, KR-20 (the Kuder-Richardson 20
reliability over the questions every analysed attempt answered; each table
says over how many, or why there is none) and the SEM (SD x sqrt(1 - KR-20)).
With fewer than 20 analysed attempts every table of figures carries a
caution. Per question: the facility (the
share right, 0 to 1), the discrimination (the facility of the upper 27 % of
the attempts by score, round(0.27 x attempts) of them and at least one, minus
that of the lower 27 %; attempts tied at a group's boundary score share the
places left equally, so no order among equal scores counts), the item-total r
(the correlation of right or wrong with the share right on the attempt's
other questions) and every wrong answer picked, with its count, a blank one
as (no answer). A figure that
is not defined (one attempt, no variance) is left empty. To look at again: a
negative discrimination (stronger students got it wrong more often), one
below 0.1, a facility above 0.9 or below 0.2.

Options:
  --html FILE  also write the report as one web page (XHTML with bar charts of
               the score distribution and of the share right per question; no
               script, nothing fetched, made to print: the class part first,
               then a page per student with their answers in full)
  --no-student-pages  leave the sections per student out of the web page
  --csv FILE   also write the attempts as a table for a spreadsheet (a text
               that would start a formula gets an apostrophe in front)
  --help       print this text and exit
  --version    print the version and exit
  --           every argument after it is a file or folder

Options of the item analysis:
  --tests FILE      also write the figures of each test as a table (CSV)
  --items FILE      also write the figures of each question as a table (CSV),
                    with its position in the test (the place attempts
                    asked it most often, as attempts in order ask it)
  --matrix FILE     also write one row per attempt and one column per
                    question in the test's order, headed by its position:
                    1 right, 0 wrong, empty not asked (CSV); with several
                    tests, a table for each, an empty line between two
  --attempts WHICH  which of a student's attempts at a test to analyse: all
                    (the default), first or last by time, or best (the
                    highest score; of equal scores the first)
  --test TITLE      only the attempts at this test (may be given more than
                    once)
  --student NAME    only the attempts of this student
  --since DATE      only the attempts on or after this day (YYYY-MM-DD)
  --until DATE      only the attempts on or before this day (YYYY-MM-DD)

The tables, the page and the CSV files are made from the attempts these options
choose, and each says which; when they choose none, the exit status is 2. The
web page also holds the figures and a section per student with each attempt's
answers, folded on the screen and in full on paper. The CSV files are UTF-8 with a point as the decimal point, like
--csv; their last column, "Analysed", says which attempts.

Exit status:
  0  all input was read
  1  some of the input was reported and left out
  2  a usage error, nothing readable, a report file that cannot be written, or
     tables that cannot be written to standard output
)");
}

namespace {

// Reads every results file the inputs name (without inputs, those of the default folders);
// how many files were read.
qsizetype readInputs(const QStringList& inputs, const QStringList& defaultFolders,
                     ResultsRead& read, const QLocale& home) {
    // Counts the files handed to readResultsFile, whether or not an attempt comes out of them.
    // runResultsCommand uses a count of zero to tell missing files from files without a readable
    // attempt.
    qsizetype filesRead = 0;
    const auto readFile = [&](const QString& path) {
        ++filesRead;
        readResultsFile(path, read, home);
    };
    if (inputs.isEmpty()) {
        for (const QString& folder : defaultFolders) {
            // A default folder that does not exist is passed over without a word, since the user
            // did not name it. An input that was named and does not exist is reported below.
            if (QFileInfo(folder).isDir()) {
                for (const QString& f : resultsFilesIn(folder, read.problems)) readFile(f);
            }
        }
    }
    for (const QString& input : inputs) {
        const QFileInfo info(input);
        if (info.isDir()) {
            // Remembered so that a folder whose search already added a problem is not also
            // reported as having no results files. Only an empty list with an unchanged count gets
            // that message.
            const qsizetype problems = qsizetype(read.problems.size());
            const QStringList files = resultsFilesIn(input, read.problems);
            if (files.isEmpty() && qsizetype(read.problems.size()) == problems) {
                read.problems.push_back(
                    {input, 0, QStringLiteral("no results files in the folder")});
            }
            for (const QString& f : files) readFile(f);
        } else if (!info.exists()) {
            read.problems.push_back({input, 0, QStringLiteral("no such file or folder")});
        } else {
            // A file named directly is read whatever its name; the search by name applies to
            // folders only.
            readFile(input);
        }
    }
    return filesRead;
}

// Writes each report file asked for; false when one could not be written (each said).
bool writeReportFiles(const Options& o, const std::vector<TestSummary>& tests,
                      const ResultsRead& read, QTextStream& err) {
    // The same description goes into the web page and the tables of the item analysis, so they
    // agree on which attempts they cover.
    const QString analysed = o.analysis.selection.description();
    bool written = true;
    if (o.html) {
        // The call to writeReport stands before `&& written` here and below, because && skips its
        // right side once the left is false. The other way round, a web page that could not be
        // written would keep the CSV files from being written as well.
        written =
            writeReport(*o.html, htmlReport(tests, read.problems, analysed, o.studentPages), err) &&
            written;
    }
    if (o.csv) written = writeReport(*o.csv, csvReport(tests), err) && written;
    const AnalysisOptions& files = o.analysis;
    if (files.tests) written = writeReport(*files.tests, testsCsv(tests, analysed), err) && written;
    if (files.items) written = writeReport(*files.items, itemsCsv(tests, analysed), err) && written;
    if (files.matrix) {
        written = writeReport(*files.matrix, matrixCsv(tests, analysed), err) && written;
    }
    return written;
}

}  // namespace

// Runs in a fixed order: arguments, reading, problems, selection, tables, report files. Each early
// return gives the exit status for its case, and the streams are flushed before the command
// returns.
int runResultsCommand(const QStringList& arguments, const QStringList& defaultFolders,
                      QTextStream& out, QTextStream& err, const QLocale& home) {
    Options o;
    // A usage error anywhere in the arguments comes before --help and --version, so "--help
    // --nonsense" prints the error and not the help.
    if (const auto error = parse(arguments, o)) return usageError(err, *error);
    if (o.help || o.version) {
        // With both options given, the help is printed and the version is not. Either way no input
        // is read.
        if (o.help) {
            out << resultsHelpText();
        } else {
            out << "velmora-results " << VELMORA_VERSION << '\n';
        }
        out.flush();
        return ResultsAllRead;
    }

    ResultsRead read;
    const qsizetype filesRead = readInputs(o.inputs, defaultFolders, read, home);

    // Told before the check for attempts, so the reasons appear even when nothing could be read
    // and the command ends below.
    for (const Problem& p : read.problems) err << terminalText(problemText(p)) << '\n';
    err.flush();
    if (read.attempts.empty()) {
        // The folders are named only when the defaults were used and held no file. In the other
        // cases the problems printed above can say more about each input.
        if (o.inputs.isEmpty() && filesRead == 0) {
            err << "velmora-results: no results files in "
                << terminalText(defaultFolders.join(QLatin1String(" or "))) << '\n';
        } else {
            err << "velmora-results: no attempt could be read\n";
        }
        err.flush();
        return ResultsUsageOrNothingRead;
    }

    const AttemptSelection& selection = o.analysis.selection;
    // Runs on every attempt read, before the selection drops any; after it, the attempts left out
    // by the options would not be seen.
    numberAttempts(read.attempts);
    read.attempts = selectAttempts(std::move(read.attempts), selection);
    // A second check, for attempts that were read but not chosen. Without it the tables would be
    // made from nothing; the status is 2, as when nothing was read.
    if (read.attempts.empty()) {
        err << "velmora-results: no attempt is among " << terminalText(selection.description())
            << '\n';
        err.flush();
        return ResultsUsageOrNothingRead;
    }

    // The attempts are given away here, so read.attempts must not be used from now on.
    // read.problems is untouched and still needed for the web page and the exit status.
    const std::vector<TestSummary> tests = summarise(std::move(read.attempts));
    const TextParts terminal = textReport(tests);
    // The report comes in pieces: each call fills `part`, and false ends the loop, so the whole
    // text is never held at once here. resize(0) empties the string between calls.
    for (QString part; terminal(part); part.resize(0)) out << part;
    const TextParts statistics = statisticsText(tests, selection.description());
    for (QString part; statistics(part); part.resize(0)) out << part;
    // The tables go out before any report file is written, so a report that fails does not hold
    // them back.
    out.flush();
    const bool written = writeReportFiles(o, tests, read, err);
    err.flush();
    // A failed report file outranks problems in the input: the status is 2 even though the tables
    // were printed. Only when all files were written does it depend on the problems, with 0 for
    // none and 1 for some.
    if (!written) return ResultsUsageOrNothingRead;
    return read.problems.empty() ? ResultsAllRead : ResultsSomeReported;
}

}  // namespace velmora
