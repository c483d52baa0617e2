// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checktestfile.h"
#include "convert/importfixture.h"
#include "support/toolrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// Runs the built tool, as a teacher would.
ToolRun runConvert(const QStringList& arguments) {
    // The program path is a macro that has to expand to a string literal, because QStringLiteral
    // accepts nothing else.
    const ToolRun run = runTool(QStringLiteral(VELMORA_CONVERT_PROGRAM), arguments);
    // EXPECT rather than ASSERT: a fatal assertion returns void and would not compile in a
    // function that returns a ToolRun. The run is handed back either way, and the caller checks
    // its status.
    EXPECT_TRUE(run.finished) << "velmora-convert did not finish normally";
    return run;
}

struct FixtureRun {
    const char* file;
    int status;
    qsizetype leftOut;       // lines "FILE:LINE: left out: ..." on the standard error
    bool keepsWrongAnswers;  // the run says the bank's wrong answers are kept
};

class Fixtures : public ::testing::TestWithParam<FixtureRun> {};

// Every format's fixture becomes a test that the checker passes, titled by the output's name.
TEST_P(Fixtures, BecomeTestsTheCheckerPasses) {
    const FixtureRun& c = GetParam();
    QTemporaryDir dir;
    const QString input = fixturePath(c.file);
    const QString output = dir.filePath(QStringLiteral("Bank One.csv"));
    const ToolRun run = runConvert({input, output});
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_EQ(run.err.count(input + QLatin1Char(':')), c.leftOut) << run.err.toStdString();
    EXPECT_EQ(run.out.contains(QStringLiteral("own wrong answers (up to three each)")),
              c.keepsWrongAnswers);
    EXPECT_FALSE(run.out.contains(QStringLiteral("are not kept")));
    const CheckResult check = checkTestFile(output);
    EXPECT_TRUE(check.takenAsIntended());
    EXPECT_EQ(check.verdict, Verdict::Ok);
    EXPECT_EQ(check.testName, QStringLiteral("BankOne"));
    EXPECT_EQ(check.questionsUsed, 6);
}

INSTANTIATE_TEST_SUITE_P(Formats, Fixtures,
                         ::testing::Values(FixtureRun{"capitals.txt", 0, 0, true},
                                           FixtureRun{"mixed.gift", 1, 8, true},
                                           FixtureRun{"quiz.xml", 1, 6, true},
                                           FixtureRun{"twocolumns.csv", 1, 1, false},
                                           FixtureRun{"threecolumns.tsv", 0, 0, false}));

// What cannot be done exits with 2 and leaves no output file, whatever was there before.
struct FailureCase {
    const char* name;
    QStringList arguments;  // "IN" and "OUT" stand for the input and output paths
    QByteArray input;
    const char* message;
};

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, ExitTwoAndWriteNothing) {
    const FailureCase& c = GetParam();
    const ScratchFile in(QStringLiteral("bank.txt"), c.input);
    const QString out = in.sibling(QStringLiteral("out.csv"));
    QStringList args;
    for (const QString& a : c.arguments) {
        // Only an argument that equals IN or OUT as a whole is replaced; options, format names and
        // seeds reach the tool as they stand.
        args << (a == QLatin1String("IN") ? in.path() : a == QLatin1String("OUT") ? out : a);
    }
    const ToolRun run = runConvert(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    // Listing the folder catches more than the check above: a temporary or half-written file under
    // another visible name would fail here too. It also shows that the input is still there.
    EXPECT_EQ(QDir(in.sibling(QString())).entryList(QDir::Files),
              QStringList{QStringLiteral("bank.txt")});
}

// Three sound questions whose right answers are a, b and c. An export with choices draws four
// different answers for each question, so this bank is also the one that is too small to export.
const QByteArray kBank =
    "Q1?\nA. a\nB. b\nANSWER: A\nQ2?\nA. b\nB. a\nANSWER: A\nQ3?\nA. c\nB. a\nANSWER: A\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, Failures,
    ::testing::Values(
        FailureCase{"NoOutput", {QStringLiteral("IN")}, kBank, "an input and an output file"},
        FailureCase{"UnknownFormat",
                    {QStringLiteral("--from"), QStringLiteral("moodle"), QStringLiteral("IN"),
                     QStringLiteral("OUT")},
                    kBank,
                    "unknown format 'moodle'"},
        FailureCase{"BadSeed",
                    {QStringLiteral("--seed"), QStringLiteral("-1"), QStringLiteral("IN"),
                     QStringLiteral("OUT")},
                    kBank,
                    "the seed '-1'"},
        FailureCase{"MissingInput",
                    {QStringLiteral("/nonexistent/bank.txt"), QStringLiteral("OUT")},
                    kBank,
                    "cannot read '/nonexistent/bank.txt'"},
        FailureCase{"UnknownInputFormat",
                    {QStringLiteral("IN"), QStringLiteral("OUT")},
                    "just notes\n",
                    "name it with --from"},
        FailureCase{"NothingConvertible",
                    {QStringLiteral("IN"), QStringLiteral("OUT")},
                    "Q?\nA. a\nANSWER: B\n",
                    "holds no question that can be converted"},
        FailureCase{"BrokenXml",
                    {QStringLiteral("--from"), QStringLiteral("moodle-xml"), QStringLiteral("IN"),
                     QStringLiteral("OUT")},
                    "<quiz>\n<question>\n</quiz>\n",
                    "line 3: the XML is not well-formed"},
        FailureCase{"TooFewAnswersToExport",
                    {QStringLiteral("IN"), QStringLiteral("OUT.gift")},
                    kBank,
                    "3 different answers"},
        FailureCase{"EndTitle",
                    {QStringLiteral("--title"), QStringLiteral("EOT"), QStringLiteral("IN"),
                     QStringLiteral("OUT")},
                    kBank,
                    "the title \"EOT\""},
        FailureCase{"OutputIsInput",
                    {QStringLiteral("--to"), QStringLiteral("aiken"), QStringLiteral("IN"),
                     QStringLiteral("IN")},
                    kBank,
                    "is the input"}));

