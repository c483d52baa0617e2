// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkcommand.h"
#include "check/checkreport.h"
#include "check/checktestfile.h"

#include <QIODevice>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include <utility>

namespace velmora {

namespace {

using Found = std::vector<std::pair<FindingKind, qsizetype>>;

// A file whose one cause of many findings is named once, with what else is still listed.
struct CauseCase {
    const char* name;
    QByteArray bytes;
    Verdict verdict;
    Found findings;   // every finding but the encoding note, in order
    QString summary;  // the verdict line's parenthesis, when a cause replaces it
    QString message;  // a part of the cause's message
};

void PrintTo(const CauseCase& c, std::ostream* os) {
    *os << c.name;
}

QByteArray lines(std::initializer_list<const char*> ls) {
    QByteArray out;
    for (const char* l : ls) out += QByteArray(l) + "\r\n";
    return out;
}

class Causes : public ::testing::TestWithParam<CauseCase> {};

TEST_P(Causes, AreNamedOnceWithoutTheirConsequences) {
    const CauseCase& c = GetParam();
    const CheckResult r = checkTestBytes(c.bytes);
    EXPECT_EQ(r.verdict, c.verdict);
    Found found;
    for (const Finding& f : r.findings) {
        EXPECT_EQ(f.severity, severityOf(f.kind));
        if (f.kind != FindingKind::Encoding) found.emplace_back(f.kind, f.line);
    }
    EXPECT_EQ(found, c.findings);
    const QString report = formatReport(QStringLiteral("f.csv"), r);
    if (!c.summary.isEmpty()) {
        EXPECT_TRUE(report.startsWith(
            QStringLiteral("f.csv: %1 (%2)\n").arg(verdictText(c.verdict), c.summary)))
            << report.toStdString();
    }
    EXPECT_TRUE(report.contains(c.message)) << report.toStdString();
}

using K = FindingKind;

INSTANTIATE_TEST_SUITE_P(
    Files, Causes,
    ::testing::Values(
        CauseCase{"SemicolonsQuoted",
                  lines({"\"BOT\";\"Caps\";\"Question\";\"Answer\"", "\"1\";\"s\";\"a\";\"b\"",
                         "\"2\";\"s\";\"c\";\"d\"", "\"EOT\";;;"}),
                  Verdict::CannotBeTaken,
                  {{K::OtherSeparator, 1}},
                  QStringLiteral("separated by semicolons"),
                  QStringLiteral("velmora-convert --from sheet")},
        CauseCase{"Tabs",
                  lines({"BOT\tCaps\tQuestion\tAnswer", "1\ts\ta\tb", "EOT\t\t\t"}),
                  Verdict::CannotBeTaken,
                  {{K::OtherSeparator, 1}},
                  QStringLiteral("separated by tabs"),
                  QStringLiteral("the first line is separated by tabs")},
        CauseCase{
            "NumberColumnMissing",
            lines({"\"BOT\",\"Caps\",\"Question\",\"Answer\"", "\"s\",\"a\",\"1\"",
                   "\"s\",\"b\",\"2\"", "\"s\",\"c\",\"3\"", "\"s\",\"d\",\"4\"",
                   "\"s\",\"e\",\"5\"", "\"s\",\"f\",\"6\"", "\"s\",\"g\",\"7\"", "\"EOT\",,,"}),
            Verdict::CannotBeTaken,
            // The cause explains the rest, but the error it leads to is still told.
            {{K::NumberColumnMissing, 2}, {K::TooFewQuestions, 9}},
            QStringLiteral("test \"Caps\" without the number column"),
            QStringLiteral("the number column seems to be missing")},
        CauseCase{
            "OneEmptyLine",
            lines({"\"BOT\",\"T\",\"Question\",\"Answer\"", "\"1\",\"s\",\"a\",\"1\"", "",
                   "\"2\",\"s\",\"b\",\"2\"", "\"3\",\"s\",\"c\",\"3\"", "\"4\",\"s\",\"d\",\"4\"",
                   "\"5\",\"s\",\"e\",\"5\"", "\"6\",\"s\",\"f\",\"6\"", "\"EOT\",,,"}),
            Verdict::CannotBeTakenAsIntended,
            {{K::EmptyLine, 3}},
            QString(),
            QStringLiteral("f.csv:3: error: line 3 is empty")},
        // A shared fluid part before the first empty line is no consequence of it.
        CauseCase{"EmptyLinesAfterARealFinding",
                  lines({"\"BOT\",\"T\",\"Question\",\"Answer\"", "\"1\",\"s\",\"a\",\"1\"",
                         "\"2\",\"s\",\"a\",\"2\"", "\"3\",\"s\",\"c\",\"3\"", "",
                         "\"4\",\"s\",\"d\",\"4\"", "  ", "\"5\",\"s\",\"e\",\"5\"",
                         "\"6\",\"s\",\"f\",\"6\"", "\"7\",\"s\",\"g\",\"7\"", "\"EOT\",,,"}),
                  Verdict::CannotBeTakenAsIntended,
                  {{K::SharedFluidPart, 3}, {K::EmptyLine, 5}},
                  QString(),
                  QStringLiteral("lines 5, 7 are empty")},
        CauseCase{"QuestionsInColumns",
                  lines({"Question,Answer", "Alabama,Montgomery", "\"Alaska, north\",Juneau"}),
                  Verdict::CannotBeTaken,
                  {{K::NotATest, 1}, {K::QuestionsInColumns, 1}},
                  QStringLiteral("no test"),
                  QStringLiteral("velmora-convert --from sheet makes a test of it")},
        CauseCase{"QuestionsInSemicolonColumns",
                  lines({"Frage;Antwort", "Bayern;M\xC3\xBCnchen", "Wien;Wien"}),
                  Verdict::CannotBeTaken,
                  {{K::NotATest, 1}, {K::QuestionsInColumns, 1}},
                  QStringLiteral("no test"),
                  QStringLiteral("questions and answers in columns")},
        // Empty lines after the end record are never read: no cause to name.
        CauseCase{
            "EmptyLinesAfterTheEnd",
            lines({"\"BOT\",\"T\",\"Question\",\"Answer\"", "\"1\",\"s\",\"a\",\"1\"",
                   "\"2\",\"s\",\"b\",\"2\"", "\"3\",\"s\",\"c\",\"3\"", "\"4\",\"s\",\"d\",\"4\"",
                   "\"5\",\"s\",\"e\",\"5\"", "\"6\",\"s\",\"f\",\"6\"", "\"EOT\",,,", "", ""}),
            Verdict::Ok,
            {{K::EndRecord, 8}},
            QString(),
            QStringLiteral("ok")}));

// A device that cannot seek, as a pipe.
class Pipe : public QIODevice {
public:
    explicit Pipe(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 n = std::min(most, qint64(bytes_.size()) - at_);
        std::memcpy(data, bytes_.constData() + at_, size_t(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 at_ = 0;
};

// A test whose third line is empty.
QByteArray withEmptyThirdLine() {
    QByteArray out = "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n";
    for (int i = 1; i <= 6; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += "\"" + n + "\",\"s\",\"q" + n + "\",\"" + n + "\"\r\n";
        if (i == 1) out += "\r\n";
    }
    return out + "\"EOT\",,,\r\n";
}

Found foundIn(const CheckResult& r) {
    Found found;
    for (const Finding& f : r.findings) {
        if (f.kind != FindingKind::Encoding) found.emplace_back(f.kind, f.line);
    }
    return found;
}

QByteArray replaced(QByteArray bytes, const char* before, const char* after) {
    return bytes.replace(before, after);
}

// The layout of the lines comes from the one reading of the file: from a pipe too, and from the
// reading as Windows-1252 alone when the file is not UTF-8 (up to the E9 hex it was read as
// UTF-8).
TEST(CausesOfOneReading, ComeFromEveryByteReadOnce) {
    const QByteArray test = withEmptyThirdLine();
    const struct {
        const char* name;
        QByteArray bytes;
        bool pipe;
        TextEncoding encoding;
    } cases[] = {
        {"pipe", test, true, TextEncoding::Utf8},
        {"read again", replaced(test, "\"q6\"", "q\xE9"), false, TextEncoding::Windows1252},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckResult r =
            c.pipe ? checkTestDevice(std::make_unique<Pipe>(c.bytes)) : checkTestBytes(c.bytes);
        EXPECT_EQ(r.encoding, c.encoding);
        EXPECT_EQ(foundIn(r), (Found{{K::EmptyLine, 3}}));
        EXPECT_TRUE(formatReport(QStringLiteral("f.csv"), r).contains(u"line 3 is empty"));
    }
}

// A file that is no test is read to its end for the layout of its lines: columns throughout
// the first pieces read, then a line of four fields.
TEST(CausesOfOneReading, TakeTheWholeOfAFileThatIsNoTest) {
    QByteArray columns;
    for (int i = 0; i < 8000; ++i) columns += "Question " + QByteArray::number(i) + ",Answer\n";
    ASSERT_GT(columns.size(), 2 * 64 * 1024);
    EXPECT_EQ(foundIn(checkTestBytes(columns)),
              (Found{{K::NotATest, 1}, {K::QuestionsInColumns, 1}}));
    EXPECT_EQ(foundIn(checkTestBytes(columns + "a,b,c,d\n")), (Found{{K::NotATest, 1}}));
}

TEST(CheckHelp, FitsSeventyNineColumnsAndNamesTheCauses) {
    const QString help = checkHelpText();
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        EXPECT_LE(line.size(), 79) << line.toStdString();
    }
    EXPECT_TRUE(help.contains(QStringLiteral("the number column is missing")));
    EXPECT_TRUE(help.contains(QStringLiteral("empty lines")));
}

// Blank is what the reader takes for blank, space and tab, in every encoding: a line of a
// no-break space (Windows-1252 A0 hex), a vertical tab or a form feed holds a field, so no
// cause stands in for the error it leads to; and a quoted " EOT" is a question, after which
// empty lines are still found.
TEST(CausesOfOneReading, BlankIsWhatTheReaderTakesForBlank) {
    const QByteArray head = "\"BOT\",\"T\",\"Question\",\"Answer\"\r\n";
    const QByteArray end = "\"EOT\",,,\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        Found findings;
    } cases[] = {
        {"no-break space", head + "\xA0\r\n" + end, {{K::TooFewQuestions, 3}}},
        {"vertical tab", head + "\v\r\n" + end, {{K::TooFewQuestions, 3}}},
        {"form feed", head + " \f \r\n" + end, {{K::TooFewQuestions, 3}}},
        {"spaces", head + "   \r\n" + end, {{K::EmptyLine, 2}, {K::TooFewQuestions, 3}}},
        {"quoted EOT with a space",
         withEmptyThirdLine().replace("\"EOT\",,,", "\" EOT\",,,\r\n\r\n" + end),
         {{K::EmptyLine, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckResult r = checkTestBytes(c.bytes);
        Found found;
        for (const Finding& f : r.findings) {
            if (f.kind == K::EmptyLine || f.kind == K::TooFewQuestions || f.kind == K::EndRecord)
                found.emplace_back(f.kind, f.line);
        }
        if (std::string(c.name) == "quoted EOT with a space") {
            ASSERT_FALSE(found.empty());
            EXPECT_TRUE(formatReport(QStringLiteral("f.csv"), r).contains(u"lines 3, 10 are empty"))
                << formatReport(QStringLiteral("f.csv"), r).toStdString();
            continue;
        }
        EXPECT_EQ(found, c.findings);
    }
}

}  // namespace

}  // namespace velmora
