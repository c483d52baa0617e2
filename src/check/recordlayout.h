// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "testfile/testrecord.h"

#include <optional>
#include <vector>

namespace velmora {

// How the records lie on the file's lines. The reader takes four fields per record wherever
// the line ends fall, so a line with fewer than four fields, or with further fields after the
// fourth that are not all empty, puts fields into the wrong records: each run of records out of
// step with the lines is reported once, at its first record, as an error.
class RecordLayout {
public:
    // The records in file order, the header first; the record that ended the questions is left
    // out. Keeps no record, only the run being followed.
    void add(const TestRecord& record, std::vector<Finding>& out);
    // Reports the run still open.
    void finish(std::vector<Finding>& out);

private:
    struct Run {
        Finding first;
        qsizetype lastLine = 0;
        bool longer = false;
    };
    std::optional<Run> run_;
    bool previousHadExtraFields_ = false;
};

}  // namespace velmora
