#include "check/recordlayout.h"

namespace {

bool spansLines(const TestRecord& r) {
    return r.lines[0] != r.lines[3];
}

int fieldWithLineBreak(const TestRecord& r) {
    for (int f = 0; f < 4; ++f) {
        if (r.fields[f].contains(QLatin1Char('\n')) || r.fields[f].contains(QLatin1Char('\r'))) {
            return f;
        }
    }
    return -1;
}

bool sharesLine(const std::vector<TestRecord>& records, size_t i) {
    return i > 0 && records[i - 1].lines[3] == records[i].lines[0];
}

bool offLine(const std::vector<TestRecord>& records, size_t i) {
    return spansLines(records[i]) || sharesLine(records, i) || fieldWithLineBreak(records[i]) >= 0;
}

QString reason(const std::vector<TestRecord>& records, size_t i) {
    const TestRecord& r = records[i];
    if (const int f = fieldWithLineBreak(r); f >= 0) {
        return QStringLiteral("field %1 of this record holds a line break").arg(f + 1);
    }
    if (sharesLine(records, i)) {
        return QStringLiteral(
                   "line %1 holds more than four fields: this record begins after "
                   "the fourth")
            .arg(r.lines[0]);
    }
    return QStringLiteral(
               "line %1 holds fewer than four fields: this record takes its "
               "missing fields from line %2")
        .arg(r.lines[0])
        .arg(r.lines[3]);
}

}  // namespace

void addLayoutFindings(const std::vector<TestRecord>& records, std::vector<Finding>& out) {
    size_t i = 0;
    while (i < records.size()) {
        if (!offLine(records, i)) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < records.size() && offLine(records, j + 1)) ++j;
        QString message = reason(records, i);
        if (j > i) {
            message += QStringLiteral("; records stay out of step with the lines up to line %1")
                           .arg(records[j].lines[3]);
        }
        out.push_back(makeFinding(FindingKind::RecordsOffLines, records[i].lines[0], message));
        i = j + 1;
    }
}