TEST(Output, UnwritableIsReportedAndLeavesTheOldFile) {
    const ScratchFile in(QStringLiteral("bank.txt"), kBank);
    // None of the folders on this path exists, so the conversion itself can succeed and only the
    // writing fails.
    const ToolRun missingFolder =
        runConvert({in.path(), in.sibling(QStringLiteral("no/such/folder/out.csv"))});
    EXPECT_EQ(missingFolder.status, 2);
    EXPECT_TRUE(missingFolder.err.contains(QStringLiteral("cannot write")))
        << missingFolder.err.toStdString();

    // A failed export leaves an old output as it was.
    const QString old = in.sibling(QStringLiteral("old.gift"));
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    // Closing writes the three bytes out before the tool runs, and a QFile has to be closed before
    // it can be opened again below.
    f.close();
    // The ending .gift asks for an export, which the three answers of kBank cannot fill; the run
    // must stop before it touches the old file.
    EXPECT_EQ(runConvert({in.path(), old}).status, 2);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

// An error reading the input, even one that a second read would not meet, is told as a read
// error: a test file is never taken for a sheet because its first read failed.
TEST(Input, AReadErrorIsToldNotTakenForAnotherFormat) {
    const ScratchFile in(QStringLiteral("bank.csv"),
                         "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n"
                         "\"1\",\"s\",\"q1\",\"a1\"\r\n"
                         "\"2\",\"s\",\"q2\",\"a2\"\r\n"
                         "\"3\",\"s\",\"q3\",\"a3\"\r\n"
                         "\"4\",\"s\",\"q4\",\"a4\"\r\n"
                         "\"EOT\",,,\r\n");
    const ToolRun run =
        runTool(QStringLiteral(VELMORA_CONVERT_PROGRAM),
                {in.path(), in.sibling(QStringLiteral("out.gift"))}, [](QProcess& p) {
                    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                    env.insert("LD_PRELOAD", QStringLiteral(VELMORA_FAIL_IO));
                    env.insert("VELMORA_FAIL", "read-once");
                    env.insert("VELMORA_FAIL_NAME", "/bank.csv");
                    const QString asan = env.value("ASAN_OPTIONS");
                    env.insert("ASAN_OPTIONS",
                               asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
                    p.setProcessEnvironment(env);
                });
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Input/output error"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(in.sibling(QStringLiteral("out.gift"))));
}

TEST(Output, SeedRepeatsTheExport) {
    QTemporaryDir dir;
    const QString input = fixturePath("capitals.txt");
    // Runs one export and returns its bytes. The file's ending, .xml in the calls below, chooses
    // the format.
    auto exportWith = [&](const QString& seed, const QString& name) {
        const QString out = dir.filePath(name);
        EXPECT_EQ(runConvert({QStringLiteral("--seed"), seed, input, out}).status, 0);
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray first = exportWith(QStringLiteral("42"), QStringLiteral("a.xml"));
    // The file names differ on purpose of the comparison: equal bytes mean that neither the name
    // nor the moment of the run gets into the export.
    EXPECT_EQ(exportWith(QStringLiteral("42"), QStringLiteral("b.xml")), first);
    // Different seeds may in principle draw alike, but a seed repeats its draw, so the result for
    // 42 and 43 is the same on each run.
    EXPECT_NE(exportWith(QStringLiteral("43"), QStringLiteral("c.xml")), first);
}

class ConvertOutput : public ::testing::TestWithParam<ReportOutput> {};

// The run's summary on a standard output that fails is exit 2 with a message, never a success
// that nobody saw.
TEST_P(ConvertOutput, ASummaryThatCannotBeWrittenExitsTwoWithAMessage) {
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("Capitals.csv"));
    const ToolRun run =
        runTool(QStringLiteral(VELMORA_CONVERT_PROGRAM), {fixturePath("capitals.txt"), out},
                [&](QProcess& p) { GetParam().prepare(p, folder.path()); });
    // Under the file-size limit the output file already fails to be written; either way the
    // run ends in exit 2 with the reason, never as a success.
    const bool limited = GetParam().what == std::string("SizeLimit");
    expectReportOutcome(run, GetParam(), QStringLiteral("velmora-convert"), false,
                        limited ? QStringLiteral("cannot write") : QString());
}

INSTANTIATE_TEST_SUITE_P(Outputs, ConvertOutput, ::testing::ValuesIn(ReportOutputs),
                         reportOutputName);

// An output named onto a FIFO or onto standard output is written into as a stream: the FIFO
// stays a FIFO, and the summary keeps off the converted bytes.
TEST(Output, AFifoOrStandardOutputIsWrittenIntoNeverReplaced) {
    QTemporaryDir folder;
    const QString input = fixturePath("capitals.txt");
    const QString fifo = folder.filePath(QStringLiteral("out.gift"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Held open for reading and writing, the FIFO has a reader without blocking; the few
    // kilobytes of the export wait in its buffer.
    const int held = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(held, 0);
    // The seed is fixed so that the second run below, into standard output, can be compared byte
    // for byte with this one.
    const ToolRun intoFifo =
        runTool(QStringLiteral(VELMORA_CONVERT_PROGRAM), {"--seed", "1", input, fifo});
    QByteArray fromFifo;
    char buffer[4096];
    // The held descriptor is itself a writer, so the FIFO never reports its end. Once it is
    // drained, O_NONBLOCK makes read return -1 and the loop stops; a blocking read would wait
    // forever.
    for (ssize_t n; (n = ::read(held, buffer, sizeof buffer)) > 0;) fromFifo.append(buffer, n);
    ::close(held);
    EXPECT_EQ(intoFifo.status, 0) << intoFifo.err.toStdString();
    EXPECT_TRUE(fromFifo.contains("What is the capital of France? {")) << fromFifo.constData();
    struct stat st {};
    // lstat looks at the name itself and does not follow a link. A tool that wrote a temporary
    // file and renamed it over the FIFO would leave a regular file here.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // The name /dev/stdout has no ending to tell the format, so --to gives it.
    const ToolRun toStdout =
        runTool(QStringLiteral(VELMORA_CONVERT_PROGRAM),
                {"--seed", "1", "--to", "gift", input, "/dev/stdout"},
                [&](QProcess& p) { p.setStandardOutputFile(folder.filePath("shown.gift")); });
    EXPECT_EQ(toStdout.status, 0) << toStdout.err.toStdString();
    QFile shown(folder.filePath(QStringLiteral("shown.gift")));
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    // Equality also proves that no line of the summary went to standard output, since it would
    // stand among these bytes.
    EXPECT_EQ(shown.readAll(), fromFifo);
    EXPECT_TRUE(toStdout.err.contains(QStringLiteral("written as")));
}

// A picture the test cannot show is told as a warning and fails the run with 1; a note on how
// a question was read does not.
TEST(Output, WarningsExitOneNotesDoNot) {
    QByteArray bank;
    for (const char* a : {"a", "b", "c", "d", "e"}) {
        bank += QByteArray("Q ") + a + "? {=" + a + " ~z}\n\n";
    }
    const ScratchFile noted(QStringLiteral("noted.gift"), bank + "Q f? {=f ~%50%g}\n");
    const ToolRun note = runConvert({noted.path(), noted.sibling(QStringLiteral("n.csv"))});
    EXPECT_EQ(note.status, 0) << note.err.toStdString();
    EXPECT_TRUE(note.err.contains(noted.path() + QStringLiteral(":11: note: the answer of full")))
        << note.err.toStdString();

    const ScratchFile pictured(QStringLiteral("pictured.gift"),
                               bank + "Q <img src=\"f.png\">? {=f ~g}\n");
    const ToolRun warned = runConvert({pictured.path(), pictured.sibling(QStringLiteral("p.csv"))});
    EXPECT_EQ(warned.status, 1) << warned.err.toStdString();
    EXPECT_TRUE(warned.err.contains(pictured.path() +
                                    QStringLiteral(":11: warning: the picture f.png is not shown")))
        << warned.err.toStdString();
    EXPECT_TRUE(QFile::exists(pictured.sibling(QStringLiteral("p.csv"))));
}

TEST(Help, FitsSeventyNineColumns) {
    const ToolRun run = runConvert({QStringLiteral("--help")});
    EXPECT_EQ(run.status, 0);
    for (const QString& line : run.out.split(QLatin1Char('\n'))) {
        // QString::size counts UTF-16 units, which equals columns as long as the help text is
        // plain ASCII.
        EXPECT_LE(line.size(), 79) << line.toStdString();
    }
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: velmora-convert")));
}

}  // namespace

}  // namespace velmora
