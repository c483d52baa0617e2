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

}  // namespace

}  // namespace velmora
