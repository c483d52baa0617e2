// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/testrow.h"
#include "files/atomicwrite.h"
#include "testfile/textencoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <vector>

namespace velmora {

// A test as read for editing, or why none could be read.
struct OpenedTest {
    QString error;  // not empty: nothing was read, and this says why
    QString title;
    std::vector<TestRow> rows;
    TextEncoding encoding = TextEncoding::Utf8;
    // Read from another format: a save asks for a new name instead of writing over the file.
    bool imported = false;
    QString importedFormat;        // that format's name, "gift" or "moodle-xml" ...
    std::vector<QString> leftOut;  // the questions of that file not taken, "line N: why"
    // Of the questions taken, what the test does not show as that file meant (a picture,
    // TeX) and notes on how one was read, "line N: what", in line order.
    std::vector<QString> toLookAt;
    // The first line with text after the end of the questions, which is no part of the test
    // and which a save leaves out; 0 when there is none.
    qsizetype unreadFromLine = 0;
};

// Reads a test file at a real path as the program's loader does: the title from the header
// and every question up to the end record, however many. A file whose first field is not
// "BOT" goes to importOtherFormat.
OpenedTest openTestForEditing(const QString& nativePath);

// Reads a file that is no test of this program, given its first bytes, as velmora-convert
// reads a question bank (Aiken, GIFT, Moodle XML, a sheet of questions and answers): each
// question with one right answer becomes a row, the others are listed in `leftOut`. A file of
// no such format is refused with the reason.
OpenedTest importOtherFormat(const QString& nativePath, QByteArrayView head);

// What a file on disk looked like when it was read or written, to notice a change by
// another program before writing over it.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime changed;  // of the file's entry too: a file put in its place by a rename
    bool operator==(const FileStamp&) const = default;
};
FileStamp stampOf(const QString& nativePath);

// Exactly the bytes the program's writer writes for the test: the questions numbered from 1.
QByteArray savedTestBytes(const QString& title, const std::vector<TestRow>& rows);
// Those bytes written over the file at a real path through the safe write, a piece at a time
// as they are made.
WriteOutcome saveTestAs(const QString& nativePath, const QString& title,
                        const std::vector<TestRow>& rows);

}  // namespace velmora
