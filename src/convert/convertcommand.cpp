// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/convertcommand.h"

#include "convert/bankchoices.h"
#include "convert/bankexport.h"
#include "convert/bankpieces.h"
#include "convert/importquestions.h"
#include "convert/packedquestions.h"
#include "convert/repeatablerandom.h"
#include "files/atomicwrite.h"
#include "takingrules/choicecount.h"
#include "takingrules/testlimits.h"
#include "terminal/terminaltext.h"
#include "testfile/textcleaning.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#ifndef VELMORA_VERSION
// Runs the converter from its arguments to an exit status. runConvertCommand parses the options,
// streams the input into one packed bank, reports the findings, settles the title or a refusal,
// and then has the output written from pieces that BankPieces makes on demand. The order matters:
// what exportRefusal refuses is found before writing begins, so such a run does not touch the
// output. Findings and errors go to err; the closing words go to out unless the output itself is
// standard output.
#define VELMORA_VERSION "0"
#endif

namespace velmora {

namespace {

// Shared by usageError and the help text, so both show the same line.
const char Usage[] = "Usage: velmora-convert [OPTION]... INPUT OUTPUT\n";

// Returns the exit status, so that a caller can tell the problem and leave in one statement. The
// message may quote an argument as it was typed, so it goes through terminalText first.
int usageError(QTextStream& err, const QString& message) {
    err << "velmora-convert: " << terminalText(message) << '\n'
        << Usage << "Try 'velmora-convert --help' for more information.\n";
    err.flush();
    return ConvertFailed;
}

// Leaves out the usage lines of usageError: the command was understood, but its work could not be
// done.
int failure(QTextStream& err, const QString& message) {
    err << "velmora-convert: " << terminalText(message) << '\n';
    err.flush();
    return ConvertFailed;
}

// The optionals keep "not given" apart from any value: --seed 0 is a fixed seed, not a missing
// one, and an empty --title still takes the place of the default title.
struct Options {
    std::optional<QuestionFormat> from, to;
    std::optional<QString> title;
    std::optional<quint64> seed;
    QStringList files;
    bool help = false, version = false;
};

// Sets the option `name` ("--from", "--to", "--title" or "--seed") to `value`; what is wrong
// with the value, if anything.
std::optional<QString> setOption(Options& o, const QString& name, const QString& value) {
    if (name == QLatin1String("--title")) {
        o.title = value;
    } else if (name == QLatin1String("--seed")) {
        bool ok = false;
        // Reads decimal digits up to 64 bits: "12" is taken, while "abc" and 18446744073709551616,
        // one past the largest value, leave ok false.
        o.seed = value.toULongLong(&ok);
        if (!ok) return QStringLiteral("the seed '%1' is no whole number from 0").arg(value);
    } else {
        // Only --from and --to come this far, since parse lets no other name through; both take
        // the same format names, and the last lines pick the field.
        const auto format = formatFromName(value);
        if (!format) {
            return QStringLiteral(
                       "unknown format '%1' (velmora, aiken, gift, moodle-xml or "
                       "sheet)")
                .arg(value);
        }
        (name == QLatin1String("--from") ? o.from : o.to) = format;
    }
    return std::nullopt;
}

// Goes through the arguments once and returns the first problem met, or nothing. Files are
// gathered on the way and counted at the end, so options may stand before, between or after them.
std::optional<QString> parse(const QStringList& args, Options& o) {
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // A lone "-" counts as a file, and after "--" so does everything else, which lets a file
        // name begin with a dash.
        if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            o.files << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (a == QLatin1String("--help")) {
            // The walk goes on, so an unknown option after --help is still a usage error.
            o.help = true;
            continue;
        }
        if (a == QLatin1String("--version")) {
            o.version = true;
            continue;
        }
        // --name VALUE or --name=VALUE
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        // Only the first "=" separates: "--title=a=b" gives the name "--title" and the value
        // "a=b".
        const QString name = eq >= 0 ? a.left(eq) : a;
        const bool known = name == QLatin1String("--from") || name == QLatin1String("--to") ||
                           name == QLatin1String("--title") || name == QLatin1String("--seed");
        // Tested before a value is looked for, so an unknown option at the end is not told to need
        // one. "--help=1" ends here as well, because --help is matched only as a whole argument.
        if (!known) return QStringLiteral("unknown option '%1'").arg(a);
        QString value;
        if (eq >= 0) {
            value = a.mid(eq + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, and stepped over: after "--title
            // --to" the title is "--to".
            value = args[++i];
        } else {
            return QStringLiteral("option '%1' needs a value").arg(a);
        }
        // A repeated option overwrites the earlier value, so the last one counts.
        if (auto problem = setOption(o, name, value)) return problem;
    }
    // --help and --version work without files; any other run leaves here with exactly two, which
    // runConvertCommand relies on.
    if (!o.help && !o.version && o.files.size() != 2) {
        return o.files.size() < 2 ? QStringLiteral("an input and an output file are needed")
                                  : QStringLiteral("more than one input and one output file");
    }
    return std::nullopt;
}

// Asked of both ends: of the input's format, whether wrong answers could come with it, and of the
// output's, whether they are written into it.
bool carriesChoices(QuestionFormat f) {
    return f == QuestionFormat::Aiken || f == QuestionFormat::Gift ||
           f == QuestionFormat::MoodleXml;
}

// Only exactly 1 takes the first wording, so none reads "0 questions". The wordings may be whole
// phrases, such as "question keeps its".
QString plural(qsizetype n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// Notes on a test the program would not take as it is.
void noteOnTest(const PackedQuestions& questions, QTextStream& err) {
    const qsizetype n = questions.count();
    // These words stop nothing: the test is still written, and they do not count towards the exit
    // status.
    if (n < MinimumQuestions) {
        err << "velmora-convert: warning: the test has " << plural(n, "question", "questions")
            << "; the program takes a test of at least " << MinimumQuestions
            << " (Combine Tests can join it with others)\n";
    }
    if (n > MaximumQuestions) {
        err << "velmora-convert: note: the test has " << n << " questions; the program asks "
            << "only the first " << MaximumQuestions << '\n';
    }
    // The shortage that makes exportRefusal turn down Aiken, GIFT and Moodle XML is only warned of
    // for a test file.
    const BankChoices choices = choicesOf(questions);
    const qsizetype lacking = choices.lacking;
    if (lacking == 0) return;
    // Without own wrong answers the number of different answers is the whole cause: a question
    // needs its own answer and three others.
    if (questions.withOwnWrongAnswers() == 0) {
        err << "velmora-convert: warning: the questions have "
            << plural(choices.answers, "different answer", "different answers")
            << "; the program needs at least " << ChoiceCount
            << " to offer each question three wrong choices\n";
    } else {
        err << "velmora-convert: warning: " << plural(lacking, "question", "questions")
            << " cannot be offered three different wrong choices from their own wrong answers "
               "and the other answers; the program ends when the test is loaded\n";
    }
}

}  // namespace

QString convertHelpText() {
    // The usage line ends its line and the raw text begins with a line break, which together make
    // the blank line between them.
    return QString::fromLatin1(Usage) + QStringLiteral(R"(
Converts questions between Velmora's test files and the formats of learning
platforms and spreadsheets. FORMAT is one of
  velmora     a Velmora test file (.csv)
  aiken       Aiken (.txt)
  gift        GIFT (.gift)
  moodle-xml  Moodle XML (.xml)
  sheet       a spreadsheet's CSV or TSV of two columns, question and answer,
              or three: stationary part, question, answer (a header row is
              dropped)
Without --from the input's format comes from its contents and its name (a
.txt in Aiken's shape is Aiken);
without --to the output's from its name (.csv a Velmora test, .txt Aiken,
.gift GIFT, .xml Moodle XML, .tsv a sheet).

Into a Velmora test, each multiple-choice question with exactly one right
answer becomes one question: its text into the question (the right question
box), its right answer as the answer, and up to three of its wrong answers
(Aiken's other lettered choices, GIFT's ~ answers, Moodle XML's answers below
100 %) as its own wrong answers, kept after the test's end record; a note
says which were kept of a question that had more. The program offers a
question its own wrong answers and draws only those it lacks from the other
questions' answers. One answer of full credit is the right one, whatever
others earn a part of (a note says so). True/false, matching, numerical and
essay questions, questions with several right answers and short answers with
several accepted answers are left out, each reported as INPUT:LINE: left out:
why. Texts are read as the platform shows them: HTML (GIFT without a format
marker, [html] and [moodle]), Markdown, or plain; a picture, which a test
cannot show, and TeX, which it shows as written, are told as INPUT:LINE:
warning: what. The test is written as the program writes tests, its title
from --title or the output's name.

Out of a test, each question gets its answer and three wrong answers: its
own, and those it lacks drawn as the program draws them when the test is
taken; the question reads as the main window shows it, its two parts joined.

Options:
  --from FORMAT  the input's format
  --to FORMAT    the output's format
  --title TITLE  the test's title (into a Velmora test; a comment in GIFT)
  --seed N       draw the wrong answers from this seed, so a run repeats
  --help         print this text and exit
  --version      print the version and exit

Exit status:
  0  every question was converted
  1  some questions were left out, or kept with a warning (each reported)
  2  a usage error, an input that cannot be read, nothing to convert, or an
     output that cannot be written or that its readers could not read back,
     such as an Aiken question beginning with "ANSWER:" or "A." (no output
     file is then left)
)");
}

namespace {

// Every finding in line order: what was left out, what is kept but not shown as meant, and
// notes on how a question was read.
void reportFindings(const QString& input, const ImportResult& read, QTextStream& err) {
    // Points into the lists of read, which outlive the sorting; no text is copied.
    struct Said {
        const ImportIssue* issue;
        const char* kind;
    };
    std::vector<Said> findings;
    for (const ImportIssue& i : read.leftOut) findings.push_back({&i, "left out"});
    for (const ImportIssue& i : read.warnings) findings.push_back({&i, "warning"});
    for (const ImportIssue& i : read.notes) findings.push_back({&i, "note"});
    // Stable, so findings on one line stay as they were gathered: left out, then warning, then
    // note.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Said& a, const Said& b) { return a.issue->line < b.issue->line; });
    for (const Said& f : findings) {
        err << terminalText(input) << ':' << f.issue->line << ": " << f.kind << ": "
            << terminalText(f.issue->why) << '\n';
    }
}

// The output's title, settled as its format keeps it; or the exit status of a run that cannot
// write the questions in that format.
std::variant<QString, int> outputTitle(const Options& o, QuestionFormat to,
                                       const QFileInfo& outInfo, const ImportResult& read,
                                       const PackedQuestions& bank, QTextStream& err) {
    // The other formats can be refused for their questions, so that is asked before a title is
    // chosen: the given one, or else the one read from the input.
    if (to != QuestionFormat::Velmora) {
        // failure has told the reason by now, and its status travels back as the int of the
        // variant.
        if (auto refusal = exportRefusal(bank, to)) return failure(err, *refusal);
        return o.title.value_or(read.title);
    }
    // Only the last ending is dropped from the name: "unit.1.csv" gives "unit.1".
    const QString title = savedTestName(o.title.value_or(outInfo.completeBaseName()));
    // Compared after savedTestName, so the title is judged as settled and not as typed.
    if (title == QLatin1String("EOT")) {
        return usageError(err, QStringLiteral("the title \"EOT\" would end the test at its "
                                              "first line"));
    }
    noteOnTest(bank, err);
    return title;
}

// What was written, where and how.
void tellWritten(QTextStream& said, const Options& o, QuestionFormat to, const QString& title,
                 const ImportResult& read, const PackedQuestions& bank) {
    const QString& input = o.files[0];
    said << terminalText(o.files[1]) << ": " << plural(bank.count(), "question", "questions")
         << " written as " << formatName(to);
    if (to == QuestionFormat::Velmora) said << " test \"" << terminalText(title) << '"';
    if (!read.leftOut.empty()) {
        said << ", " << plural(qsizetype(read.leftOut.size()), "question", "questions")
             << " left out";
    }
    // Left out questions and warnings are the two findings that change the exit status; notes are
    // not counted here.
    if (!read.warnings.empty()) {
        said << ", " << plural(qsizetype(read.warnings.size()), "warning", "warnings");
    }
    said << '\n';
    const qsizetype owning = bank.withOwnWrongAnswers();
    // A format that carries choices is enough for this sentence, even if no question in the bank
    // has own wrong answers; other input brings it only when some question has.
    if (to == QuestionFormat::Sheet && (owning > 0 || carriesChoices(read.format))) {
        said << "The wrong answers of '" << terminalText(input)
             << "' are not kept: a sheet holds only questions and answers.\n";
    } else if (to == QuestionFormat::Velmora && carriesChoices(read.format)) {
        said << plural(owning, "question keeps its", "questions keep their")
             << " own wrong answers (up to three each); the program draws the wrong choices "
                "a question lacks from the other questions' answers.\n";
    }
    if (carriesChoices(to)) {
        // Without a seed the generator was started from the clock, so no promise of a repeatable
        // run is made.
        const QString repeatable =
            o.seed ? QStringLiteral(" (repeatable with the same --seed).") : QStringLiteral(".");
        if (owning == 0) {
            said << "Each question's three wrong answers were drawn from the other questions' "
                 << "answers" << repeatable << '\n';
        } else {
            said << "Each question's own wrong answers were written, and those it lacks drawn "
                 << "from the other questions' answers" << repeatable << '\n';
        }
    }
}

}  // namespace

int runConvertCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    Options o;
    if (const auto problem = parse(arguments, o)) return usageError(err, *problem);
    // Looked at before --version, so --help wins when both are given. Both must return before the
    // files are read, since the list may be empty.
    if (o.help) {
        out << convertHelpText();
        out.flush();
        return ConvertedAll;
    }
    if (o.version) {
        out << "velmora-convert " << VELMORA_VERSION << '\n';
        out.flush();
        return ConvertedAll;
    }
    const QString input = o.files[0];
    const QString output = o.files[1];
    const QFileInfo inInfo(input), outInfo(output);
    // Canonical paths see through links and "..", so the input is recognised under another
    // spelling. Such a path is empty for a missing file, so both must exist, or two missing files
    // would compare as equal.
    if (outInfo.exists() && inInfo.exists() &&
        inInfo.canonicalFilePath() == outInfo.canonicalFilePath()) {
        return usageError(err, QStringLiteral("the output '%1' is the input").arg(output));
    }
    // A given format wins over the name: with --to gift, "out.txt" is written as GIFT.
    const std::optional<QuestionFormat> to = o.to ? o.to : formatOfFileName(output);
    if (!to) {
        return usageError(err, QStringLiteral("the output's format is not told by its name "
                                              "'%1': name it with --to")
                                   .arg(output));
    }

