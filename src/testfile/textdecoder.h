// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testfile/readertext.h"
#include "testfile/textencoding.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

namespace velmora {

// Decodes a file's text as it is read, a piece at a time, so that no copy of the whole file is
// ever held. The encoding comes from the byte-order mark: EF BB BF is UTF-8, FF FE UTF-16
// little endian, FE FF UTF-16 big endian (the mark itself is no text); without one the text is
// UTF-8. Bytes that are not UTF-8 end the text where they stand and set invalidUtf8(); the
// reader then starts again with restartAsWindows1252(), which reads the device from its start
// as Windows-1252 (after a UTF-8 mark, which still goes); readAsUtf8OrWindows1252 below is
// that reading and its second start. Every encoding decodes a byte below
// 80 hex (a code unit below 80 hex in UTF-16) to that same character and nothing else to one
// below 80 hex, so commas, quotes and line ends stand in the same places in every reading.
class TextDecoder {
public:
    // `device` is open for reading and positioned at its start; it must outlive the decoder.
    explicit TextDecoder(QIODevice& device, qsizetype pieceBytes = 64 * 1024);

    // Replaces `text` with the next piece of decoded text. False, with `text` empty, at the end
    // of the text, at bytes that are not UTF-8 or when the device fails.
    bool read(QString& text);
    // The same as the bytes the record reader scans (see ByteForm): `data` and `size` are set to
    // the next piece, which holds whole characters only and stays valid until the next call.
    bool readBytes(const char*& data, qsizetype& size);
    ByteForm byteForm() const;

    TextEncoding encoding() const { return encoding_; }
    // The text read so far was cut short by bytes that are not UTF-8.
    bool invalidUtf8() const { return invalidUtf8_; }
    // The device could not be read to its end.
    bool failed() const { return failed_; }
    void restartAsWindows1252();
    // Reads as Windows-1252 from the start (after a UTF-8 mark, which still goes), without a
    // reading as UTF-8 first: for a text read again whose encoding was settled before.
    void startAsWindows1252();
    // From now on bytes that are not UTF-8 read as U+FFFD, one for each byte, and the text goes
    // on: for text read past the part whose encoding was settled.
    void continuePastInvalid();

private:
    void start();
    // Goes on after bytes that are not UTF-8 where reading past them; false where not.
    bool resume();
    bool fillBytes();
    // Where the UTF-8 piece from used_ on ends: before a sequence the bytes cut short, or
    // before bytes that are not UTF-8 (then halted_), unless reading past those.
    qsizetype utf8PieceEnd();

    QIODevice& device_;
    qsizetype pieceBytes_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    QByteArray bytes_;      // bytes read and not yet decoded
    QByteArray converted_;  // the last piece of UTF-16 as reader bytes
    qsizetype used_ = 0;
    bool started_ = false;
    bool deviceEnded_ = false;
    bool invalidUtf8_ = false;
    bool pastInvalid_ = false;
    bool halted_ = false;  // decoding stopped before bytes that are not UTF-8
    bool failed_ = false;
};

// The one way a reading of a decoder's text goes: `read` takes the text; when it turned out not
// to be UTF-8, `restart` drops what that reading gave and `read` takes the whole text again,
// read from its start as Windows-1252.
void readAsUtf8OrWindows1252(TextDecoder& decoder, const std::function<void()>& read,
                             const std::function<void()>& restart);

}  // namespace velmora
