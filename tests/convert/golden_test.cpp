// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/importfixture.h"
#include "support/toolrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace velmora {

namespace {

QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct GoldenInput {
    const char* name;
    const char* folder;  // the fixtures' own folder, or the inputs kept for this comparison
};

void PrintTo(const GoldenInput& in, std::ostream* os) {
    *os << in.name;
}

class Golden : public ::testing::TestWithParam<std::tuple<GoldenInput, const char*>> {};

// Every fixture converted into every format with one seed gives the bytes and the words that
// were kept of a run before: how the converter reads and writes may change, what it makes of
// a bank may not. Where the run wrote no file, none is expected.
TEST_P(Golden, SameBytesAndWordsAsKept) {
    const auto& [input, ending] = GetParam();
    const QString name = QLatin1String(input.name);
    const QString from = QStringLiteral(VELMORA_CONVERT_GOLDEN "/") + QLatin1String(input.folder) +
                         QLatin1Char('/') + name;
    const QString kept =
        QStringLiteral(VELMORA_CONVERT_GOLDEN "/expected/") + name + QLatin1Char('.') + ending;
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(from, dir.filePath(name)));
    const QString output = QStringLiteral("out.") + QLatin1String(ending);
    const ToolRun run = runTool(QStringLiteral(VELMORA_CONVERT_PROGRAM),
                                {QStringLiteral("--seed"), QStringLiteral("7"), name, output},
                                [&](QProcess& p) { p.setWorkingDirectory(dir.path()); });
    ASSERT_TRUE(run.finished);
    const QString said = run.out + QStringLiteral("--- err\n") + run.err +
                         QStringLiteral("status %1\n").arg(run.status);
    EXPECT_EQ(said.toStdString(), contentsOf(kept + QStringLiteral(".said")).toStdString());
    EXPECT_EQ(QFile::exists(dir.filePath(output)), QFile::exists(kept));
    EXPECT_EQ(contentsOf(dir.filePath(output)).toStdString(), contentsOf(kept).toStdString());
}

constexpr GoldenInput Inputs[] = {
    {"capitals.txt", "../fixtures"},
    {"windows.txt", "../fixtures"},
    {"mixed.gift", "../fixtures"},
    {"quiz.xml", "../fixtures"},
    {"twocolumns.csv", "../fixtures"},
    {"threecolumns.tsv", "../fixtures"},
    {"rows.csv", "inputs"},
    {"symbols.csv", "inputs"},
};

INSTANTIATE_TEST_SUITE_P(Banks, Golden,
                         ::testing::Combine(::testing::ValuesIn(Inputs),
                                            ::testing::Values("csv", "txt", "gift", "xml", "tsv")));

}  // namespace

}  // namespace velmora
