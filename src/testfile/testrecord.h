// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace velmora {

// The number of fields in every record of a test file.
inline constexpr int RecordFieldCount = 4;

// The four texts that one ReadRecord returns: a question's number, stationary part, fluid part
// and answer, or a header's "BOT", test name, "Question" and "Answer".
struct TestRecord {
    std::array<QString, RecordFieldCount> fields;
    // Line of the file, from 1, on which each field starts.
    std::array<qsizetype, RecordFieldCount> lines{};
    // False when the file ended before all four fields were begun.
    bool complete = true;

    // How the record lies on the file's lines, for telling authors where reading strays.
    // Text after a field's closing quote, up to the next comma or line end, which the reader
    // drops (without blanks at its ends, cut after 64 characters); empty when there is none.
    std::array<QString, RecordFieldCount> dropped;
    // The first field holding a line break inside its quotes, or -1.
    int brokenField = -1;
    // The first of fields 1 to 3 that a line end closed, so that the record goes on on the next
    // line; or -1.
    int shortLineField = -1;
    // The record's line goes on after its fourth field with fields that are not all empty, so
    // the next record begins there.
    bool extraFields = false;
    // Empty fields after the fourth that the reader dropped with their line end.
    qsizetype droppedEmptyFields = 0;
};

// Accept rule: a file is a test when field 1 of its first record is exactly "BOT".
bool isTestHeader(const TestRecord& record);
// Index (0..3) of the first field that is exactly "EOT", or -1.
inline int endFieldIndex(const TestRecord& record) {
    for (int i = 0; i < RecordFieldCount; ++i) {
        const QString& f = record.fields[i];
        // The size first: asked of every record read.
        if (f.size() == 3 && f == QLatin1String("EOT")) return i;
    }
    return -1;
}
// End rule: a record any of whose fields is exactly "EOT" ends the questions.
inline bool isEndRecord(const TestRecord& record) {
    return endFieldIndex(record) >= 0;
}

}  // namespace velmora
