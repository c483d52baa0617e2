// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testfilebuilder.h"

namespace velmora {

namespace {

// Gathers records as pieces and joins them into a file only in bytes(). The name, first field and
// line end are therefore applied last, and lineEnd() also affects records added before it. The
// adding and setting methods return the builder itself, so calls can be chained, and bytes()
// changes nothing, so it can be called again after more records.
QByteArray quoted(const QByteArray& text) {
    return '"' + text + '"';
}

}  // namespace

TestFileBuilder::TestFileBuilder(const QByteArray& name) : name_(name) {}

TestFileBuilder& TestFileBuilder::firstField(const QByteArray& text) {
    first_ = text;
    return *this;
}

TestFileBuilder& TestFileBuilder::lineEnd(const QByteArray& end) {
    lineEnd_ = end;
    return *this;
}

TestFileBuilder& TestFileBuilder::question(const QByteArray& stationary, const QByteArray& fluid,
                                           const QByteArray& answer) {
    // The number is used and then raised: a first question("a", "b", "c") gives "1","a","b","c"
    // and leaves next_ at 2.
    pieces_.push_back({quoted(QByteArray::number(next_++)) + ',' + quoted(stationary) + ',' +
                           quoted(fluid) + ',' + quoted(answer),
                       true});
    return *this;
}

TestFileBuilder& TestFileBuilder::questions(const std::vector<Question>& questions) {
    for (const Question& q : questions) {
        pieces_.push_back({quoted(q.number.toUtf8()) + ',' + quoted(q.stationary.toUtf8()) + ',' +
                               quoted(q.fluid.toUtf8()) + ',' + quoted(q.answer.toUtf8()),
                           true});
    }
    return *this;
}

TestFileBuilder& TestFileBuilder::nextNumber(int n) {
    next_ = n;
    return *this;
}

TestFileBuilder& TestFileBuilder::numbered(int to, int from) {
    if (from > 0) nextNumber(from);
    // question() raises next_, which ends the loop. With next_ at 3, numbered(5) adds 3, 4 and 5;
    // with next_ already past `to` it adds nothing.
    while (next_ <= to) {
        const QByteArray k = QByteArray::number(next_);
        question("s" + k, "f" + k, "a" + k);
    }
    return *this;
}

TestFileBuilder& TestFileBuilder::raw(const QByteArray& bytes) {
    // The false keeps bytes() from adding a line end, so raw bytes can stop in the middle of a
    // line.
    pieces_.push_back({bytes, false});
    return *this;
}

TestFileBuilder& TestFileBuilder::end(const QByteArray& text) {
    pieces_.push_back({quoted(text) + ",,,", true});
    // Keeps bytes() from adding a second end record, even when more pieces follow this one.
    ended_ = true;
    return *this;
}

TestFileBuilder& TestFileBuilder::noEnd() {
    // Only the automatic record is held back; one already added by end() stays.
    ended_ = true;
    return *this;
}

QByteArray TestFileBuilder::bytes() const {
    QByteArray out = quoted(first_) + ',' + quoted(name_) + ",\"Question\",\"Answer\"" + lineEnd_;
    for (const Piece& p : pieces_) out += p.line ? p.bytes + lineEnd_ : p.bytes;
    if (!ended_) out += "\"EOT\",,," + lineEnd_;
    return out;
}

QByteArray testFile(const QString& name, const std::vector<std::array<QString, 3>>& questions) {
    TestFileBuilder file(name.toUtf8());
    for (const auto& q : questions) file.question(q[0].toUtf8(), q[1].toUtf8(), q[2].toUtf8());
    return file.bytes();
}

QByteArray numberedTestFile(int count, const QString& name) {
    return TestFileBuilder(name.toUtf8()).numbered(count).bytes();
}

}  // namespace velmora
