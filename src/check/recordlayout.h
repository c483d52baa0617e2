#pragma once

#include "check/finding.h"
#include "storage/testrecord.h"

#include <vector>

// The reader takes four fields per record wherever the line ends fall, so a line with fewer or
// more than four fields, or a field holding a line break, puts fields into the wrong records.
// Given the complete records in file order, reports each run of records that do not stand on
// a line of their own, once, at its first record.
void addLayoutFindings(const std::vector<TestRecord>& records, std::vector<Finding>& out);
