// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/csvreport.h"
#include "results/htmlreport.h"
#include "results/resultscommand.h"
#include "results/statsreport.h"
#include "resultsfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>

namespace velmora {

namespace {

const QString Stamp = QStringLiteral("3-15-2024_2 05 09_PM");

// Four attempts at "T" (scores 100, 50, 50, 0 of two questions) and one at "U".
std::vector<TestSummary> sampleTests() {
    const ResultsRead read =
        readTexts({{"a", crlf(block("Ann", Stamp, "T", {true, true}) +
                              block("Ben", Stamp, "T", {true, false}))},
                   {"b", crlf(block("Cy", Stamp, "T", {true, false}) +
                              block("=Dee, <x>", Stamp, "T", {false, false}))},
                   {"c", crlf(block("Eve", Stamp, "U & V", {true, false, false}))}});
    return summarise(read.attempts);
}

struct Bar {
    QString value;
    double width, height;
};

// The bars of each chart of the page, by the chart's class, in page order; fails the test when
// the page is not well-formed XML.
std::map<QString, std::vector<Bar>> barsOf(const QByteArray& page, int& sections) {
    std::map<QString, std::vector<Bar>> bars;
    QXmlStreamReader xml(page);
    QString chart;
    sections = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto attrs = xml.attributes();
        if (xml.name() == QLatin1String("script") || xml.name() == QLatin1String("link")) {
            ADD_FAILURE() << "the page loads or runs something";
        }
        if (xml.name() == QLatin1String("section") &&
            attrs.value("class") == QLatin1String("test")) {
            ++sections;
        }
        if (xml.name() == QLatin1String("svg")) chart = attrs.value("class").toString();
        if (xml.name() == QLatin1String("rect") && attrs.value("class") == QLatin1String("bar")) {
            bars[QString::number(sections) + QLatin1Char(' ') + chart].push_back(
                {attrs.value("data-value").toString(), attrs.value("width").toDouble(),
                 attrs.value("height").toDouble()});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                                 << xml.lineNumber();
    return bars;
}

TEST(HtmlReport, WellFormedXhtmlWithTheBarsFigures) {
    int sections = 0;
    const QByteArray page =
        joinedPieces(htmlReport(sampleTests(), {{"d", 3, "a line outside the blocks"}}));
    const auto bars = barsOf(page, sections);
    EXPECT_EQ(sections, 2);
    EXPECT_TRUE(page.contains("=Dee, &lt;x&gt;"));
    EXPECT_TRUE(page.contains("U &amp; V"));
    EXPECT_TRUE(page.contains("d:3: a line outside the blocks"));

    // Score distribution of T: one attempt at 0, two at 50, one at 100; heights to the tallest.
    const std::vector<Bar>& dist = bars.at("1 chart distribution");
    ASSERT_EQ(dist.size(), 10u);
    const std::vector<QString> counts = {"1", "0", "0", "0", "0", "2", "0", "0", "0", "1"};
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(dist[i].value, counts[i]) << "band " << i;
        EXPECT_NEAR(dist[i].height, 150.0 * counts[i].toDouble() / 2.0, 0.1) << "band " << i;
    }
    // Share right per question, hardest first: q2 right once in four, q1 three times.
    const std::vector<Bar>& questions = bars.at("1 chart questions");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].value, QStringLiteral("25"));
    EXPECT_NEAR(questions[0].width, 75.0, 0.1);
    EXPECT_EQ(questions[1].value, QStringLiteral("75"));
    EXPECT_NEAR(questions[1].width, 225.0, 0.1);
    // U: one attempt at 33.33 %; its questions at 0, 0 and 100 %.
    EXPECT_EQ(bars.at("2 chart distribution")[3].value, QStringLiteral("1"));
    ASSERT_EQ(bars.at("2 chart questions").size(), 3u);
    EXPECT_EQ(bars.at("2 chart questions")[2].value, QStringLiteral("100"));
}

TEST(HtmlReport, TextThatXmlCannotHoldIsDropped) {
    EXPECT_EQ(xmlText(QString::fromUtf8("a\x01<b>&\"'\xef\xbf\xbf")),
              QStringLiteral("a&lt;b&gt;&amp;&quot;&#39;"));
}

