// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's work held to bounds whatever a file holds: a fixed number of findings of each
// kind, and memory that does not grow with a field or with the number of faulty lines.
#include "check/checkreport.h"
#include "check/checktestfile.h"
#include "check/findinglimit.h"
#include "check/findingmessage.h"
#include "support/toolrun.h"
#include "testfile/recordreader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace velmora {

namespace {

QByteArray number(int k) {
    return QByteArray::number(k);
}

// A header and then `count` question lines made by `line`, with no end record.
QByteArray withLines(int count, QByteArray (*line)(int k)) {
    QByteArray bytes = "\"BOT\",\"Quiz\",\"Question\",\"Answer\"\r\n";
    for (int k = 1; k <= count; ++k) bytes += line(k) + "\r\n";
    return bytes + "\"EOT\",,,\r\n";
}

struct ManyFindings {
    const char* what;
    QByteArray (*line)(int k);
    // Each kind expected beyond the limit: how many of it in all, and the lines of the last
    // one shown and of the first one left out.
    struct Expected {
        FindingKind kind;
        qsizetype total;
        qsizetype lastShown, firstLeftOut;
    };
    std::vector<Expected> expected;
};

const ManyFindings ManyFindingsCases[] = {
    // Found while the records are read, one per line.
    {"TextAfterQuotes",
     [](int k) {
         return "\"" + number(k) + "\",\"s\"x,\"f" + number(k) + "\",\"a" + number(k) + "\"";
     },
     {{FindingKind::TextAfterQuote, 1000, 11, 12}}},
    {"LowerCaseEndText",
     [](int k) { return "\"eot\",\"s\",\"f" + number(k) + "\",\"a" + number(k) + "\""; },
     {{FindingKind::EndTextInWrongCase, 1000, 11, 12}}},
    // Each record on two lines: the 498 questions used are errors, the rest warnings.
    {"LineBreaks",
     [](int k) {
         return "\"" + number(k) + "\",\"s\",\"f\n" + number(k) + "\",\"a" + number(k) + "\"";
     },
     {{FindingKind::LineBreakInResults, 498, 20, 22},
      {FindingKind::RecordsOffLines, 502, 1016, 1018}}},
    // Found once the questions are read: one note per question used.
    {"SpacesAroundTexts",
     [](int k) {
         return "\"" + number(k) + "\",\" s\",\"f" + number(k) + "\",\"a" + number(k) + "\"";
     },
     {{FindingKind::SpacesAroundField, 498, 11, 12}}},
};

class FindingsPerKindTable : public ::testing::TestWithParam<ManyFindings> {};

TEST_P(FindingsPerKindTable, KeepsTheFirstOfEachKindAndCountsTheRest) {
    const ManyFindings& c = GetParam();
    const CheckResult r = checkTestBytes(withLines(1000, c.line));
    std::map<FindingKind, qsizetype> kept;
    std::vector<const Finding*> more;
    for (const Finding& f : r.findings) {
        ++kept[f.kind];
        if (f.kind == FindingKind::MoreOfAKind) more.push_back(&f);
    }
    for (const auto& [kind, count] : kept) {
        if (kind != FindingKind::MoreOfAKind) {
            EXPECT_LE(count, FindingsPerKind) << int(kind);
        }
    }
    ASSERT_EQ(more.size(), c.expected.size()) << formatReport("f", r).toStdString();
    for (const auto& e : c.expected) {
        SCOPED_TRACE(int(e.kind));
        EXPECT_EQ(kept[e.kind], FindingsPerKind);
        const QString message =
            QStringLiteral("and %1 more like the one on line %2")
                .arg(QString::number(e.total - FindingsPerKind), QString::number(e.lastShown));
        const auto found = std::find_if(more.begin(), more.end(), [&](const Finding* f) {
            return findingMessage(*f) == message && f->line == e.firstLeftOut &&
                   f->severity == severityOf(e.kind);
        });
        EXPECT_NE(found, more.end()) << message.toStdString() << "\n"
                                     << formatReport("f", r).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FindingsPerKindTable, ::testing::ValuesIn(ManyFindingsCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The checker keeps of a text what the program keeps, and says when that is not all of it.
TEST(CheckBounds, ATextLongerThanTheProgramKeepsIsToldAndCut) {
    const QByteArray longText(MaximumTextLength + 5, 'x');
    QByteArray bytes = "\"BOT\",\"Quiz\",\"Question\",\"Answer\"\r\n";
    for (int k = 1; k <= 6; ++k) {
        bytes += "\"" + number(k) + "\",\"s\",\"f" + number(k) + "\",\"" +
                 (k == 3 ? longText : "a" + number(k)) + "\"\r\n";
    }
    const CheckResult r = checkTestBytes(bytes + "\"EOT\",,,\r\n");
    EXPECT_EQ(r.verdict, Verdict::OkWithWarnings);
    const auto cut = std::find_if(r.findings.begin(), r.findings.end(),
                                  [](const Finding& f) { return f.kind == FindingKind::TextCut; });
    ASSERT_NE(cut, r.findings.end());
    EXPECT_EQ(cut->line, 4);
    EXPECT_TRUE(findingMessage(*cut).startsWith("field 4 of this record is longer than 16777216"))
        << findingMessage(*cut).toStdString();
}

QString putFile(const QTemporaryDir& folder, const QString& name, qsizetype size,
                const QByteArray& bytes = {}) {
    QFile f(folder.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // The rest a hole of zero bytes, which costs no disk.
    EXPECT_TRUE(f.resize(std::max<qsizetype>(size, bytes.size())));
    return f.fileName();
}

// The built checker under a limit of its data memory of 128 MiB: a file of semicolons took
// 1.16 GB for its findings, a field of zero bytes two bytes of memory per byte of the file.
TEST(CheckBounds, MemoryStaysSmallWhateverTheFileHolds) {
    QTemporaryDir folder;
    QByteArray semicolons = "\"BOT\";\"Quiz\";\"Question\";\"Answer\"\r\n";
    for (int k = 1; semicolons.size() < 17 * 1024 * 1024; ++k) {
        semicolons += "\"" + number(k) + "\";\"s" + number(k) + "\";\"f" + number(k) + "\";\"a" +
                      number(k) + "\"\r\n";
    }
    const QString semicolonFile = putFile(folder, "semicolons.csv", 0, semicolons);
    const QString zeroFile = putFile(folder, "zeros.csv", qsizetype(256) << 20);
    // AddressSanitizer maps its shadow memory first thing, which no such limit allows: there
    // only the report's length is checked.
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool sanitized = true;
#elif defined(__has_feature)
    constexpr bool sanitized = __has_feature(address_sanitizer);
#else
    constexpr bool sanitized = false;
#endif
    std::cout << "[ bound    ] the checker's data memory "
              << (sanitized ? "not limited (AddressSanitizer)" : "limited to 128 MiB") << std::endl;
    const auto limited = [](QProcess& p) {
        if (sanitized) return;
        p.setChildProcessModifier([] {
            const rlimit data{rlim_t(128) << 20, rlim_t(128) << 20};
            ::setrlimit(RLIMIT_DATA, &data);
        });
    };
    for (const QStringList& arguments :
         {QStringList{semicolonFile}, QStringList{"--quiet", semicolonFile},
          QStringList{zeroFile}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ToolRun run = runTool(QStringLiteral(VELMORA_CHECK_PROGRAM), arguments, limited);
        EXPECT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        // A verdict line and at most two lines for each kind of finding.
        EXPECT_LE(run.out.count(QLatin1Char('\n')), 1 + 2 * int(FindingKind::MoreOfAKind))
            << run.out.toStdString();
    }
}

}  // namespace

}  // namespace velmora
