// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/terminaltext.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

TEST(TerminalText, ControlAndFormatCharactersAreShownAsEscapes) {
    struct Case {
        const char16_t* text;
        const char* shown;
    };
    const Case cases[] = {
        {u"plain text, \u00e9t\u00e9 \u65e5\u672c", "plain text, \u00e9t\u00e9 \u65e5\u672c"},
        {u"\t\n\r", "\\t\\n\\r"},
        {u"\x1b[2J\x1b]0;title\x07", "\\e[2J\\e]0;title\\x07"},
        {u"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
        // C1 controls: U+009B is the one-character CSI of eight-bit terminals.
        {u"\x85\x9b", "\\x85\\x9b"},
        // Bidirectional embeddings, overrides, isolates and marks.
        {u"\u202a\u202b\u202c\u202d\u202e", "\\u202a\\u202b\\u202c\\u202d\\u202e"},
        {u"\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},
        {u"\u200e\u200f\u061c", "\\u200e\\u200f\\u061c"},
        // Invisible format characters and separators of lines and paragraphs.
        {u"\u200b\ufeff\u2028\u2029", "\\u200b\\ufeff\\u2028\\u2029"},
        // A character beyond the first plane: a tag character is escaped whole, an emoji kept.
        {u"\U000E0041\U0001F600", "\\U000e0041\U0001F600"},
        // Halves of a pair standing alone.
        {u"a\xd800"
         "b",
         "a\\ud800b"},
        // A backslash and placeholders stay as they are.
        {u"c:\\x %1", "c:\\x %1"},
    };
    for (const Case& c : cases) {
        const QString text = QStringView(c.text).toString();
        EXPECT_EQ(terminalText(text).toStdString(), c.shown);
    }
}

}  // namespace

}  // namespace velmora
