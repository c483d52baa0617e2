// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/recordlayout.h"

namespace velmora {

namespace {

// Words the finding by how the run began, and expects a record that is out of step. Sharing a line
// with the record before outweighs a short line, since the earlier extra fields came first; what
// remains is a record with extra fields of its own.
Finding startOf(const TestRecord& r, bool sharesLine) {
    if (r.shortLineField >= 0 && !sharesLine) {
        return makeFinding(FindingKind::RecordOverLineEnd, r.lines[0],
                           QStringLiteral("line %1 holds fewer than four fields: this record "
                                          "takes its missing fields from line %2")
                               .arg(r.lines[0])
                               .arg(r.lines[3]));
    }
    if (sharesLine) {
        return makeFinding(FindingKind::LineWithExtraFields, r.lines[0],
                           QStringLiteral("line %1 holds more than four fields: this record "
                                          "begins after the fourth")
                               .arg(r.lines[0]));
    }
    return makeFinding(FindingKind::LineWithExtraFields, r.lines[3],
                       QStringLiteral("line %1 holds more than four fields and those after the "
                                      "fourth are not all empty: the next record begins after "
                                      "the fourth")
                           .arg(r.lines[3]));
}

}  // namespace

void RecordLayout::add(const TestRecord& r, std::vector<Finding>& out) {
    const bool sharesLine = previousHadExtraFields_;
    previousHadExtraFields_ = r.extraFields;
    const bool offLine = sharesLine || r.shortLineField >= 0 || r.extraFields;
    if (!offLine) {
        finish(out);
        return;
    }
    // Later records only extend the run; its message stays that of the first.
    if (run_) {
        run_->lastLine = r.lines[3];
        run_->longer = true;
        return;
    }
    run_ = Run{startOf(r, sharesLine), r.lines[3], false};
}

// Does nothing without an open run, so add can call it at every record in step. Clearing the run
// keeps it from being reported twice.
void RecordLayout::finish(std::vector<Finding>& out) {
    if (!run_) return;
    Finding f = run_->first;
    if (run_->longer) {
        f.message += QStringLiteral("; records stay out of step with the lines up to line %1")
                         .arg(run_->lastLine);
    }
    out.push_back(std::move(f));
    run_.reset();
}

}  // namespace velmora
