// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/lineshapes.h"
#include "testfile/readertext.h"

#include <QByteArray>
#include <QString>

#include <ostream>

namespace velmora {

// The shapes read the plain way: the whole text decoded, then one character at a time.
inline LineShapes plainShapes(const QByteArray& bytes, ByteForm form) {
    QString chars;
    appendReaderText(chars, bytes.constData(), bytes.size(), bytes.size(), form, true);
    LineShapes s;
    qsizetype number = 1, physical = 0, commas = 0, semicolons = 0, tabs = 0;
    bool text = false, firstDone = false, inQuotes = false, afterCr = false, ended = false;
    QString first;
    const auto endLine = [&] {
        const QString trimmed = first.trimmed();
        const bool blank = !text && commas + semicolons + tabs == 0;
        if (number == 1) {
            s.firstCommas = commas;
            s.firstSemicolons = semicolons;
            s.firstTabs = tabs;
            s.firstField = trimmed;
        }
        if (trimmed == QLatin1String("EOT")) ended = true;
        if (!ended && blank) {
            ++s.emptyLineCount;
            if (s.emptyLines.size() < 100) s.emptyLines.push_back(number);
        }
        if (!ended && !blank && number > 1) {
            ++s.questionLines;
            if (commas == 2) ++s.questionLinesOfThree;
        }
        if (!blank) {
            ++s.linesWithText;
            qsizetype separators = commas;
            if (s.firstSemicolons > s.firstCommas) separators = semicolons;
            if (s.firstTabs > s.firstCommas && s.firstTabs > s.firstSemicolons) separators = tabs;
            if (separators == 1 || separators == 2) ++s.linesOfSheetColumns;
        }
        number = physical + 1;
        commas = semicolons = tabs = 0;
        text = firstDone = false;
        first.clear();
    };
    for (const QChar c : chars) {
        if (afterCr && c == QLatin1Char('\n')) {
            afterCr = false;
            continue;
        }
        afterCr = c == QLatin1Char('\r');
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++physical;
            if (!inQuotes) endLine();
        } else if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            text = true;
        } else if (!inQuotes && c == QLatin1Char(',')) {
            ++commas;
            firstDone = true;
        } else if (!inQuotes && c == QLatin1Char(';')) {
            ++semicolons;
            firstDone = true;
        } else if (!inQuotes && c == QLatin1Char('\t')) {
            ++tabs;
            firstDone = true;
        } else {
            if (!c.isSpace()) text = true;
            if (!firstDone && first.size() < 16) first += c;
        }
    }
    if (text || commas + semicolons + tabs > 0) endLine();
    return s;
}

// Lets test failures show the shapes field by field.
inline void PrintTo(const LineShapes& s, std::ostream* os) {
    *os << "{first line " << s.firstCommas << " commas, " << s.firstSemicolons << " semicolons, "
        << s.firstTabs << " tabs, first field \"" << s.firstField.toStdString() << "\"; "
        << s.questionLines << " question lines, " << s.questionLinesOfThree << " of three; "
        << s.emptyLineCount << " empty lines:";
    for (const qsizetype line : s.emptyLines) *os << ' ' << line;
    *os << "; " << s.linesWithText << " with text, " << s.linesOfSheetColumns << " of columns}";
}

}  // namespace velmora
