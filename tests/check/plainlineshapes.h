// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/lineshapes.h"
#include "testfile/readertext.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <ostream>

namespace velmora {

// The shapes read the plain way: the whole text decoded, then one character at a time, blanks
// and the end as the reader takes them: space and tab are blanks, and the first field is
// "EOT" between its quotes as it stands or, without quotes, with the blanks around it left out.
inline LineShapes plainShapes(const QByteArray& bytes, ByteForm form) {
    QString chars;
    appendReaderText(chars, bytes.constData(), bytes.size(), bytes.size(), form, true);
    LineShapes s;
    // The number of the line where the current record starts, and the line ends seen so far. The
    // two drift apart when a quoted field holds line breaks.
    qsizetype number = 1, physical = 0, commas = 0, semicolons = 0, tabs = 0;
    bool text = false, firstDone = false, inQuotes = false, afterCr = false, ended = false;
    QString first;
    // Offsets into first, which holds no quote characters; -1 means that the quote has not been
    // met.
    qsizetype openedAt = -1, closedAt = -1;
    bool stray = false;  // a quote inside the text or doubled: no "EOT"
    const auto blankChar = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    // Judges the line collected so far, adds it to the counts and clears the per-line state. The
    // first line's counts and the end mark stay, since later lines are judged by them.
    const auto endLine = [&] {
        const QString trimmed = first.trimmed();
        QStringView value(first);
        if (stray) {
            value = QStringView();
        } else if (openedAt >= 0) {
            // For ' "EOT" ' first holds ' EOT ', openedAt is 1 and closedAt 4, so mid(1, 3) gives
            // EOT. Without a closing quote the length -1 takes the rest.
            value = value.mid(openedAt, closedAt >= 0 ? closedAt - openedAt : -1);
        } else {
            while (!value.isEmpty() && blankChar(value.front())) value = value.mid(1);
            while (!value.isEmpty() && blankChar(value.back())) value.chop(1);
        }
        // A line of spaces is blank; one of ',,' or of an empty pair of quotes is not.
        const bool blank = !text && commas + semicolons + tabs == 0;
        if (number == 1) {
            s.firstCommas = commas;
            s.firstSemicolons = semicolons;
            s.firstTabs = tabs;
            s.firstField = trimmed;
        }
        // Set before the counting below, so that the EOT line itself is no question line.
        if (value == QLatin1String("EOT")) ended = true;
        if (!ended && blank) {
            ++s.emptyLineCount;
            // The list stops at 100 entries while the count goes on.
            if (s.emptyLines.size() < 100) s.emptyLines.push_back(number);
        }
        if (!ended && !blank && number > 1) {
            ++s.questionLines;
            if (commas == 2) ++s.questionLinesOfThree;
        }
        // Lines after EOT count here too, unlike the questions and empty lines above.
        if (!blank) {
            ++s.linesWithText;
            qsizetype separators = commas;
            // The first line settles the separator: with three semicolons and no comma there,
            // '1;s;q' counts two separators. Tabs must outnumber both others, and a tie stays with
            // the earlier choice.
            if (s.firstSemicolons > s.firstCommas) separators = semicolons;
            if (s.firstTabs > s.firstCommas && s.firstTabs > s.firstSemicolons) separators = tabs;
            if (separators == 1 || separators == 2) ++s.linesOfSheetColumns;
        }
        number = physical + 1;
        commas = semicolons = tabs = 0;
        text = firstDone = false;
        first.clear();
        openedAt = closedAt = -1;
        stray = false;
    };
    for (const QChar c : chars) {
        // The line feed of a CR LF pair was already counted with its CR.
        if (afterCr && c == QLatin1Char('\n')) {
            afterCr = false;
            continue;
        }
        afterCr = c == QLatin1Char('\r');
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++physical;
            if (!inQuotes) endLine();
        } else if (c == QLatin1Char('"')) {
            // A doubled quote flips this twice and leaves the state as it was.
            inQuotes = !inQuotes;
            text = true;
            if (firstDone || first.size() >= 16) {
            } else if (openedAt < 0 && !stray) {
                const bool blanksBefore = std::all_of(first.begin(), first.end(), blankChar);
                if (blanksBefore) openedAt = first.size();
                stray = !blanksBefore;
            } else if (closedAt < 0 && !stray) {
                closedAt = first.size();
            } else if (first.size() == closedAt) {
                // A quote straight after the closing one, with nothing collected between, is a
                // doubled quote.
                stray = true;
            }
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
            if (!blankChar(c)) text = true;
            // Sixteen characters are enough to tell EOT from a longer field.
            if (!firstDone && first.size() < 16) first += c;
        }
    }
    // A last line without a line end still counts, but nothing or only blanks after the last line
    // end is no empty line.
    if (text || commas + semicolons + tabs > 0) endLine();
    return s;
}

// Lets test failures show the shapes field by field.
inline void PrintTo(const LineShapes& s, std::ostream* os) {
    *os << "{first line " << s.firstCommas << " commas, " << s.firstSemicolons << " semicolons, "
        << s.firstTabs << " tabs, first field \"" << s.firstField.toStdString() << "\"; "
        << s.questionLines << " question lines, " << s.questionLinesOfThree << " of three; "
        << s.emptyLineCount << " empty lines:";
    // At most 100 numbers follow, even where the count printed before them is higher.
    for (const qsizetype line : s.emptyLines) *os << ' ' << line;
    *os << "; " << s.linesWithText << " with text, " << s.linesOfSheetColumns << " of columns}";
}

}  // namespace velmora
