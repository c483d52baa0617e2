// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/findinglimit.h"

#include <algorithm>

namespace velmora {

// Thins a list of findings in place and later reports what was removed. keepWithin moves the kept
// findings down over the removed ones and counts both sorts by kind in maps that last across
// calls, so a list can be looked at in portions; moreFindings turns the counts of the removed ones
// into summary findings.
void FindingLimit::keepWithin(std::vector<Finding>& findings, size_t from) {
    size_t to = from;
    for (size_t i = from; i < findings.size(); ++i) {
        Finding& f = findings[i];
        Kept& kept = kept_[f.kind];
        if (kept.count < FindingsPerKind) {
            ++kept.count;
            kept.lastLine = f.line;
            if (to != i) findings[to] = std::move(f);
            ++to;
            continue;
        }
        Beyond& beyond = beyond_[f.kind];
        // Findings may arrive out of line order, so the lowest line wins, not the first one seen.
        beyond.firstLine = beyond.count == 0 ? f.line : std::min(beyond.firstLine, f.line);
        beyond.severity = f.severity;
        ++beyond.count;
    }
    findings.resize(to);
}

std::vector<Finding> FindingLimit::moreFindings() const {
    std::vector<Finding> more;
    for (const auto& [kind, beyond] : beyond_) {
        const auto kept = kept_.find(kind);
        // After recount() a kind may have nothing kept yet; the line of its first removed finding
        // then stands in.
        const qsizetype shown = kept == kept_.end() ? beyond.firstLine : kept->second.lastLine;
        Finding f = makeFinding(FindingKind::MoreOfAKind, beyond.firstLine,
                                FindingWording::MoreLikeLine, {}, {beyond.count, shown});
        f.severity = beyond.severity;
        more.push_back(std::move(f));
    }
    return more;
}

}  // namespace velmora
