// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringEncoder>
#include <QStringView>

#include <initializer_list>

namespace velmora {

// The lines of a test file written straight into UTF-8, without a whole UTF-16 copy of the file
// first. The buffer grows when a line needs more room than it has. Every field is quoted; the
// format has no escape for a double quote inside a quoted field, so each one there is written
// as an apostrophe.
class Utf8Lines {
public:
    explicit Utf8Lines(qsizetype reserveBytes) { bytes_.resize(reserveBytes); }
    qsizetype size() const { return used_; }
    // Bytes written as they are: separators, line ends, the trailer.
    void raw(const char* text);
    // One quoted field, from a text or from UTF-8 bytes.
    void quoted(QStringView field);
    void quotedUtf8(const char* field, qsizetype bytes);
    // Quoted fields joined by commas, and the line end.
    void line(std::initializer_list<QStringView> fields);
    QByteArray take();
    // The bytes written since the last restart, valid until the next.
    QByteArrayView piece() const { return QByteArrayView(bytes_.constData(), used_); }
    void restart() { used_ = 0; }

private:
    char* room(qsizetype n);
    void put(const char* text, qsizetype n);
    void quotesEnd(char* open, char* to);
    static bool holdsQuote(const char* from, const char* to);

    QByteArray bytes_;
    qsizetype used_ = 0;
    QStringEncoder encoder_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

}  // namespace velmora
