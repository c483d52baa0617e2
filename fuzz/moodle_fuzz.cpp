// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a Moodle XML question bank and as the HTML of a question's text: the bank
// read (a refused file gives no questions; every question has its line), the HTML made plain
// (never longer than it was; text without tags or references as it stands, its white space
// run together as a browser shows it), and the text written as HTML and made plain again (the
// same text back). Aborts on any broken property;
// the sanitizers catch the rest, the fuzzer's time limit any reading that grows faster than
// the input, the stack's end any reading that goes as deep as the input does.
#include "convert/htmltext.h"
#include "convert/moodlexmlformat.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace velmora;

namespace {

// The text as a browser shows text without tags: control characters show nothing, and every
// run of white space is one space.
QString shown(QString text) {
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f') ||
               (u >= 0x7F && u <= 0x9F);
    });
    return text.simplified();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ImportResult bank = readMoodleXml(bytes);
    if (!bank.error.isEmpty()) require(bank.questions.empty(), "a refused bank gives no questions");
    for (const ImportedQuestion& q : bank.questions) require(q.line >= 1, "a question has a line");

    const QString html = QString::fromUtf8(bytes);
    const QString plain = htmlToPlain(html);
    require(plain.size() <= html.size(), "plain text is never longer than its HTML");
    if (!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('&'))) {
        require(plain.simplified() == shown(html), "text without tags or references stays");
    }
    require(htmlToPlain(escapeHtml(html)).simplified() == shown(html),
            "text written as HTML reads back");
    return 0;
}
