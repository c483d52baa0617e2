// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/recordlayout.h"

namespace velmora {

namespace {

// Follows the records one by one and turns each run of records out of step with the lines into a
// single finding. add opens a run at the first such record, stretches it over those that follow,
// and passes it to finish once a record back in step arrives. The caller must call finish after
// the last record too, or a run still open goes unreported.
Finding startOf(const TestRecord& r, bool sharesLine) {
    if (r.shortLineField >= 0 && !sharesLine) {
        return makeFinding(FindingKind::RecordOverLineEnd, r.lines[0],
                           FindingWording::FewerThanFourFields, {}, {r.lines[0], r.lines[3]});
    }
    if (sharesLine) {
        return makeFinding(FindingKind::LineWithExtraFields, r.lines[0],
                           FindingWording::MoreThanFourFieldsBefore, {}, {r.lines[0]});
    }
    return makeFinding(FindingKind::LineWithExtraFields, r.lines[3],
                       FindingWording::MoreThanFourFields, {}, {r.lines[3]});
}

}  // namespace

void RecordLayout::add(const TestRecord& r, std::vector<Finding>& out) {
    // Read before the next line overwrites it: extra fields after the previous record mean this
    // one begins on that record's line.
    const bool sharesLine = previousHadExtraFields_;
    previousHadExtraFields_ = r.extraFields;
    const bool offLine = sharesLine || r.shortLineField >= 0 || r.extraFields;
    if (!offLine) {
        finish(out);
        return;
    }
    if (run_) {
        run_->lastLine = r.lines[3];
        run_->longer = true;
        return;
    }
    run_ = Run{startOf(r, sharesLine), r.lines[3], false};
}

void RecordLayout::finish(std::vector<Finding>& out) {
    if (!run_) return;
    Finding f = run_->first;
    if (run_->longer) {
        f.addition = FindingAddition::OutOfStepUpTo;
        f.numbers.push_back(run_->lastLine);
    }
    out.push_back(std::move(f));
    run_.reset();
}

}  // namespace velmora
