// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/htmltext.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

// What a reader of the page sees: scripts, styles and comments gone with what they hold (an
// unclosed comment runs to the end, as in a browser), breaking tags as line breaks, other tags
// dropped, in any letter case.
TEST(HtmlText, TagsScriptsAndCommentsAreTakenOut) {
    const struct {
        const char* html;
        const char* plain;
    } cases[] = {
        {"<p>One</p><p>two</p>", "One\ntwo"},
        {"a<br/>b<BR>c", "a\nb\nc"},
        {"<b>bold</b> and <i>it</i>", "bold and it"},
        {"x<script type=\"t\">alert(1)</script>y", "xy"},
        {"x<SCRIPT>a</script >y<style>p{}</STYLE>z", "xyz"},
        {"x<scripts>a</scripts>y", "xay"},
        {"x<script>a</style>b</script>y", "xy"},
        {"x<!-- <p>hidden</p> -->y<!--z-->", "xy"},
        {"x<!-- never closed <b>y</b>", "x"},
        {"<pre>a</pre><table><tr><td>b</td></tr></table>", "a\nb"},
        {"< p >a</ p>", "< p >a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(htmlToPlain(QString::fromUtf8(c.html)), QString::fromUtf8(c.plain)) << c.html;
    }
}

// HTML whose elements may nest deeper than any question needs is not parsed, whatever way it
// nests them; HTML that only looks deep (elements a start tag of their own closes, elements
// that hold nothing, end tags) is read.
TEST(HtmlText, OnlyHtmlOfBoundedDepthIsParsed) {
    const auto times = [](const char* piece, int n) {
        return QString::fromLatin1(piece).repeated(n);
    };
    const struct {
        const char* what;
        QString html;
        bool read;
    } cases[] = {
        {"100,000 nested b", times("<b>", 100000), false},
        {"100,000 unclosed div", times("<div>", 100000), false},
        {"div after div, each with an end tag of nothing open", times("<div></span>", 100000),
         false},
        {"a thousand nested, closed", times("<i>", 1000) + times("</i>", 1000), true},
        {"100,000 unclosed paragraphs", times("<p>x", 100000), true},
        {"100,000 list items", times("<li>x", 100000), true},
        {"100,000 line breaks", times("x<br>", 100000), true},
        {"100,000 b in a script", "<script>" + times("<b>", 100000), true},
        {"100,000 b in a comment", "<!--" + times("<b>", 100000) + "-->", true},
        {"100,000 b after a closed script", "<script>x</script>" + times("<b>", 100000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShownText shown = htmlToText(c.html);
        EXPECT_EQ(shown.unread.isEmpty(), c.read) << shown.unread.toStdString();
    }
}

}  // namespace

}  // namespace velmora
