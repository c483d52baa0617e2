// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"

#include <map>
#include <vector>

namespace velmora {

// Findings of one kind kept and printed for a file; a file of a million faulty lines gets
// these and a count of the rest.
inline constexpr qsizetype FindingsPerKind = 10;

// Holds the findings of a file to FindingsPerKind of each kind, so that memory and the report
// stay small whatever the file holds; of the findings beyond, it keeps only their number and
// the line of the first.
class FindingLimit {
public:
    // Looks at the findings from index `from` on, in order, keeping each while its kind has
    // fewer than FindingsPerKind kept, and removing the others.
    void keepWithin(std::vector<Finding>& findings, size_t from = 0);
    // Counts kept afresh, for a second pass over findings already looked at (the counts of
    // those removed stay).
    void recount() { kept_.clear(); }
    // For each kind that had more: a finding at the line of the first left out,
    //   and N more like the one on line L
    // with the severity of that kind and L the last line shown of it.
    std::vector<Finding> moreFindings() const;

private:
    struct Kept {
        qsizetype count = 0;
        qsizetype lastLine = 0;
    };
    struct Beyond {
        qsizetype count = 0;
        qsizetype firstLine = 0;
        Severity severity = Severity::Note;
    };
    std::map<FindingKind, Kept> kept_;
    std::map<FindingKind, Beyond> beyond_;
};

}  // namespace velmora
