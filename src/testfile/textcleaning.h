// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// What a cleaning does with the control characters (below U+0020, U+007F, and the other
// characters Unicode counts as controls).
enum class ControlCharacters { Kept, Dropped, AsSpace };

// One way of cleaning a text, a row of the table below. In one pass, each character of
// `replaced` becomes the character at the same place in `with`, each character of `dropped`
// goes, and the control characters are handled as `controls` says; then the characters of
// `leading` are dropped from the start of what is left.
struct TextCleaning {
    const char* dropped = "";
    const char* replaced = "";
    const char* with = "";
    ControlCharacters controls = ControlCharacters::Kept;
    const char* leading = "";
};

QString cleanText(const QString& text, const TextCleaning& how);

// The cleanings the program uses, one for each caller.
namespace Cleaning {
// CleanTestName.
inline constexpr TextCleaning TestName{.dropped = "/\\:*?\"<>| "};
// savedTestName, after CleanTestName: no control character and no leading dot, so the saved
// file is never hidden.
inline constexpr TextCleaning SavedTestName{.controls = ControlCharacters::Dropped, .leading = "."};
// QuotesToApostrophes.
inline constexpr TextCleaning Quotes{.replaced = "\"", .with = "'"};
// CleanStudentName: spaces stay.
inline constexpr TextCleaning StudentName{.dropped = "\\/:*?\"<>|"};
// CleanTimeStamp.
inline constexpr TextCleaning TimeStamp{.replaced = "/:\\*?\"<>| ", .with = "- ________"};
// The title in a results file's name: nothing that could lead outside the results folder,
// no leading dot or space, since the title begins the name and the file is never hidden.
inline constexpr TextCleaning ResultsTitlePart{
    .dropped = "\\/:*?\"<>|", .controls = ControlCharacters::Dropped, .leading = ". "};
// The student's name in a results file's name: as the title, but leading dots and spaces
// stay, since the name never begins the file name.
inline constexpr TextCleaning ResultsStudentPart{.dropped = "\\/:*?\"<>|",
                                                 .controls = ControlCharacters::Dropped};
// A field of a results file's line, which stays one line.
inline constexpr TextCleaning ResultsLineField{.controls = ControlCharacters::AsSpace};
}  // namespace Cleaning

// Drops the characters a test name may not hold: / \ : * ? " < > | and the space.
QString CleanTestName(const QString& name);
// The name a writer saves a test under: CleanTestName's result without control characters
// and without leading dots, so the saved file is never hidden. An empty result stays empty
// (the file is then ".csv").
QString savedTestName(const QString& typed);
// Replaces every double quote with an apostrophe.
QString QuotesToApostrophes(const QString& text);

}  // namespace velmora
