// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testfile/testwriter.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace velmora {

// The bytes of a test file in the program's own layout: the header record
// "BOT","<name>","Question","Answer", one record "<n>","<stationary>","<fluid>","<answer>" per
// question numbered 1, 2, ... and the end record "EOT",,, with CR LF after every line. The
// options make the hand-made odd files: another first field or line end, lines of raw bytes,
// records after the end record, or no end record at all. Texts go into the file as the bytes
// given, so a case can hold another encoding; nothing is quoted or replaced.
class TestFileBuilder {
public:
    explicit TestFileBuilder(const QByteArray& name);

    // The header's first field instead of "BOT".
    TestFileBuilder& firstField(const QByteArray& text);
    // What ends every line instead of CR LF.
    TestFileBuilder& lineEnd(const QByteArray& end);
    // One question with the next number.
    TestFileBuilder& question(const QByteArray& stationary, const QByteArray& fluid,
                              const QByteArray& answer);
    // Questions that carry their own numbers, written as UTF-8; the next number stays as it is.
    TestFileBuilder& questions(const std::vector<Question>& questions);
    // The number the next question gets.
    TestFileBuilder& nextNumber(int n);
    // Questions "s<k>", "f<k>", "a<k>" for k from `from` (the next number when 0) to `to`.
    TestFileBuilder& numbered(int to, int from = 0);
    // Bytes put in as they are, with no line end added; numbers go on as if they were not there.
    TestFileBuilder& raw(const QByteArray& bytes);
    // The end record here, with `text` as its first field; records may follow it.
    TestFileBuilder& end(const QByteArray& text = "EOT");
    // No end record.
    TestFileBuilder& noEnd();

    // The file; the end record is added at its end unless given already or left out.
    QByteArray bytes() const;
    operator QByteArray() const { return bytes(); }

private:
    QByteArray name_;
    QByteArray first_ = "BOT";
    QByteArray lineEnd_ = "\r\n";
    // Lines still without their line end, or raw bytes.
    struct Piece {
        QByteArray bytes;
        bool line;
    };
    std::vector<Piece> pieces_;
    int next_ = 1;
    bool ended_ = false;
};

// A test file with these questions (stationary, fluid, answer), numbered 1, 2, ..., the texts
// written as UTF-8.
QByteArray testFile(const QString& name, const std::vector<std::array<QString, 3>>& questions);
// A test file of `count` questions "s<k>", "f<k>", "a<k>".
QByteArray numberedTestFile(int count, const QString& name = QStringLiteral("T"));

}  // namespace velmora