TEST(CsvReport, QuotedForASpreadsheet) {
    const QByteArray csv = joinedPieces(csvReport(sampleTests()));
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList rows = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 7);  // header, five attempts, and the empty text after the last end
    EXPECT_EQ(rows[0],
              QStringLiteral("Test,Date and time,Student,Right,Questions,Percent,File,Line"));
    EXPECT_EQ(rows[1], QStringLiteral("T,2024-03-15 14:05:09,Ann,2,2,100,a,1"));
    // A comma quotes the field; a leading "=" cannot start a formula.
    EXPECT_TRUE(rows.contains(QStringLiteral("T,2024-03-15 14:05:09,\"'=Dee, <x>\",0,2,0,b,6")));
    EXPECT_EQ(csvField(QStringLiteral("say \"hi\"")), QStringLiteral("\"say \"\"hi\"\"\""));
}

// A spreadsheet skips blanks before a formula, and some drop a leading tab or CR.
TEST(CsvReport, TextsASpreadsheetWouldTakeForAFormulaGetAnApostrophe) {
    struct Case {
        const char16_t* text;
        const char16_t* field;
    };
    const Case cases[] = {
        {u"=1+1", u"'=1+1"},
        {u"+1", u"'+1"},
        {u"-1", u"'-1"},
        {u"@SUM(A1)", u"'@SUM(A1)"},
        {u"  =1+1", u"'  =1+1"},
        {u"\t=1+1", u"'\t=1+1"},
        {u"\r=1+1", u"\"'\r=1+1\""},
        {u"\u00a0=1+1", u"'\u00a0=1+1"},
        {u"\ufeff=1+1", u"'\ufeff=1+1"},
        {u" \t\u00a0\ufeff@x", u"' \t\u00a0\ufeff@x"},
        {u"\tplain", u"'\tplain"},
        {u"\rplain", u"\"'\rplain\""},
        // Texts no spreadsheet takes for a formula stay as they are.
        {u"a=1", u"a=1"},
        {u" plain", u" plain"},
        {u"", u""},
        {u"   ", u"   "},
    };
    for (const Case& c : cases) {
        const QString text = QStringView(c.text).toString();
        EXPECT_EQ(csvField(text), QStringView(c.field).toString()) << text.toStdString();
    }
    // Numbers are no texts: a negative figure stays a figure.
    EXPECT_EQ(csvField(QStringLiteral("-5"), false), QStringLiteral("-5"));
}

// The command as a user runs it: its exit status and what it writes.
class Command : public ::testing::Test {
protected:
    QString put(const QString& name, const QString& text) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path;
    }
    int run(const QStringList& args) {
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return runResultsCommand(args, {dir.filePath("none")}, o, e,
                                 QLocale(QLocale::English, QLocale::UnitedStates));
    }
    QTemporaryDir dir;
    QString out, err;
};

TEST_F(Command, ExitStatusTellsWhatWasRead) {
    const QString good = put("T_Ann_Results.csv", crlf(block("Ann", Stamp, "T", {true, false})));
    QDir(dir.path()).mkpath("sub");
    put("sub/T_Ben_Results.csv", crlf(block("Ben", Stamp, "T", {true}).mid(0, 3)));
    put("sub/notes.txt", QStringLiteral("not read: its name does not end in Results.csv"));
    const QString test =
        put("test.csv", QStringLiteral("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n"));

    EXPECT_EQ(run({good}), ResultsAllRead);
    EXPECT_TRUE(out.startsWith("Test \"T\": 1 attempt, 2 questions, average 50 %"));
    // The folder and its folders: the cut-off block is reported, the rest still counts.
    EXPECT_EQ(run({dir.path()}), ResultsSomeReported);
    EXPECT_TRUE(out.contains("Ann"));
    EXPECT_TRUE(err.contains("T_Ben_Results.csv:1: a block cut off")) << err.toStdString();
    EXPECT_FALSE(err.contains("notes.txt"));
    // Nothing readable.
    EXPECT_EQ(run({test}), ResultsUsageOrNothingRead);
    EXPECT_TRUE(err.contains("test.csv: no results file")) << err.toStdString();
    EXPECT_EQ(run({dir.filePath("missing.csv")}), ResultsUsageOrNothingRead);
    EXPECT_EQ(run({}), ResultsUsageOrNothingRead);  // the default folders do not exist
    EXPECT_TRUE(err.contains("no results files in")) << err.toStdString();
    // Usage errors.
    EXPECT_EQ(run({"--frobnicate"}), ResultsUsageOrNothingRead);
    EXPECT_EQ(run({good, "--html"}), ResultsUsageOrNothingRead);
    EXPECT_TRUE(err.contains("Usage: velmora-results"));
}

