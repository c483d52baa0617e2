// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/csvreport.h"
#include "results/htmlreport.h"
#include "results/resultscommand.h"
#include "resultsfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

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
    const QByteArray page = htmlReport(sampleTests(), {{"d", 3, "a line outside the blocks"}});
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
    const QByteArray csv = csvReport(sampleTests());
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
    EXPECT_EQ(run({"--version"}), ResultsAllRead);
    EXPECT_TRUE(out.startsWith("velmora-results "));
}

}  // namespace

}  // namespace velmora
