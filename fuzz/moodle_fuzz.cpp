// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a Moodle XML question bank and as the HTML of a question's text: the bank
// read (a refused file gives no questions; every question has its line), the HTML made plain
// (never longer than it was; text without tags or references as it stands), and the text
// written as HTML and made plain again (the same text back). Aborts on any broken property;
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ImportResult bank = readMoodleXml(bytes);
    if (!bank.error.isEmpty()) require(bank.questions.empty(), "a refused bank gives no questions");
    for (const ImportedQuestion& q : bank.questions) require(q.line >= 1, "a question has a line");

    const QString html = QString::fromUtf8(bytes);
    const QString plain = htmlToPlain(html);
    require(plain.size() <= html.size(), "plain text is never longer than its HTML");
    if (!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('&'))) {
        require(plain == html, "text without tags or references stays as it is");
    }
    require(htmlToPlain(escapeHtml(html)) == html, "text written as HTML reads back");
    return 0;
}