TEST_F(Command, WritesTheReportFilesOrSaysWhyNot) {
    const QString good = put("T_Ann_Results.csv", crlf(block("Ann", Stamp, "T", {true, false})));
    const QString html = dir.filePath("r.html"), csv = dir.filePath("r.csv");
    ASSERT_EQ(run({"--html", html, "--csv=" + csv, good}), ResultsAllRead);
    QFile page(html), table(csv);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    int sections = 0;
    EXPECT_EQ(barsOf(page.readAll(), sections).size(), 2u);
    EXPECT_EQ(sections, 1);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_TRUE(table.readAll().contains("T,2024-03-15 14:05:09,Ann,1,2,50,"));
    // A folder that does not exist: the tables are still printed, the failure is told.
    EXPECT_EQ(run({"--html", dir.filePath("no/r.html"), good}), ResultsUsageOrNothingRead);
    EXPECT_TRUE(err.contains("cannot write")) << err.toStdString();
    EXPECT_TRUE(out.contains("Ann"));
}

TEST_F(Command, HelpAndVersion) {
    EXPECT_EQ(run({"--help"}), ResultsAllRead);
    EXPECT_TRUE(out.startsWith("Usage: velmora-results [OPTION]... [FILE|FOLDER]...\n"));
    EXPECT_TRUE(out.contains("\n  --html FILE  "));
    EXPECT_TRUE(out.contains("\n  --version    "));
    for (const char* option : {"--tests FILE", "--items FILE", "--matrix FILE", "--attempts WHICH",
                               "--test TITLE", "--student NAME", "--since DATE", "--until DATE"}) {
        EXPECT_TRUE(out.contains(QStringLiteral("\n  ") + option + " ")) << option;
    }
    // How ties at the boundaries of the groups are settled.
    EXPECT_TRUE(
        out.simplified().contains("attempts tied at a group's boundary score share the "
                                  "places left equally"));
    EXPECT_EQ(run({"--version"}), ResultsAllRead);
    EXPECT_TRUE(out.startsWith("velmora-results "));
}

QStringList csvRows(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList rows = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(rows.takeLast(), QString());
    return rows;
}

// The item analysis files of a class with a misleading question: its discrimination is
// negative, and every file says which attempts it analysed.
TEST_F(Command, WritesTheItemAnalysisTables) {
    QStringList lines;
    const char* rows[] = {"1110", "1101", "1100", "0001", "1010"};
    int n = 0;
    for (const char* row : rows) {
        std::vector<bool> right;
        for (const char* c = row; *c; ++c) right.push_back(*c == '1');
        lines += block(QStringLiteral("S%1").arg(++n), Stamp, "T", right);
    }
    const QString file = put("T_Results.csv", crlf(lines));
    const QString tests = dir.filePath("tests.csv"), items = dir.filePath("items.csv"),
                  matrix = dir.filePath("matrix.csv");
    ASSERT_EQ(run({"--tests", tests, "--items=" + items, "--matrix", matrix, file}), ResultsAllRead)
        << err.toStdString();
    // The terminal: the old tables first, then the statistics and the questions to look at.
    EXPECT_TRUE(out.startsWith("Test \"T\": 5 attempts, 4 questions, average 55 %"));
    EXPECT_TRUE(out.contains("Test statistics (all attempts):")) << out.toStdString();
    EXPECT_TRUE(out.contains("Questions to look at again:"));
    EXPECT_TRUE(out.contains("negative discrimination"));

    const QStringList t = csvRows(tests);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0],
              "Test,Attempts,Students,Questions,Mean %,Chance %,Median %,SD %,Lowest %,"
              "Highest %,KR-20,SEM %,KR-20 questions,KR-20 and SEM,Caution,Analysed");
    EXPECT_TRUE(t[1].startsWith("T,5,5,4,55.00,25,50.00,")) << t[1].toStdString();
    EXPECT_TRUE(t[1].endsWith(",all attempts")) << t[1].toStdString();

    const QStringList i = csvRows(items);
    ASSERT_EQ(i.size(), 5);
    EXPECT_EQ(i[0],
              "Test,Position,Stationary,Question,Correct Answer,Attempts,Right,Facility,"
              "Discrimination,Item-total r,Wrong choices,Caution,Analysed");
    // q4: right only for S2 and S4; upper S1 and S2 share one place, the lower is S4:
    // (0 + 1) / 2 - 1.
    const QString q4 =
        *std::find_if(i.begin(), i.end(), [](const QString& r) { return r.contains(",q4,"); });
    EXPECT_TRUE(q4.startsWith("T,4,s,q4,a4,5,2,0.400,-0.500,")) << q4.toStdString();
    EXPECT_TRUE(
        q4.endsWith(",wrong4 (3),Caution: 5 analysed attempts; figures from fewer than 20 "
                    "attempts change much from one class to the next,all attempts"))
        << q4.toStdString();

    const QStringList m = csvRows(matrix);
    ASSERT_EQ(m.size(), 6);
    EXPECT_EQ(m[0],
              "Test,Student,Attempt,Date and time,Percent,1. s q1,2. s q2,3. s q3,4. s q4,"
              "Analysed");
    EXPECT_EQ(m[0].count(QLatin1Char(',')), 5 + 4);
    EXPECT_TRUE(m[1].startsWith("T,S1,1,2024-03-15 14:05:09,75,")) << m[1].toStdString();
    QStringList cells = m[1].split(QLatin1Char(',')).mid(5, 4);
    cells.sort();
    EXPECT_EQ(cells, (QStringList{"0", "1", "1", "1"}));
}

