// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/textcleaning.h"

#include <cstring>
#include <string>

namespace velmora {

namespace {

// Cleans a text by a table row in one pass over its UTF-16 units, then trims the start of the
// result. Replacement is looked up first, then dropping, then control handling, so a character
// that fits several follows the first. The named functions pass their own rows to cleanText, and
// savedTestName chains two of them.
bool isControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
}

// The place of c in the Latin-1 text `set`, or -1.
qsizetype placeIn(const char* set, QChar c) {
    // strchr also finds the closing zero, so U+0000 would match at the length of any set; a unit
    // above 7F would be cut to another character by the cast.
    if (c.unicode() == 0 || c.unicode() > 0x7f) return -1;
    const char* at = std::strchr(set, static_cast<char>(c.unicode()));
    return at ? at - set : -1;
}

constexpr bool sameLength(const TextCleaning& how) {
    return std::char_traits<char>::length(how.replaced) == std::char_traits<char>::length(how.with);
}
// cleanText indexes `with` by a place in `replaced`, so a shorter `with` would be read past its
// end.
static_assert(sameLength(Cleaning::TestName) && sameLength(Cleaning::SavedTestName) &&
              sameLength(Cleaning::Quotes) && sameLength(Cleaning::StudentName) &&
              sameLength(Cleaning::TimeStamp) && sameLength(Cleaning::ResultsTitlePart) &&
              sameLength(Cleaning::ResultsStudentPart) && sameLength(Cleaning::ResultsLineField));

}  // namespace

QString cleanText(const QString& text, const TextCleaning& how) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (const qsizetype at = placeIn(how.replaced, c); at >= 0) {
            out += QLatin1Char(how.with[at]);
        } else if (placeIn(how.dropped, c) >= 0) {
            continue;
        } else if (how.controls != ControlCharacters::Kept && isControl(c)) {
            if (how.controls == ControlCharacters::AsSpace) out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    // Trimming looks at the output: under SavedTestName a control character followed by ".a" gives
    // "a".
    qsizetype start = 0;
    while (start < out.size() && placeIn(how.leading, out[start]) >= 0) ++start;
    return out.mid(start);
}

QString CleanTestName(const QString& name) {
    return cleanText(name, Cleaning::TestName);
}

QString savedTestName(const QString& typed) {
    return cleanText(CleanTestName(typed), Cleaning::SavedTestName);
}

QString QuotesToApostrophes(const QString& text) {
    return cleanText(text, Cleaning::Quotes);
}

}  // namespace velmora
