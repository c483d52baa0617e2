// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/questionloop.h"

namespace velmora {

qsizetype runQuestionLoop(RecordReader& reader, TestRecord& last,
                          const std::function<void(qsizetype, const TestRecord&)>& store,
                          qsizetype rowLimit, const std::function<void(const TestRecord&)>& seen,
                          const std::function<void(qsizetype)>& skipped) {
    qsizetype row = 0;
    bool held = false;
    // The end of the file ends the loop like an end record, so a file without one neither
    // loops nor loses the questions before its end.
    while (!isEndRecord(last) && last.complete) {
        // The record read last is reused, so reading allocates nothing once the rows are full.
        if (row == rowLimit && (!seen || skipped)) {
            // Records here replace one another, and only one that ends the loop is kept.
            const qsizetype count = reader.skipPlainRecords();
            if (count > 0 && skipped) skipped(count);
        }
        if (row >= rowLimit - 1) {
            reader.setTextLimit(UnkeptTextLength);
            reader.skimRecord(last, seen ? 1 : 0);
        } else {
            reader.ReadRecord(last);
        }
        if (seen) seen(last);
        if (row == rowLimit) {
            held = true;
        } else {
            store(row, last);
        }
        row = std::min(row + 1, rowLimit);
    }
    if (held) store(rowLimit, last);
    if (row > 0) store(row - 1, TestRecord{});
    return row;
}

qsizetype runQuestionLoop(RecordReader& reader, TestRecord& last,
                          const std::array<StringList*, RecordFieldCount>& lists,
                          qsizetype rowLimit) {
    return runQuestionLoop(
        reader, last,
        [&lists](qsizetype row, const TestRecord& record) {
            for (int i = 0; i < RecordFieldCount; ++i) lists[i]->setItem(row, record.fields[i]);
        },
        rowLimit);
}

}  // namespace velmora