// Which attempts are analysed: the selection applies to every output and is told.
TEST_F(Command, ChoosesTheAttemptsAnalysed) {
    const auto at = [](int day, int hour) {
        return QStringLiteral("3-%1-2024_%2 00 00_AM").arg(day).arg(hour);
    };
    // Ann tries T three times (50, 100 and 0 %), Ben once; Ann also takes U.
    const QString file = put("Results.csv", crlf(block("Ann", at(2, 9), "T", {true, false}) +
                                                 block("Ann", at(3, 9), "T", {true, true}) +
                                                 block("Ann", at(4, 9), "T", {false, false}) +
                                                 block("Ben", at(3, 10), "T", {true, false}) +
                                                 block("Ann", at(5, 9), "U", {true})));
    struct Case {
        QStringList options;
        const char* firstLine;  // of the terminal
        const char* analysed;
    };
    const Case cases[] = {
        {{}, "Test \"T\": 4 attempts, 2 questions, average 50 %", "all attempts"},
        {{"--attempts", "first"},
         "Test \"T\": 2 attempts, 2 questions, average 50 %",
         "the first attempt of each student at each test"},
        {{"--attempts=last"},
         "Test \"T\": 2 attempts, 2 questions, average 25 %",
         "the last attempt of each student at each test"},
        {{"--attempts", "best"},
         "Test \"T\": 2 attempts, 2 questions, average 75 %",
         "the best attempt of each student at each test"},
        {{"--test", "U"},
         "Test \"U\": 1 attempt, 1 question, average 100 %",
         "all attempts, test \"U\""},
        {{"--student", "Ben"},
         "Test \"T\": 1 attempt, 2 questions, average 50 %",
         "all attempts, student \"Ben\""},
        {{"--since", "2024-03-03", "--until", "2024-03-03"},
         "Test \"T\": 2 attempts, 2 questions, average 75 %",
         "all attempts, since 2024-03-03, until 2024-03-03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(" ").toStdString());
        const QString html = dir.filePath("r.html");
        EXPECT_EQ(run(c.options + QStringList{"--html", html, file}), ResultsAllRead);
        EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.firstLine))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("Test statistics (%1):").arg(c.analysed)));
        QFile page(html);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(page.readAll())
                        .contains(xmlText(QStringLiteral("Analysed: ") + c.analysed)));
    }
    // Repeat attempts are told apart by their number among all of the student's attempts.
    const QString matrix = dir.filePath("m.csv");
    ASSERT_EQ(run({"--attempts", "last", "--test", "T", "--matrix", matrix, file}), ResultsAllRead);
    const QStringList m = csvRows(matrix);
    ASSERT_EQ(m.size(), 3);
    // By time: Ben's only attempt, then Ann's third.
    EXPECT_TRUE(m[1].startsWith("T,Ben,1,2024-03-03 10:00:00,50,")) << m[1].toStdString();
    EXPECT_TRUE(m[2].startsWith("T,Ann,3,2024-03-04 09:00:00,0,")) << m[2].toStdString();

    // Nothing left, and options given wrongly.
    EXPECT_EQ(run({"--student", "Cy", file}), ResultsUsageOrNothingRead);
    EXPECT_TRUE(err.contains("no attempt is among all attempts, student \"Cy\""));
    for (const QStringList& bad : {QStringList{"--attempts", "most"},
                                   {"--since", "3/3/2024"},
                                   {"--until=2024-02-30"},
                                   {"--tests"}}) {
        EXPECT_EQ(run(QStringList{file} + bad), ResultsUsageOrNothingRead)
            << bad.join(" ").toStdString();
        EXPECT_TRUE(err.contains("Usage: velmora-results"));
    }
}

