#include "storage/recordreader.h"

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
bool isLineBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

}  // namespace

RecordReader::RecordReader(QString text) : text_(std::move(text)) {}

TestRecord RecordReader::ReadRecord() {
    TestRecord record;
    bool begun = !atEnd();
    for (int i = 0; i < 4; ++i) {
        record.lines[i] = line_;
        if (!begun) {
            record.complete = false;
            continue;
        }
        begun = readField(record.fields[i]) == FieldEnd::Separator;
    }
    return record;
}

void RecordReader::skipLineEnd() {
    if (text_[pos_] == QLatin1Char('\r') && pos_ + 1 < text_.size() &&
        text_[pos_ + 1] == QLatin1Char('\n')) {
        ++pos_;
    }
    ++pos_;
    ++line_;
}

RecordReader::FieldEnd RecordReader::readField(QString& value) {
    const qsizetype size = text_.size();
    const QChar* d = text_.constData();
    while (pos_ < size && isBlank(d[pos_])) ++pos_;

    if (pos_ < size && d[pos_] == QLatin1Char('"')) {
        // One pass finds the closing quote and counts the line ends inside the field.
        const qsizetype start = ++pos_;
        while (pos_ < size && d[pos_] != QLatin1Char('"')) {
            if (d[pos_] == QLatin1Char('\n')) {
                ++line_;
            } else if (d[pos_] == QLatin1Char('\r')) {
                if (pos_ + 1 >= size || d[pos_ + 1] != QLatin1Char('\n')) ++line_;
            }
            ++pos_;
        }
        value = QString(d + start, pos_ - start);
        // A quote that never closes runs to the end of the file.
        if (pos_ >= size) return FieldEnd::EndOfText;
        ++pos_;
        while (pos_ < size && d[pos_] != QLatin1Char(',') && !isLineBreak(d[pos_])) ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < size && d[pos_] != QLatin1Char(',') && !isLineBreak(d[pos_])) ++pos_;
        qsizetype end = pos_;
        while (end > start && isBlank(d[end - 1])) --end;
        value = QString(d + start, end - start);
    }

    if (pos_ >= size) return FieldEnd::EndOfText;
    if (d[pos_] == QLatin1Char(',')) {
        ++pos_;
    } else {
        skipLineEnd();
    }
    return FieldEnd::Separator;
}
