// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts a file may hold that a terminal would obey, and how the command-line tools show them.
namespace velmora {

struct HostileText {
    const char* what;
    const char* text;  // UTF-8
    const char* shown;
};

inline constexpr HostileText HostileTexts[] = {
    {"WindowTitle", "\x1b]0;owned\x07", "\\e]0;owned\\x07"},
    {"ClearScreen", "a\x1b[2Jb", "a\\e[2Jb"},
    {"EightBitCsi",
     "a\xc2\x9b"
     "2Jb",
     "a\\x9b2Jb"},
    {"RightToLeftOverride",
     "abc\xe2\x80\xae"
     "fed",
     "abc\\u202efed"},
    {"IsolateAndPop", "\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069"},
    {"LineSeparator",
     "a\xe2\x80\xa8"
     "b",
     "a\\u2028b"},
    {"Delete",
     "a\x7f"
     "b",
     "a\\x7fb"},
    {"ByteOrderMark",
     "a\xef\xbb\xbf"
     "b",
     "a\\ufeffb"},
    {"Placeholders", "%1 and %2", "%1 and %2"},
};

}  // namespace velmora
