// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"
#include "check/findinglimit.h"
#include "testfile/testrecord.h"
#include "testfile/textencoding.h"

#include <vector>

namespace velmora {

// The findings of a test file's check made from what its reading found, shared by the reading
// of a file's bytes and the editor's check of its table, so that both say the same.

// The note on the encoding the text is read in (line 1).
Finding encodingFinding(TextEncoding encoding);

// A text longer than the program keeps, for each field of the record that holds one.
void addCutTexts(const TestRecord& r, std::vector<Finding>& out);
// The record as the program keeps it: each text cut to the length it keeps.
TestRecord cutAsKept(TestRecord r);

// The questions beyond the loader's limit, from `firstDroppedLine` (the line of the first one
// left out), when result's counts say some are.
void addDroppedQuestions(qsizetype firstDroppedLine, CheckResult& result);

// Where the end record `last` (isEndRecord) ends the questions, `recordsRead` records after the
// header (the end record included); returns that line.
qsizetype addEndRecordFinding(const TestRecord& last, qsizetype recordsRead,
                              std::vector<Finding>& out);
// The `lines` lines with text after the end of the questions, from `firstLine` on; nothing
// when there are none.
void addUnreadFinding(qsizetype lines, qsizetype firstLine, std::vector<Finding>& out);
// A test of fewer questions than it needs, at the line where its questions stop.
void addTooFewQuestions(qsizetype questionsUsed, qsizetype stopLine, std::vector<Finding>& out);

// The findings in the order of their lines, held to `limit` (which saw those made while
// reading) with the counts of the rest, and the verdict they make.
void settleFindings(FindingLimit& limit, CheckResult& result);

}  // namespace velmora
