#pragma once

#include "storage/recordreader.h"
#include "storage/stringlist.h"

#include <array>
#include <functional>
#include <limits>

// The question loop shared by the loader and the combining step. Starting with the accepted
// header in `last`, it reads records until the one read last holds "EOT" in a field or the
// file ended before it was complete, storing each record read at the row counter (which stops
// growing at rowLimit). The row that received the end record is then blanked. Returns the row
// counter: the questions are rows 0 .. counter - 2; 0 when the loop ended at the header.
qsizetype runQuestionLoop(RecordReader& reader, TestRecord& last,
                          const std::function<void(qsizetype row, const TestRecord&)>& store,
                          qsizetype rowLimit = std::numeric_limits<qsizetype>::max());

// The same loop into four lists (number, stationary part, fluid part, answer).
qsizetype runQuestionLoop(RecordReader& reader, TestRecord& last,
                          const std::array<StringList*, 4>& lists,
                          qsizetype rowLimit = std::numeric_limits<qsizetype>::max());