    // The bank is held once, packed, while the output is made from it a piece at a time.
    PackedQuestions bank;
    const ImportResult read = streamQuestions(input, o.from, bank);
    // An input that failed to be read ends the run before its findings are reported.
    if (!read.error.isEmpty()) {
        return failure(err, QStringLiteral("cannot read '%1': %2").arg(input, read.error));
    }
    reportFindings(input, read, err);
    // Tested after the findings are reported, so when nothing is left the reasons stand above this
    // failure.
    if (bank.count() == 0) {
        return failure(err,
                       QStringLiteral("'%1' holds no question that can be converted").arg(input));
    }

    // BankPieces depends on this step: for the formats with choices, a title comes back only when
    // no question lacks them.
    const auto settled = outputTitle(o, *to, outInfo, read, bank, err);
    if (const int* failed = std::get_if<int>(&settled)) return *failed;
    const QString title = std::get<QString>(settled);
    // Without a seed the 0 stands only until the clock replaces it on the next line; a given seed,
    // 0 included, is kept.
    RepeatableRandom random(o.seed.value_or(0));
    if (!o.seed) random.seedFromClock();
    // Taken from the file's name, not its format: a sheet named "x.TSV" is tab separated, while
    // one named "x.csv" gets commas.
    const bool tabs = outInfo.suffix().compare(QLatin1String("tsv"), Qt::CaseInsensitive) == 0;
    // Keeps references to bank and random, which are declared earlier and so outlive it.
    BankPieces pieces(bank, *to, title, tabs, random);
    // An output named onto a FIFO, a device or standard output is written into, never
    // replaced; the words about the run then go where they do not mix with it.
    QTextStream& said = namesStandardOutput(output) ? err : out;
    // Each piece is made only when the writing asks for it. An empty piece says that the output is
    // complete, no value that a fault stopped it.
    const WriteOutcome written =
        writeReportFileUnlessStopped(output, [&] { return pieces.next(); });
    // Bytes its readers could not read are never left as the file.
    if (!pieces.refusal().isEmpty()) return failure(err, pieces.refusal());
    // Comes after the pieces' own refusal, so a fault in the bytes is told by its cause and not as
    // a failure to write.
    if (!written.ok) {
        return failure(err, QStringLiteral("cannot write '%1': %2").arg(output, written.reason));
    }

    tellWritten(said, o, *to, title, read, bank);
    out.flush();
    err.flush();
    // Notes do not count: a run with nothing but notes ends as ConvertedAll.
    return read.leftOut.empty() && read.warnings.empty() ? ConvertedAll : ConvertedSomeLeftOut;
}

}  // namespace velmora