// The page's item analysis and its sections per student.
TEST(HtmlReport, ItemAnalysisAndStudents) {
    const QByteArray page = joinedPieces(htmlReport(sampleTests(), {}));
    int sections = 0;
    barsOf(page, sections);  // well-formed
    QXmlStreamReader xml(page);
    std::map<QString, int> count;
    QStringList studentHeadings;
    QString last;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QString cls = xml.attributes().value("class").toString();
            ++count[xml.name().toString() + (cls.isEmpty() ? QString() : "." + cls)];
            last = xml.name().toString();
        } else if (xml.isCharacters() && last == "h2" && xml.text().startsWith(u"Student: ")) {
            studentHeadings << xml.text().toString();
            last.clear();
        }
    }
    EXPECT_EQ(count["table.figures"], 2);
    EXPECT_EQ(count["table.items"], 2);
    EXPECT_EQ(count["section.student"], 5);
    EXPECT_EQ(count["details"], 5);  // one a student's attempt
    EXPECT_EQ(studentHeadings, (QStringList{"Student: =Dee, <x>", "Student: Ann", "Student: Ben",
                                            "Student: Cy", "Student: Eve"}));
    // T's q2 is right once in four: very hard? No: 0.25; U's q2 and q3 nobody: very hard.
    EXPECT_GE(count["tr.look-again"], 2);
    EXPECT_TRUE(page.contains("<summary>U &amp; V, 2024-03-15 14:05:09: 1 / 3</summary>"));
}

}  // namespace

// With several tests each test has a table of its own, its header naming its own questions
// and each of its rows as many cells, the tables one after another with an empty line
// between; so the matrix of many tests grows with their answers alone.
TEST(MatrixCsv, EachTestHasATableOfItsOwn) {
    const std::vector<TestSummary> tests = sampleTests();
    const QStringList tables =
        QString::fromUtf8(joinedPieces(matrixCsv(tests, QStringLiteral("all attempts"))))
            .split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(tables.size(), 2);
    const struct {
        const char* title;
        int questions, attempts;
    } expected[] = {{"T", 2, 4}, {"U & V", 3, 1}};
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(expected[t].title);
        const QStringList rows = tables[t].split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(rows.size(), 1 + expected[t].attempts);
        const QStringList header = rows[0].split(QLatin1Char(','));
        ASSERT_EQ(header.size(), 5 + expected[t].questions + 1);
        const QString own = QString::fromUtf8(expected[t].title) + ": ";
        for (int c = 5; c < 5 + expected[t].questions; ++c) {
            EXPECT_TRUE(header[c].startsWith(own)) << header[c].toStdString();
        }
        for (const QString& row : rows.mid(1)) {
            // The student "=Dee, <x>" is quoted; the cells after the fifth field are plain.
            const QStringList cells = row.mid(row.lastIndexOf(QLatin1Char('"')) + 1)
                                          .split(QLatin1Char(','))
                                          .mid(row.contains(QLatin1Char('"')) ? 4 : 5);
            EXPECT_TRUE(row.startsWith(QString::fromUtf8(expected[t].title) + ","));
            ASSERT_EQ(cells.size(), expected[t].questions + 1) << row.toStdString();
            for (int c = 0; c < expected[t].questions; ++c) {
                EXPECT_TRUE(cells[c] == "0" || cells[c] == "1") << row.toStdString();
            }
            EXPECT_EQ(cells.last(), QStringLiteral("all attempts"));
        }
    }
}

// A report of a large class is given in many pieces as it is made, none of them the whole.
TEST(ReportPieces, ALargeClassComesInPieces) {
    QString text;
    for (int i = 0; i < 3000; ++i) {
        text += crlf(block(QStringLiteral("Student %1").arg(i), Stamp, QStringLiteral("T"),
                           {true, false, true}));
    }
    const std::vector<TestSummary> tests = summarise(readTexts({{"a", text}}).attempts);
    const std::vector<std::pair<const char*, ChunkSource>> reports{
        {"csv", csvReport(tests)},
        {"matrix", matrixCsv(tests, QStringLiteral("all attempts"))},
        {"html", htmlReport(tests, {})}};
    for (const auto& [name, source] : reports) {
        qsizetype pieces = 0, largest = 0, total = 0;
        for (QByteArrayView piece = source(); !piece.isEmpty(); piece = source()) {
            ++pieces;
            largest = std::max(largest, piece.size());
            total += piece.size();
        }
        EXPECT_GT(pieces, 2) << name;
        EXPECT_LT(largest * 2, total) << name;
    }
}

}  // namespace velmora
