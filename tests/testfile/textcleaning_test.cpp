// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/textcleaning.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

struct CleanCase {
    const char* input;
    const char* expected;
};

class CleanTestNameTable : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanTestNameTable, DropsRemovedCharacters) {
    // toStdString() gives UTF-8, so the accented case is compared byte for byte with its literal.
    EXPECT_EQ(CleanTestName(QString::fromUtf8(GetParam().input)).toStdString(),
              GetParam().expected);
}

// Path separators, the colon, wildcards, double quotes, angle brackets, the bar and spaces go;
// commas, apostrophes, dots and accented letters stay. So "..\..\x" loses its two backslashes and
// becomes "....x".
INSTANTIATE_TEST_SUITE_P(
    Names, CleanTestNameTable,
    ::testing::Values(CleanCase{"State Capitals: Part 1?", "StateCapitalsPart1"}, CleanCase{"", ""},
                      CleanCase{"/\\:*?\"<>| ", ""}, CleanCase{"Math,Set1", "Math,Set1"},
                      CleanCase{"It's ünï", "It'sünï"}, CleanCase{"..\\..\\x", "....x"}));

TEST(QuotesToApostrophes, ReplacesEveryDoubleQuote) {
    EXPECT_EQ(QuotesToApostrophes(QStringLiteral("He said \"hi\"")),
              QStringLiteral("He said 'hi'"));
    // Text without a double quote comes back as it was, comma included.
    EXPECT_EQ(QuotesToApostrophes(QStringLiteral("none, here")), QStringLiteral("none, here"));
}

}  // namespace

}  // namespace velmora
