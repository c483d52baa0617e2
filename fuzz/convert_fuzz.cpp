// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a question bank in each format: read, settled and checked (every text one
// line, never "EOT", an answer always; lines in order); read again as velmora-convert reads a
// file, streamed into packed records, which must give the same questions and findings; when
// the questions give choices, they are drawn, written as GIFT and Moodle XML and read back,
// which must give the same questions and answers. Aborts on any broken property; the
// sanitizers catch the rest.
#include "convert/aikenformat.h"
#include "convert/choicedraw.h"
#include "convert/exportformats.h"
#include "convert/giftformat.h"
#include "convert/moodlexmlformat.h"
#include "convert/packedquestions.h"
#include "convert/questiontext.h"
#include "convert/repeatablerandom.h"
#include "convert/settledtext.h"
#include "convert/sheetformat.h"
#include "fuzzcheck.h"
#include "testfile/textencoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

using namespace velmora;

namespace {

void checkSettled(const ImportResult& r) {
    for (const ImportedQuestion& q : r.questions) {
        require(q.line >= 1, "a question has a line");
        require(!q.answer.isEmpty(), "a question has an answer");
        for (const QString& t : {q.stationary, q.question, q.answer}) {
            require(t == oneLine(t), "every text is one line");
            require(t != QLatin1String("EOT"), "no text is exactly EOT");
        }
    }
    for (size_t i = 0; i < r.leftOut.size(); ++i) {
        require(r.leftOut[i].line >= 1, "a question left out has a line");
        require(i == 0 || r.leftOut[i - 1].line <= r.leftOut[i].line, "left out in line order");
    }
}

// What survives a file: valid UTF-16, as UTF-8 has it, without the control characters that
// HTML shows as nothing, and in XML without the characters XML cannot hold.
QString kept(const QString& text, bool xml) {
    QString out;
    // A leading U+FEFF is text here, not a byte-order mark to drop.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString valid = utf8.decode(text.toUtf8());
    for (const QChar c : valid) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) continue;
        if (!xml || (u != 0xFFFE && u != 0xFFFF)) out += c;
    }
    return oneLine(out);
}

void checkRoundTrip(const ImportResult& read, ImportResult back, bool xml) {
    settleQuestions(back);
    require(back.questions.size() == read.questions.size(), "every exported question is read back");
    for (size_t i = 0; i < read.questions.size(); ++i) {
        const QString shown = kept(shownQuestion(read.questions[i]), xml);
        if (back.questions[i].question != shown) {
            std::fprintf(stderr, "written %s\nread    %s\n", shown.toUtf8().toHex(' ').constData(),
                         back.questions[i].question.toUtf8().toHex(' ').constData());
        }
        require(back.questions[i].question == shown, "the question reads back as shown");
        require(back.questions[i].answer == kept(read.questions[i].answer, xml),
                "the answer reads back");
    }
}

void exportAndReadBack(ImportResult read) {
    settleQuestions(read);
    checkSettled(read);
    if (read.questions.size() > 200 || differentAnswers(read.questions) < 4) return;
    // Texts that lose characters on the way are left to the writers' own handling.
    for (const ImportedQuestion& q : read.questions) {
        if (kept(shownQuestion(q), true).isEmpty() || kept(q.answer, true).isEmpty()) return;
    }
    RepeatableRandom random(1);
    const auto drawn = drawChoices(read.questions, random);
    checkRoundTrip(read, readGift(decodeFileText(giftBytes(QStringLiteral("T"), drawn)).text),
                   false);
    checkRoundTrip(read, readMoodleXml(moodleXmlBytes(drawn)), true);
}

bool sameFindings(const std::vector<ImportIssue>& a, const std::vector<ImportIssue>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ImportIssue& x, const ImportIssue& y) {
                          return x.line == y.line && x.why == y.why;
                      });
}

// The bytes streamed through `read` as a file is read give what `whole`, their reading as one
// text, gives.
template <typename Read>
void checkStreamed(const QByteArray& bytes, ImportResult whole, Read read) {
    settleQuestions(whole);
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    SettledText text(file);
    PackedQuestions packed;
    QuestionStream stream{&packed};
    ImportResult streamed = read(text.pass(), &stream);
    settleQuestions(streamed);
    require(streamed.error == whole.error, "a streamed reading fails as the whole one does");
    require(packed.count() == qsizetype(whole.questions.size()), "every question is streamed");
    for (qsizetype i = 0; i < packed.count(); ++i) {
        const ImportedQuestion s = packed.at(i);
        const ImportedQuestion& w = whole.questions[size_t(i)];
        require(s.stationary == w.stationary && s.question == w.question && s.answer == w.answer &&
                    s.wrong == w.wrong && s.line == w.line,
                "a streamed question is the question read whole");
    }
    require(sameFindings(streamed.leftOut, whole.leftOut) &&
                sameFindings(streamed.warnings, whole.warnings) &&
                sameFindings(streamed.notes, whole.notes),
            "a streamed reading finds what the whole one finds");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = decodeFileText(bytes).text;
    exportAndReadBack(readAiken(text));
    exportAndReadBack(readGift(text));
    exportAndReadBack(readMoodleXml(bytes));
    exportAndReadBack(readSheet(text, QStringLiteral("bank.csv")));
    checkStreamed(bytes, readAiken(text),
                  [](const TextPass& t, QuestionStream* s) { return readAiken(t, s); });
    checkStreamed(bytes, readGift(text),
                  [](const TextPass& t, QuestionStream* s) { return readGift(t, s); });
    checkStreamed(bytes, readSheet(text, QStringLiteral("bank.csv")),
                  [](const TextPass& t, QuestionStream* s) {
                      return readSheet(t, QStringLiteral("bank.csv"), s);
                  });
    return 0;
}
