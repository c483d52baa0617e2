// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/testwriter.h"

#include "files/datafolders.h"
#include "testfile/utf8lines.h"

#include <array>

namespace velmora {

namespace {

// One quoted field and three empty ones, so the line reads back as a full record of four fields.
constexpr char Trailer[] = "\"EOT\",,,\r\n";
constexpr char WrongAnswersEnd[] = "\"EOW\",,,\r\n";

QString testPathIn(const QString& folder, const QString& cleanedName) {
    return folder + QLatin1Char('\\') + cleanedName + QLatin1String(".csv");
}

}  // namespace

QString newTestPath(const QString& cleanedName) {
    return testPathIn(QString::fromLatin1(NewTestFolder), cleanedName);
}

namespace {

// The file's bytes for `count` questions, question i's texts given by `at(i)` as an array of
// four views (number, stationary, fluid, answer).
template <class At>
QByteArray fileBytes(const QString& cleanedName, qsizetype count, const At& at) {
    // The 64 covers the fixed text of the header and trailer. Each text's 4 covers its quotes and
    // separators: a line of four texts needs 8 quotes, 3 commas and CR LF, 13 of the 16 counted.
    // `at` is called twice for each question, first to size and then to write, so it must give the
    // same texts both times.
    qsizetype units = cleanedName.size() + 64;
    for (qsizetype i = 0; i < count; ++i) {
        for (QStringView t : at(i)) units += t.size() + 4;
    }
    Utf8Lines out(units);
    out.line({u"BOT", cleanedName, u"Question", u"Answer"});
    for (qsizetype i = 0; i < count; ++i) {
        const std::array<QStringView, 4> q = at(i);
        out.line({q[0], q[1], q[2], q[3]});
    }
    out.raw(Trailer);
    return out.take();
}

}  // namespace

QByteArray testFileBytes(const QString& cleanedName, const std::vector<Question>& questions) {
    QByteArray bytes = fileBytes(cleanedName, qsizetype(questions.size()), [&](qsizetype i) {
        const Question& q = questions[size_t(i)];
        return std::array<QStringView, 4>{q.number, q.stationary, q.fluid, q.answer};
    });
    std::vector<OwnWrongEntry> entries;
    for (size_t i = 0; i < questions.size(); ++i) {
        if (ownWrongCount(questions[i].wrong) > 0) {
            // The entry keeps the question's index from 0, and the block adds its default
            // firstNumber of 1: the question at index 2 is listed as 3, whatever its own number
            // text says.
            entries.push_back({qsizetype(i), questions[i].wrong});
        }
    }
    bytes += wrongAnswerBlockLines(entries);
    return bytes;
}

namespace {

constexpr std::initializer_list<QStringView> WrongAnswersHeader = {
    u"BOW", u"Wrong answer 1", u"Wrong answer 2", u"Wrong answer 3"};

}  // namespace

QByteArray wrongAnswerBlockLines(const std::vector<OwnWrongEntry>& entries, qsizetype firstNumber) {
    qsizetype units = 128;
    for (const OwnWrongEntry& e : entries) {
        // One UTF-16 unit takes at most 3 bytes in UTF-8.
        for (const QString& t : e.wrong) units += t.size() * 3 + 4;
        units += 24;
    }
    Utf8Lines out(units);
    bool any = false;
    for (const OwnWrongEntry& e : entries) {
        if (ownWrongCount(e.wrong) == 0) continue;
        // The header waits for the first entry that has wrong answers, so entries that are all
        // without them leave no header and no end record behind.
        if (!any) {
            out.line(WrongAnswersHeader);
            any = true;
        }
        wrongAnswerLine(out, firstNumber + e.question, e.wrong);
    }
    if (!any) return {};
    out.raw(WrongAnswersEnd);
    return out.take();
}

QByteArray wrongAnswersHeaderLine() {
    Utf8Lines out(64);
    out.line(WrongAnswersHeader);
    return out.take();
}

void wrongAnswerLine(Utf8Lines& out, qsizetype number, const OwnWrongAnswers& wrong) {
    // The views are used only during this call, which the temporary number text outlives.
    out.line({QString::number(number), wrong[0], wrong[1], wrong[2]});
}

QByteArrayView wrongAnswersEndLine() {
    // sizeof counts the closing zero byte, which must not reach the file. The view points at a
    // constant, so it stays valid after the return.
    return QByteArrayView(WrongAnswersEnd, qsizetype(sizeof(WrongAnswersEnd) - 1));
}

QByteArray testHeaderLine(const QString& cleanedName) {
    Utf8Lines out(cleanedName.size() * 3 + 64);
    out.line({u"BOT", cleanedName, u"Question", u"Answer"});
    return out.take();
}

QByteArrayView testTrailerLine() {
    return QByteArrayView(Trailer, qsizetype(sizeof(Trailer) - 1));
}

WriteOutcome WriteTestFile(const DriveMap& drives, const QString& cleanedName,
                           const std::vector<Question>& questions) {
    return WriteTestFile(drives, QString::fromLatin1(NewTestFolder), cleanedName, questions);
}

WriteOutcome WriteTestFile(const DriveMap& drives, const QString& folder,
                           const QString& cleanedName, const std::vector<Question>& questions) {
    // The same cleaned name goes into the path and into the header's second field, and all the
    // bytes are made before the file is replaced.
    return replaceFile(drives, testPathIn(folder, cleanedName),
                       testFileBytes(cleanedName, questions));
}

}  // namespace velmora
