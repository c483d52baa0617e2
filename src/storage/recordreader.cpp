#include "storage/recordreader.h"

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Line ends inside a text: CR LF counts once, like a lone CR or a lone LF.
qsizetype lineEndsIn(QStringView text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            ++n;
        } else if (text[i] == QLatin1Char('\r')) {
            ++n;
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        }
    }
    return n;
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

bool RecordReader::atLineEnd() const { return pos_ < text_.size() && isLineBreak(text_[pos_]); }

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
    while (pos_ < size && isBlank(text_[pos_])) ++pos_;

    if (pos_ < size && text_[pos_] == QLatin1Char('"')) {
        ++pos_;
        const qsizetype close = text_.indexOf(QLatin1Char('"'), pos_);
        if (close < 0) {
            // A quote that never closes runs to the end of the file.
            value = text_.mid(pos_);
            line_ += lineEndsIn(value);
            pos_ = size;
            return FieldEnd::EndOfText;
        }
        value = text_.mid(pos_, close - pos_);
        line_ += lineEndsIn(value);
        pos_ = close + 1;
        while (pos_ < size && text_[pos_] != QLatin1Char(',') && !atLineEnd()) ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < size && text_[pos_] != QLatin1Char(',') && !atLineEnd()) ++pos_;
        qsizetype end = pos_;
        while (end > start && isBlank(text_[end - 1])) --end;
        value = text_.mid(start, end - start);
    }

    if (pos_ >= size) return FieldEnd::EndOfText;
    if (text_[pos_] == QLatin1Char(',')) {
        ++pos_;
    } else {
        skipLineEnd();
    }
    return FieldEnd::Separator;
}
