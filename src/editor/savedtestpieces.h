// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/testrow.h"
#include "testfile/utf8lines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace velmora {

// The bytes the program's writer writes for a table of questions (numbered from 1, their own
// wrong answers in the block after the end record), made a piece at a time as the safe write
// takes them: neither the file's bytes nor a copy of the rows is ever held whole, and the disk
// starts on the first pieces while the rest are made. The rows must stay as they are until
// the last piece.
class SavedTestPieces {
public:
    SavedTestPieces(const QString& title, const std::vector<TestRow>& rows);
    // The next piece, valid until the next call; empty after the last.
    QByteArrayView next();

private:
    enum class Part { Header, Questions, Trailer, WrongHeader, Wrong, WrongEnd, Done };
    void putLine(qsizetype number, QStringView a, QStringView b, QStringView c);
    // Rows from `row_` on into the piece, while it has room; true once they are all in.
    bool putQuestions();
    bool putWrongAnswers();

    const std::vector<TestRow>& rows_;
    QByteArray line_;  // a line given as it is: the header, the block's first line
    Part part_ = Part::Header;
    size_t row_ = 0;
    Utf8Lines out_;
};

}  // namespace velmora
