// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// A text of a question bank as its readers see it, with what the program cannot show.
struct ShownText {
    QString text;
    // The file names of the pictures the text shows (or how the file holds them), in order.
    std::vector<QString> pictures;
    // Why the text was not read (its elements nested deeper than any question needs); empty
    // when it was.
    QString unread;
};

// HTML as the plain text a browser shows, parsed as browsers parse it (every named and
// numeric character reference; a "<" that opens no tag is text): scripts, styles and comments
// dropped, line breaks, paragraphs, list items and cells as line breaks, superscripts and
// subscripts as their Unicode characters where every character has one, otherwise as
// "^(...)" and "_(...)"; pictures left out of the text and named. HTML whose elements may nest
// more than MostHtmlDepth deep is not parsed at all, and says so.
inline constexpr int MostHtmlDepth = 1000;
ShownText htmlToText(const QString& html);
QString htmlToPlain(const QString& html);
// CommonMark as the plain text its HTML shows.
ShownText markdownToText(const QString& markdown);
// The first piece of TeX in the text ("$$...$$", "\(...\)", "\[...\]" or "[tex]...[/tex]",
// as learning platforms' filters read it), or nothing.
std::optional<QString> texIn(const QString& text);
// The text with "&", "<" and ">" written as entities, for HTML.
QString escapeHtml(const QString& text);

}  // namespace velmora
