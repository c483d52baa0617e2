// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/showntext.h"

namespace velmora {

namespace {

constexpr qsizetype kLongest = 60;

}  // namespace

QString shownText(const QString& text) {
    QString shown = QStringLiteral("\"");
    qsizetype count = 0;
    for (const QChar c : text) {
        if (count++ == kLongest) {
            shown += QStringLiteral("...");
            break;
        }
        if (c == QLatin1Char('\r')) {
            shown += QStringLiteral("\\r");
        } else if (c == QLatin1Char('\n')) {
            shown += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\t')) {
            shown += QStringLiteral("\\t");
        } else if (c.category() == QChar::Other_Control) {
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown + QLatin1Char('"');
}

}  // namespace velmora
