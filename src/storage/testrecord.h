#pragma once

#include <QString>

#include <array>

// The four texts that one ReadRecord returns: a question's number, stationary part, fluid part
// and answer, or a header's "BOT", test name, "Question" and "Answer".
struct TestRecord {
    std::array<QString, 4> fields;
    // Line of the file, from 1, on which each field starts.
    std::array<qsizetype, 4> lines{0, 0, 0, 0};
    // False when the file ended before all four fields were begun.
    bool complete = true;
};

// Accept rule: a file is a test when field 1 of its first record is exactly "BOT".
bool isTestHeader(const TestRecord& record);
// End rule: a record any of whose fields is exactly "EOT" ends the questions.
bool isEndRecord(const TestRecord& record);
// Index (0..3) of the first field that is exactly "EOT", or -1.
int endFieldIndex(const TestRecord& record);
