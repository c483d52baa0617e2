// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/terminaltext.h"

#include <QChar>

namespace velmora {

namespace {

// Makes text visible on a terminal by replacing control, format and separator characters with
// escapes. terminalText walks the UTF-16 units, joins surrogate pairs into one code point, asks
// shownAsEscape about it, and either copies the units or writes a short name or padded hex.
void appendHex(QString& out, char32_t c, int digits) {
    out += QString::number(uint(c), 16).rightJustified(digits, QLatin1Char('0'));
}

}  // namespace

bool shownAsEscape(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:        // C0, DEL and C1: escape sequences start here
        case QChar::Other_Format:         // bidirectional marks, overrides and isolates, ...
        case QChar::Other_Surrogate:      // a half of a pair standing alone
        case QChar::Separator_Line:       // U+2028
        case QChar::Separator_Paragraph:  // U+2029
            return true;
        default:
            return false;
    }
}

QString terminalText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype width = 1;
        // The bounds test keeps a high half at the very end from reading past the text; left
        // alone, it is escaped as a surrogate.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            width = 2;
        }
        if (!shownAsEscape(c)) {
            out += text.mid(i, width);
        } else if (c == U'\t') {
            out += QLatin1String("\\t");
        } else if (c == U'\n') {
            out += QLatin1String("\\n");
        } else if (c == U'\r') {
            out += QLatin1String("\\r");
        } else if (c == U'\x1b') {
            out += QLatin1String("\\e");
        } else if (c <= 0xFF) {
            out += QLatin1String("\\x");
            appendHex(out, c, 2);
        } else if (c <= 0xFFFF) {
            out += QLatin1String("\\u");
            appendHex(out, c, 4);
        } else {
            out += QLatin1String("\\U");
            appendHex(out, c, 8);
        }
        // The loop itself adds one, so this skips the low half of a pair.
        i += width - 1;
    }
    return out;
}

}  // namespace velmora
