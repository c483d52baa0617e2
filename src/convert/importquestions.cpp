// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/importquestions.h"

#include "convert/aikenformat.h"
#include "convert/giftformat.h"
#include "convert/moodlexmlformat.h"
#include "convert/packedquestions.h"
#include "convert/questiontext.h"
#include "convert/settledtext.h"
#include "convert/sheetformat.h"
#include "convert/velmoraformat.h"
#include "testfile/recordreader.h"
#include "testfile/testfile.h"
#include "testfile/textencoding.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace velmora {

namespace {

// Turns a question file into an ImportResult, first settling which format it is in. Both public
// readers go through readQuestions, which opens the file, peeks at its start when no format was
// given, hands it to that format's reader and settles what was read. They differ only in the
// QuestionStream: without one the questions stay in the result, with one they go into the caller's
// PackedQuestions. A failure at any step comes back as a non-empty `error` with no questions.
struct FormatName {
    QuestionFormat format;
    const char* name;
};
// Read in both directions by formatFromName and formatName, so a new format needs a row here to be
// named at all.
constexpr std::array<FormatName, 5> FormatNames{{{QuestionFormat::Velmora, "velmora"},
                                                 {QuestionFormat::Aiken, "aiken"},
                                                 {QuestionFormat::Gift, "gift"},
                                                 {QuestionFormat::MoodleXml, "moodle-xml"},
                                                 {QuestionFormat::Sheet, "sheet"}}};

// A GIFT answer block, a title or a category.
bool looksLikeGift(const QString& text) {
    // Matches, for example, "::Title", "{=Paris", "{~Rome", "{T}" or "{#5"; a brace followed by
    // other words does not count.
    static const QRegularExpression gift(
        QStringLiteral("(^|\\n)\\s*(::|\\$CATEGORY:)|\\{\\s*(=|~|T\\s*\\}|F\\s*\\}|TRUE|FALSE|#)"));
    return gift.match(text).hasMatch();
}
// Aiken's shape: choice lines ("A. ...", "B)...") right above an ANSWER line naming a letter.
// A GIFT file holds no such lines, while an Aiken question may hold what looks like GIFT.
bool looksLikeAiken(const QString& text) {
    // At least one choice line must stand directly above the answer: "A. Rome\nB. Paris\nANSWER:
    // B" matches, but a blank line before ANSWER breaks the match.
    static const QRegularExpression aiken(
        QStringLiteral("(^|\\n)[ \\t]*[A-Z][.)][^\\n]*\\r?\\n([ \\t]*[A-Z][.)][^\\n]*\\r?\\n)*"
                       "[ \\t]*ANSWER[ \\t]*:[ \\t]*[A-Z]\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return aiken.match(text).hasMatch();
}

}  // namespace

// The comparison heeds case: "gift" is found, "GIFT" is not.
std::optional<QuestionFormat> formatFromName(const QString& name) {
    for (const FormatName& n : FormatNames) {
        if (name == QLatin1String(n.name)) return n.format;
    }
    return std::nullopt;
}

QString formatName(QuestionFormat format) {
    for (const FormatName& n : FormatNames) {
        if (n.format == format) return QLatin1String(n.name);
    }
    return {};
}

// The tests run from the surest sign to the weakest, and the first that fits decides. A "bank.csv"
// that starts with "<quiz" is therefore Moodle XML, while a "bank.txt" is told by its Aiken or
// GIFT shape alone.
std::optional<QuestionFormat> detectFormat(const QString& path, QByteArrayView head) {
    const QString text = decodeFileText(head.toByteArray()).text;
    const QString start = text.trimmed();
    if (start.startsWith(QLatin1String("<?xml")) || start.startsWith(QLatin1String("<quiz"))) {
        return QuestionFormat::MoodleXml;
    }
    if (RecordReader(text).nextFieldIs(QLatin1StringView("BOT"))) return QuestionFormat::Velmora;
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == QLatin1String("gift")) return QuestionFormat::Gift;
    if (ending == QLatin1String("xml")) return QuestionFormat::MoodleXml;
    if (ending == QLatin1String("csv") || ending == QLatin1String("tsv")) {
        return QuestionFormat::Sheet;
    }
    if (looksLikeAiken(text)) return QuestionFormat::Aiken;
    if (looksLikeGift(text)) return QuestionFormat::Gift;
    return std::nullopt;
}

namespace {

// A bank of a text format, its text read in pieces.
ImportResult readText(QIODevice& file, QuestionFormat format, const QString& path,
                      QuestionStream* stream) {
    // Lives until the reader returns, as the readers draw their text from its passes.
    SettledText text(file);
    switch (format) {
        case QuestionFormat::Aiken:
            return readAiken(text.pass(), stream);
        case QuestionFormat::Gift:
            return readGift(text.pass(), stream);
        case QuestionFormat::Sheet:
        case QuestionFormat::Velmora:    // read record by record
        case QuestionFormat::MoodleXml:  // read by the XML reader
            break;
    }
    return readSheet(text.pass(), path, stream);
}

ImportResult readQuestions(const QString& path, std::optional<QuestionFormat> format,
                           QuestionStream* stream) {
    // Kept apart from `result`, so that an early return carries the reason and nothing half read.
    ImportResult failed;
    auto file = openForReading(path, &failed.error);
    if (!file) return failed;
    if (!format) {
        // Peeking leaves the position where it is, so the reader below still gets the file from
        // its first byte.
        const QByteArray head = file->peek(64 * 1024);
        // A start that could not be read tells nothing of the format: the file is not read,
        // rather than read as whatever an empty start would make it.
        if (file->error() != QFileDevice::NoError) {
            failed.error = file->errorString();
            return failed;
        }
        format = detectFormat(path, head);
        if (!format) {
            failed.error = QStringLiteral(
                "its format is not told by its contents or its name: name it with --from");
            return failed;
        }
    }
    ImportResult result;
    if (*format == QuestionFormat::Velmora) {
        // The file is moved into the reader and must not be touched afterwards; the device check
        // and the title from the file name belong to the other branch only.
        result = readVelmoraTest(std::move(file), stream);
    } else {
        result = *format == QuestionFormat::MoodleXml ? readMoodleXml(*file, stream)
                                                      : readText(*file, *format, path, stream);
        // To a reader, a device that fails midway can look like the end of the file, so the device
        // is asked before the result is believed.
        if (file->error() != QFileDevice::NoError) {
            failed.error = file->errorString();
            return failed;
        }
        // Only the last ending goes: "bank.v2.gift" gives "bank.v2".
        result.title = QFileInfo(path).completeBaseName();
    }
    result.format = *format;
    // Settling is skipped for a failed reading, but the format tried is still reported.
    if (!result.error.isEmpty()) {
        result.questions.clear();
        return result;
    }
    settleQuestions(result);
    return result;
}

}  // namespace

ImportResult importQuestions(const QString& path, std::optional<QuestionFormat> format) {
    return readQuestions(path, format, nullptr);
}

ImportResult streamQuestions(const QString& path, std::optional<QuestionFormat> format,
                             PackedQuestions& into) {
    into.clear();
    // Local to this call, so the result's pointer to it is cleared below before the result
    // outlives it.
    QuestionStream stream{&into};
    ImportResult result = readQuestions(path, format, &stream);
    result.stream = nullptr;
    // Questions settled before the error was met are already in `into`; they go too, so a failed
    // reading leaves it empty.
    if (!result.error.isEmpty()) into.clear();
    return result;
}

}  // namespace velmora
