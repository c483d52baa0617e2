// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reading steps the reading benchmark times and the memory driver measures, each as the
// program takes it, and the yardstick they are held against.
#include "check/checktestfile.h"
#include "files/drivemap.h"
#include "takingrules/testlimits.h"
#include "testfile/questionloop.h"
#include "testfile/stringlist.h"
#include "testfile/testfile.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>

namespace velmora {

namespace readingsteps {

// A test of `records` questions on state capitals, each line plain, the question numbers
// written at least `numberWidth` digits wide.
inline QByteArray capitalsTestBytes(int records, int numberWidth) {
    QByteArray bytes = "\"BOT\",\"Capitals\",\"Question\",\"Answer\"\r\n";
    bytes.reserve(qsizetype(records) * (64 + 3 * std::max(numberWidth, 6)));
    for (int i = 1; i <= records; ++i) {
        const QByteArray n = QByteArray::number(i).rightJustified(numberWidth, '0');
        bytes += "\"" + n + "\",\"Which city is the capital of :\",\"State " + n + "\",\"Capital " +
                 n + "\"\r\n";
    }
    return bytes + "\"EOT\",,,\r\n";
}

// The loader's reading: the header, then the question loop into four lists with its row
// limit. Returns the row counter (0 for a file that is no test).
inline qsizetype load(const DriveMap& drives, const QString& pathText) {
    auto file = openTestFile(drives, pathText);
    if (!file) return -1;
    TestRecord record = file->reader.ReadRecord();
    if (!isTestHeader(record)) return 0;
    StringList lists[RecordFieldCount];
    return runQuestionLoop(file->reader, record, {&lists[0], &lists[1], &lists[2], &lists[3]},
                           LoaderRowLimit);
}

// The chooser's and the combine window's check of the first record.
inline bool peek(const DriveMap& drives, const QString& pathText) {
    return isTestFile(drives, pathText);
}

// velmora-check on the file.
inline qsizetype check(const QString& nativePath) {
    return checkTestFile(nativePath).questionsUsed;
}

// The yardstick: the file's bytes read in 64 KiB pieces and their line feeds counted.
inline qsizetype countLines(const QString& nativePath) {
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    static char buffer[64 * 1024];
    qsizetype lines = 0;
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got <= 0) break;
        const char* p = buffer;
        const char* end = buffer + got;
        while ((p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p))))) {
            ++lines;
            ++p;
        }
    }
    return lines;
}

}  // namespace readingsteps

}  // namespace velmora
