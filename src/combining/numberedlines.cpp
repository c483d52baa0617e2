// SPDX-License-Identifier: GPL-3.0-or-later
#include "combining/numberedlines.h"

#include "testfile/testwriter.h"
#include "testfile/utf8lines.h"

#include <algorithm>
#include <array>
#include <memory>

namespace velmora {

namespace {

// A piece is handed on once it holds this much.
constexpr qsizetype PieceBytes = 512 * 1024;

void numberedField(Utf8Lines& out, const PackedTextList& list, qsizetype i) {
    const PackedTextList::Stored s = list.stored(i);
    // Only texts kept as UTF-16 are built as a QString; the others go out straight from the list's
    // own bytes.
    if (s.utf16) {
        out.quoted(list.item(i));
    } else {
        out.quotedUtf8(s.data, s.bytes);
    }
}

void numberedLine(Utf8Lines& out, const NumberedQuestions& questions, qsizetype i) {
    std::array<char, 24> digits;
    char* const end = digits.data() + digits.size();
    char* first = end;
    // Digits are filled in from the buffer's end: 43 stores '3', then '4' before it. A number
    // below 1 would leave the field empty, so firstNumber must be at least 1.
    for (qsizetype n = questions.firstNumber + i; n > 0; n /= 10) *--first = char('0' + n % 10);
    out.quotedUtf8(first, end - first);
    for (const PackedTextList* list :
         {&questions.stationary, &questions.fluid, &questions.answer}) {
        out.raw(",");
        numberedField(out, *list, i);
    }
    out.raw("\r\n");
}

}  // namespace

ChunkSource numberedLineChunks(const NumberedQuestions& questions) {
    struct State {
        Utf8Lines out{PieceBytes + 4096};
        qsizetype next = 0;  // the question written next
    };
    auto state = std::make_shared<State>();
    // `questions` is copied, so a caller may pass a temporary, but the copy still refers to the
    // caller's lists.
    return [state, questions]() -> QByteArrayView {
        State& s = *state;
        s.out.restart();
        // The size is tested before each line, so a piece can pass PieceBytes by part of one line.
        // After the last question the piece is empty, which nextLines takes as the end.
        for (; s.next < questions.count && s.out.size() < PieceBytes; ++s.next) {
            numberedLine(s.out, questions, s.next);
        }
        return s.out.piece();
    };
}

QByteArray numberedLines(const NumberedQuestions& questions, qsizetype mostBytes) {
    Utf8Lines out(std::min<qsizetype>(mostBytes, 64 * questions.count) + 256);
    for (qsizetype i = 0; i < questions.count; ++i) {
        numberedLine(out, questions, i);
        // Exactly `mostBytes` is still accepted. No questions also give an empty result, so
        // nextLines checks the count too.
        if (out.size() > mostBytes) return {};
    }
    return out.take();
}

}  // namespace velmora
