// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"
#include "check/finding.h"
#include "fixtures.h"
#include "testfile/textencoding.h"

#include <QFile>
#include <QString>

#include <array>
#include <cctype>
#include <ostream>
#include <vector>

namespace velmora {

// Test files as spreadsheets and scripts write them (made by writers/make_writer_files.py with
// Python's csv module and committed), with what the program and the checker make of each.
struct WriterFile {
    const char* name;  // in tests/check/writers
    TextEncoding encoding;
    // The questions the program shows, in file order (stationary part, fluid part, answer);
    // empty when the program does not take the file.
    std::vector<std::array<const char*, 3>> questions;
    Verdict verdict;
    int exitStatus;
    // Every finding but the encoding note, in order.
    std::vector<ExpectedFinding> findings;
};

inline void PrintTo(const WriterFile& f, std::ostream* os) {
    *os << f.name;
}

inline QString writerFilePath(const WriterFile& f) {
    return QStringLiteral(VELMORA_WRITER_FILES "/") + QString::fromLatin1(f.name);
}

inline QByteArray writerFileBytes(const WriterFile& f) {
    QFile file(writerFilePath(f));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The gtest name of a row: its file name without ".csv" and with letters and digits only.
inline std::string writerTestName(const WriterFile& f) {
    std::string out;
    for (const char* c = f.name; *c && *c != '.'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) out += *c;
    }
    return out;
}

inline std::vector<WriterFile> writerFiles() {
    using K = FindingKind;
    using E = TextEncoding;
    const std::vector<std::array<const char*, 3>> capitals = {
        {"The Capital of :", "Alabama", "Montgomery"},
        {"The Capital of :", "Alaska", "Juneau"},
        {"The Capital of :", "Arizona", "Phoenix"},
        {"The Capital of :", "Arkansas", "Little Rock"},
        {"The Capital of :", "California", "Sacramento"},
        {"The Capital of :", "Colorado", "Denver"}};
    auto with = [&capitals](int row, std::array<const char*, 3> q) {
        auto out = capitals;
        out[row] = q;
        return out;
    };
    std::vector<std::array<const char*, 3>> sayYes;
    for (const auto& q : capitals) sayYes.push_back({"Say \"yes\", then: capital of", q[1], q[2]});
    const std::vector<std::array<const char*, 3>> accented = {
        {"The Capital of :", "Z\u00fcrich", "Z\u00fcrich"},
        {"The Capital of :", "S\u00e3o Paulo", "S\u00e3o Paulo"},
        {"The Capital of :", "\u00cele-de-France", "Paris"},
        {"The Capital of :", "Bayern", "M\u00fcnchen"},
        {"The Capital of :", "Wien", "Wien"},
        {"The Capital of :", "Qu\u00e9bec", "Qu\u00e9bec"}};
    auto withEuro = accented;
    withEuro.push_back({"The Capital of :", "Sign", "\u20ac"});
    const auto ok = Verdict::Ok;
    return {
        {"minimal-crlf.csv",
         E::Utf8,
         with(3, {"The Capital of :", "Arkansas, north", "Little Rock"}),
         ok,
         0,
         {{K::EndRecord, 8}}},
        {"all-lf.csv", E::Utf8, capitals, ok, 0, {{K::EndRecord, 8}}},
        {"doubled-quotes-minimal.csv",
         E::Utf8,
         with(0, {"The Capital of :", "Alabama", "Montgomery \"the capital\""}),
         ok,
         0,
         {{K::EndRecord, 8}}},
        {"doubled-quotes-all.csv", E::Utf8, sayYes, ok, 0, {{K::EndRecord, 8}}},
        {"line-break-in-field.csv",
         E::Utf8,
         with(1, {"The Capital of :", "Alas\nka", "Juneau"}),
         Verdict::CannotBeTakenAsIntended,
         1,
         {{K::LineBreakInResults, 3}, {K::EndRecord, 9}}},
        {"utf8-bom.csv", E::Utf8WithBom, accented, ok, 0, {{K::EndRecord, 8}}},
        {"utf8-accents.csv", E::Utf8, accented, ok, 0, {{K::EndRecord, 8}}},
        {"windows-1252.csv", E::Windows1252, withEuro, ok, 0, {{K::EndRecord, 9}}},
        {"utf16-le.csv", E::Utf16LittleEndian, accented, ok, 0, {{K::EndRecord, 8}}},
        {"utf16-be.csv", E::Utf16BigEndian, accented, ok, 0, {{K::EndRecord, 8}}},
        // A spreadsheet's "Unicode text": UTF-16, separated by tabs.
        {"utf16-tabs.csv",
         E::Utf16LittleEndian,
         {},
         Verdict::CannotBeTaken,
         1,
         {{K::OtherSeparator, 1}}},
        {"ragged-empty-columns.csv", E::Utf8, capitals, ok, 0, {{K::EndRecord, 8}}},
        {"ragged-empty-columns-all.csv", E::Utf8, capitals, ok, 0, {{K::EndRecord, 8}}},
        // The note goes on as the next record's first field: the questions after it shift.
        {"note-in-fifth-column.csv",
         E::Utf8,
         {capitals[0],
          capitals[1],
          capitals[2],
          {"4", "The Capital of :", "Arkansas"},
          {"5", "The Capital of :", "California"},
          {"6", "The Capital of :", "Colorado"}},
         Verdict::CannotBeTakenAsIntended,
         1,
         {{K::LineWithExtraFields, 4}, {K::SharedFluidPart, 7}, {K::EndFieldInRecord, 8}}},
        {"row-without-answer.csv",
         E::Utf8,
         {},
         Verdict::CannotBeTaken,
         1,
         {{K::RecordOverLineEnd, 3}, {K::EndFieldInRecord, 8}, {K::TooFewQuestions, 8}}},
        {"trailing-blank-lines.csv", E::Utf8, capitals, ok, 0, {{K::EndRecord, 8}}},
        {"semicolons.csv", E::Utf8, {}, Verdict::CannotBeTaken, 1, {{K::OtherSeparator, 1}}},
        {"semicolons-all.csv", E::Utf8, {}, Verdict::CannotBeTaken, 1, {{K::OtherSeparator, 1}}},
        // Typed by hand: quotes inside a quoted field, not doubled.
        {"quote-not-doubled.csv",
         E::Utf8,
         with(1, {"The Capital of :", "Alaska", "Juneau "}),
         Verdict::OkWithWarnings,
         0,
         {{K::TextAfterQuote, 3}, {K::SpacesAroundField, 3}, {K::EndRecord, 8}}},
    };
}

}  // namespace velmora
