// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/testrecord.h"

namespace velmora {

bool isTestHeader(const TestRecord& record) {
    return record.fields[0] == QLatin1String("BOT");
}

}  // namespace velmora
