// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testfile/readertext.h"
#include "testfile/testrecord.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <functional>

namespace velmora {

class TextDecoder;

// Characters a reader keeps of one text at most, unless told otherwise: far more than any
// question an author writes, and little enough that a file of one huge field (gigabytes of
// one byte, say) costs a reader no more than a few tens of megabytes.
inline constexpr qsizetype MaximumTextLength = qsizetype(16) << 20;

// Reads test records four fields at a time, wherever the line ends fall, from a text held
// whole or decoded from a file as it is read. A quoted field runs to the next double quote that
// is not doubled: inside it, two double quotes stand for one, and commas and line ends are
// text. Whatever follows the closing quote up to the next comma or line end is dropped. An
// unquoted field is its text up to the next comma or line end, without surrounding spaces and
// tabs. CR LF, LF and CR each end a line. A line whose fourth field is followed by further
// fields that are all empty (as a spreadsheet writes its empty columns) ends the record there:
// those fields go with the line end. Past the end of the text every field is empty and the
// record incomplete. A text keeps at most its first MaximumTextLength characters.
class RecordReader {
public:
    explicit RecordReader(QString text);
    // Reads from `decoder`, which must outlive the reader; it stops where the decoder stops.
    explicit RecordReader(TextDecoder& decoder);

    TestRecord ReadRecord();
    // The same into `record`, reusing the storage of its texts.
    void ReadRecord(TestRecord& record);
    // The same for a record whose texts are not kept, for looking for the end: of a line that
    // holds no field that is exactly "EOT", only the first `keptFields` texts are read and the
    // others are left empty. Any other record is read whole.
    void skimRecord(TestRecord& record, int keptFields);
    // Passes over the records that follow while each is a plain line (one line of four fields,
    // none holding a line break, a doubled quote or text after its closing quote) with no text
    // that is exactly "EOT" and a first text that cannot be "EOT" in other letters or between
    // spaces; returns how many. Each was one line, so they lie on the lines before line().
    qsizetype skipPlainRecords();

    // Reads the first field only as far as it takes to tell whether it is exactly `text`.
    bool nextFieldIs(QLatin1StringView text);

    // From now on, texts longer than `limit` characters (at least 4) keep only their first
    // `limit` instead of MaximumTextLength: 4 is enough to tell "BOT" and "EOT" apart from any
    // other text, for records whose texts are never shown.
    void setTextLimit(qsizetype limit);

    // `observe` gets every piece of bytes the reader takes from its decoder from now on, in
    // order (see ByteForm), before the reader reads its fields.
    void observePieces(std::function<void(const char*, qsizetype)> observe);

    bool atEnd();
    // Line, from 1, that the next field starts on.
    qsizetype line() const { return line_; }

private:
    enum class FieldEnd { Comma, LineEnd, EndOfText, Stopped };
    // Where a field read goes: its text, the text dropped after its closing quote, and
    // whether it holds a line break inside its quotes.
    struct Field {
        QString& value;
        QString& dropped;
        bool broken = false;
    };
    struct Pending {
        QString value;
        QString dropped;
        bool broken = false;
        FieldEnd end = FieldEnd::EndOfText;
    };

    bool more() { return pos_ < size_ || refill(); }
    bool refill();
    // No field read ahead past a line's fourth waits to be handed out.
    bool nothingPending() const { return pendingEmpty_ == 0 && !hasPending_; }
    // Reads the next record a field at a time, whatever its fields hold.
    void readFieldByField(TestRecord& record);
    // Reads a record that is one line of four fields, each closed in the piece at hand and
    // holding no line break, doubled quote or text after its closing quote; false, having read
    // nothing, for any other. Of a record without an "EOT" field, only the first `keptFields`
    // texts are decoded.
    bool readPlainRecord(TestRecord& record, int keptFields);
    // Where the plain record at the reading position ends, with where its texts lie in the
    // piece; -1 where the record there is not plain.
    qsizetype findPlainRecord(qsizetype (&from)[RecordFieldCount],
                              qsizetype (&to)[RecordFieldCount]) const;
    // The first of those texts that is exactly "EOT", or -1.
    int endField(const qsizetype (&from)[RecordFieldCount],
                 const qsizetype (&to)[RecordFieldCount]) const;
    FieldEnd readField(Field& field, qsizetype limit, bool stopWhenCut);
    FieldEnd readQuoted(Field& field, qsizetype limit, bool stopWhenCut);
    // At a quote or a line end inside a quoted field: moves past it and gives the character
    // it stands for in the field, or nothing where the quote closes the field.
    const char* quotedStop(Field& field);
    FieldEnd readUnquoted(Field& field, qsizetype limit, bool stopWhenCut);
    FieldEnd readSeparator();
    void readDropped(Field& field);
    // Keeps the text of `count` bytes from `from` on in `value` (replacing what it held first
    // when `first`), within `limit`; false when some of it did not fit.
    bool keep(QString& value, const char* from, qsizetype count, bool first, qsizetype limit) {
        return (first && count <= limit && replaceWithPlainText(value, from, count)) ||
               appendReaderText(value, from, count, limit, form_, first);
    }
    // The next field of the record, from the fields looked ahead at first.
    FieldEnd nextField(Field& field, qsizetype& line);
    void dropEmptyFieldsAfterFourth(TestRecord& record);

    QByteArray own_;  // the bytes of a text held whole
    const char* d_ = nullptr;
    qsizetype size_ = 0;
    qsizetype pos_ = 0;
    ByteForm form_ = ByteForm::Utf16;
    TextDecoder* decoder_ = nullptr;
    std::function<void(const char*, qsizetype)> observe_;
    QByteArray blanks_;  // blanks that end an unquoted field read so far, up to its limit
    qsizetype line_ = 1;
    qsizetype limit_ = MaximumTextLength;

    // Fields read while looking past a fourth field, handed out before any further reading:
    // `pendingEmpty_` empty fields, each closed by a comma, then `pending_` when it is set.
    qsizetype pendingEmpty_ = 0;
    bool hasPending_ = false;
    Pending pending_;
    qsizetype pendingLine_ = 0;
};

}  // namespace velmora
