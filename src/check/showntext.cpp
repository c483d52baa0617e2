// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/showntext.h"

#include "terminal/terminaltext.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr qsizetype Longest = 60;

}  // namespace

QString shownText(const QString& text) {
    qsizetype cut = std::min(text.size(), Longest);
    // A character of two halves is shown whole or not at all.
    if (cut < text.size() && cut > 0 && text[cut - 1].isHighSurrogate()) --cut;
    QString shown = QLatin1Char('"') + terminalText(QStringView(text).left(cut));
    if (cut < text.size()) shown += QStringLiteral("...");
    return shown + QLatin1Char('"');
}

}  // namespace velmora
