// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/atomicwrite.h"
#include "files/drivemap.h"
#include "testfile/testwriter.h"

#include <QString>

#include <vector>

namespace velmora {

// Where a fresh data tree gets the sample tests that ship with the program.
inline constexpr const char* SamplesFolder = "c:\\Test\\Tests\\Samples";

struct SampleTest {
    QString name;  // the test name, as clean as CleanTestName leaves it
    std::vector<Question> questions;
};

// The sample tests built into the program, in name order, numbered 1, 2, 3 ...
std::vector<SampleTest> sampleTests();

// Creates the samples folder and writes every sample test into it with the program's test
// writer. Returns the first failure (the other samples are still tried), or success.
WriteOutcome writeSampleTests(const DriveMap& drives);

}  // namespace velmora
