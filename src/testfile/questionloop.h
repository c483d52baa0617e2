// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testfile/recordreader.h"
#include "testfile/stringlist.h"

#include <array>
#include <functional>
#include <limits>

namespace velmora {

// The question loop shared by the loader and the combining step. Starting with the accepted
// header in `last`, it reads records until the one read last holds "EOT" in a field or the
// file ended before it was complete, storing each record read at the row counter (which stops
// growing at rowLimit). The row that received the end record is then blanked. Returns the row
// counter: the questions are rows 0 .. counter - 2; 0 when the loop ended at the header.
//
// Rows from rowLimit - 1 on never hold a question that is kept, so the records read for them
// keep only the start of their texts (RecordReader::setTextLimit), and of the records that
// land at rowLimit, where each replaces the one before, only the last is stored. Of those
// records only the end record is read whole: the others need not hold their texts. `seen`, when
// given, gets every record read, in order, before it is stored; of the records never kept, the
// first text is read for it too.
//
// Once the rows are full, the plain records that cannot end the questions are passed over
// without being read (RecordReader::skipPlainRecords); `skipped`, given with `seen`, gets how
// many each time in its place, and without it `seen` gets every record.
qsizetype runQuestionLoop(RecordReader& reader, TestRecord& last,
                          const std::function<void(qsizetype row, const TestRecord&)>& store,
                          qsizetype rowLimit = std::numeric_limits<qsizetype>::max(),
                          const std::function<void(const TestRecord&)>& seen = {},
                          const std::function<void(qsizetype count)>& skipped = {});

// The same loop into four lists (number, stationary part, fluid part, answer).
qsizetype runQuestionLoop(RecordReader& reader, TestRecord& last,
                          const std::array<StringList*, RecordFieldCount>& lists,
                          qsizetype rowLimit = std::numeric_limits<qsizetype>::max());

// Characters kept of each text of a record that is never a kept question: more than any
// message shows of a text.
inline constexpr qsizetype UnkeptTextLength = 64;

}  // namespace velmora
