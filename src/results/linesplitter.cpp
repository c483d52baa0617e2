// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/linesplitter.h"

namespace velmora {

// Each pass takes the text up to the next comma, and the loop ends one field short of `most`. With
// `most` 3, "a,b,c,d" gives "a", "b" and "c,d".
void splitFields(QStringView line, std::vector<QStringView>& fields, qsizetype most) {
    fields.clear();
    qsizetype from = 0;
    while (qsizetype(fields.size()) + 1 < most) {
        const qsizetype comma = line.indexOf(QLatin1Char(','), from);
        if (comma < 0) break;
        fields.push_back(line.mid(from, comma - from));
        from = comma + 1;
    }
    // The rest is a field even when empty, so an empty line gives one empty field and "a," gives
    // two.
    fields.push_back(line.mid(from));
}

bool LineSplitter::handOn(QStringView line) {
    const bool tooLong = tooLong_;
    tooLong_ = false;
    carrying_ = false;
    if (tooLong) line = QStringView();
    // A line that was too long arrives here as an empty view, so the handler gets one empty field.
    splitFields(line, fields_);
    if (!handler_(line, fields_, tooLong)) stopped_ = true;
    // Cleared only after the handler returns, since `line` and the fields may be views of carry_;
    // they must not be kept beyond the call.
    carry_.clear();
    return !stopped_;
}

bool LineSplitter::feed(QStringView piece) {
    if (stopped_) return false;
    // Returning before skipLineFeed_ is reset keeps a CR and LF together across an empty piece.
    if (piece.isEmpty()) return true;
    const QChar* at = piece.data();
    const QChar* const end = at + piece.size();
    // A CR that ended the last piece, and the LF that goes with it beginning this one.
    if (skipLineFeed_ && at < end && *at == QLatin1Char('\n')) ++at;
    skipLineFeed_ = false;
    const QChar* lineStart = at;
    for (; at < end; ++at) {
        const char16_t c = at->unicode();
        if (c != u'\n' && c != u'\r') continue;
        const QStringView rest(lineStart, at);
        bool ok;
        if (carrying_) {
            if (!tooLong_) carry_ += rest;
            ok = handOn(carry_);
        } else {
            ok = handOn(rest);
        }
        if (!ok) return false;
        if (c == u'\r') {
            if (at + 1 < end) {
                if (at[1] == QLatin1Char('\n')) ++at;
            } else {
                skipLineFeed_ = true;
            }
        }
        lineStart = at + 1;
    }
    if (lineStart < end) {
        carrying_ = true;
        if (!tooLong_) {
            if (carry_.size() + (end - lineStart) > MostLineSize) {
                tooLong_ = true;
                carry_ = QString();
            } else {
                carry_ += QStringView(lineStart, end);
            }
        }
    }
    return true;
}

void LineSplitter::finish() {
    // A line end clears carrying_, so text that ends with one gives no extra empty line.
    if (!stopped_ && carrying_) handOn(carry_);
}

}  // namespace velmora
