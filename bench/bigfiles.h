// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// Test data for the benchmarks, made once per run under a temporary data tree: a folder of
// 10,000 ".csv" files and a test file of about 50 MB.
namespace bigfiles {

// The data tree's home folder (the real folder behind "c:").
QString home();
// Path texts: "c:\Test\Tests\Many", holding 10,000 small tests, and the folder holding
// "big50.csv", a test of about 50 MB with more questions than a test may use.
QString manyFolder();
QString bigFileFolder();
inline const char* bigFileName() {
    return "big50.csv";
}

}  // namespace bigfiles

}  // namespace velmora
