#pragma once

#include "storage/testrecord.h"

#include <QString>

// Reads test records from a file's text, four fields at a time, wherever the line ends fall.
// A quoted field runs to the next double quote (commas and line ends included) and whatever
// follows that quote up to the next comma or line end is dropped; an unquoted field is its
// text up to the next comma or line end, without surrounding spaces and tabs. CR LF, LF and
// CR each end a line. Past the end of the text every field is empty and the record incomplete.
class RecordReader {
public:
    explicit RecordReader(QString text);

    TestRecord ReadRecord();
    bool atEnd() const { return pos_ >= text_.size(); }
    // Line, from 1, that the next field starts on.
    qsizetype line() const { return line_; }

private:
    enum class FieldEnd { Separator, EndOfText };
    FieldEnd readField(QString& value);
    void skipLineEnd();

    QString text_;
    qsizetype pos_ = 0;
    qsizetype line_ = 1;
};
