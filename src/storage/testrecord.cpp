// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/testrecord.h"

namespace velmora {

// Looks at field 1 alone, case included: "bot" fails, while an incomplete record holding just
// "BOT" passes.
bool isTestHeader(const TestRecord& record) {
    return record.fields[0] == QLatin1String("BOT");
}

// Fields "7", "EOT", "", "EOT" give 1.
int endFieldIndex(const TestRecord& record) {
    for (int i = 0; i < RecordFieldCount; ++i) {
        if (record.fields[i] == QLatin1String("EOT")) return i;
    }
    return -1;
}

bool isEndRecord(const TestRecord& record) {
    return endFieldIndex(record) >= 0;
}

}  // namespace velmora
