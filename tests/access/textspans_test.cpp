// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/textspans.h"

#include <QAccessibleTextInterface>
#include <QRect>

#include <gtest/gtest.h>

namespace velmora {

namespace {

using Kind = QAccessible::TextBoundaryType;
// Checks textSpanAround in two ways: against a table of expected spans, which includes the text's
// end, offsets outside it and empty texts, and against the answers of Qt's general text interface
// at each offset inside several texts. QtsOwn hands Qt's base-class code a text to work on, and
// pieceOf turns spans into text for comparing. The kinds listed here are the ones compared with
// Qt; pieces after an offset are checked by the table alone.
constexpr Kind EveryKind[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                              QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                              QAccessible::LineBoundary,     QAccessible::NoBoundary};

// A negative start means no piece and gives a marker, so it cannot be mistaken for an empty piece
// such as {8, 8}.
QString pieceOf(const QString& text, TextSpan span) {
    return span.start < 0 ? QStringLiteral("<none>") : text.mid(span.start, span.end - span.start);
}

TEST(TextSpans, PiecesAroundAnOffset) {
    struct Case {
        const char* text;
        int offset;
        Kind kind;
        TextSide side;
        TextSpan span;
    };
    // Spans count UTF-16 units and leave out their end: in "Jane Doe" {0, 4} is "Jane" and {4, 5}
    // the space, a word piece of its own. An expected {} means no piece, unlike {8, 8}, which is
    // an empty one at the end. The emoji's literal is split before the b, which would otherwise be
    // read as one more hex digit of \x80.
    const Case cases[] = {
        {"Jane Doe", 0, QAccessible::WordBoundary, TextSide::At, {0, 4}},
        {"Jane Doe", 3, QAccessible::WordBoundary, TextSide::At, {0, 4}},
        {"Jane Doe", 4, QAccessible::WordBoundary, TextSide::At, {4, 5}},
        {"Jane Doe", 5, QAccessible::WordBoundary, TextSide::At, {5, 8}},
        // After the last character: the last word, the last line; the character is none.
        {"Jane Doe", 8, QAccessible::WordBoundary, TextSide::At, {5, 8}},
        {"Jane Doe", 8, QAccessible::WordBoundary, TextSide::Before, {4, 5}},
        {"Jane Doe", 8, QAccessible::WordBoundary, TextSide::After, {}},
        {"Jane Doe", 8, QAccessible::CharBoundary, TextSide::At, {8, 8}},
        {"Jane Doe", 8, QAccessible::CharBoundary, TextSide::Before, {7, 8}},
        {"Jane Doe", 8, QAccessible::LineBoundary, TextSide::At, {0, 8}},
        {"Jane Doe", 8, QAccessible::SentenceBoundary, TextSide::At, {0, 8}},
        {"Jane Doe", 0, QAccessible::WordBoundary, TextSide::Before, {}},
        {"Jane Doe", 0, QAccessible::WordBoundary, TextSide::After, {4, 5}},
        {"Jane Doe", 2, QAccessible::CharBoundary, TextSide::After, {3, 4}},
        // A trailing space is a piece of its own, and the end stands at it.
        {"Jane ", 5, QAccessible::WordBoundary, TextSide::At, {4, 5}},
        // A run of spaces is one piece.
        {"a   b", 2, QAccessible::WordBoundary, TextSide::At, {1, 4}},
        {"One. Two.", 6, QAccessible::SentenceBoundary, TextSide::At, {5, 9}},
        {"One. Two.", 6, QAccessible::SentenceBoundary, TextSide::Before, {0, 5}},
        {"ab\ncd", 4, QAccessible::LineBoundary, TextSide::At, {3, 5}},
        {"ab\ncd", 1, QAccessible::ParagraphBoundary, TextSide::At, {0, 3}},
        {"ab\ncd", 1, QAccessible::LineBoundary, TextSide::After, {3, 5}},
        {"Jane Doe", 3, QAccessible::NoBoundary, TextSide::At, {0, 8}},
        // A character outside the basic plane is one character, not two halves.
        {"a\xF0\x9F\x98\x80"
         "b",
         1,
         QAccessible::CharBoundary,
         TextSide::At,
         {1, 3}},
        // Just outside the text, and an empty text.
        {"Jane Doe", 9, QAccessible::WordBoundary, TextSide::At, {}},
        {"Jane Doe", -1, QAccessible::WordBoundary, TextSide::At, {}},
        {"", 0, QAccessible::WordBoundary, TextSide::At, {0, 0}},
        {"", 0, QAccessible::CharBoundary, TextSide::Before, {}},
        {"", 1, QAccessible::LineBoundary, TextSide::At, {}},
    };
    for (const Case& c : cases) {
        // Offsets apply to the converted text, not to the literal's bytes: the emoji is four bytes
        // in UTF-8 but two units here, hence its span {1, 3}.
        const QString text = QString::fromUtf8(c.text);
        const TextSpan got = textSpanAround(text, c.offset, c.kind, c.side);
        EXPECT_EQ(got, c.span) << c.text << " at " << c.offset << " kind " << int(c.kind)
                               << " side " << int(c.side) << ": got " << got.start << ","
                               << got.end;
    }
}

// Qt's own answers, from the text interface's general implementation.
class QtsOwn : public QAccessibleTextInterface {
public:
    explicit QtsOwn(QString text) : text_(std::move(text)) {}
    // The interface declares these functions pure virtual, so each needs a body. Only text() and
    // characterCount() describe the text; the others answer with fixed values or do nothing.
    void selection(int, int* s, int* e) const override { *s = *e = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The interface passes an end offset while mid() takes a length: 5 and 8 on "Jane Doe" become
    // mid(5, 3), "Doe".
    QString text(int s, int e) const override { return text_.mid(s, e - s); }
    int characterCount() const override { return int(text_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* s, int* e) const override {
        *s = *e = 0;
        return {};
    }

private:
    QString text_;
};

// Inside the text, the pieces are those Qt gives. Its general answers loop for ever at the end
// of the text and at the start of a text that starts with a space, so neither is asked here.
TEST(TextSpans, InsideTheTextThePiecesAreQtsOwn) {
    // Among these are a hyphen, an apostrophe, trailing spaces, a single character, a surrogate
    // pair and a tab. A text added here must not start with a space.
    const char* texts[] = {"Jane Doe", "Anne-Marie O'Neil, jr.  ",    "One. Two!  Three?",
                           "x",        "a\xF0\x9F\x98\x80 b\xC3\xA9", "tab\there"};
    for (const char* utf8 : texts) {
        const QString text = QString::fromUtf8(utf8);
        QtsOwn qt(text);
        for (const Kind kind : EveryKind) {
            // The steps are UTF-16 units, so in the text with the emoji offset 2, the second half
            // of the pair, is asked about as well.
            for (int offset = 0; offset < text.size(); ++offset) {
                int s = -1, e = -1;
                // The qualified name calls the base class's own code, whatever QtsOwn overrides.
                const QString at = qt.QAccessibleTextInterface::textAtOffset(offset, kind, &s, &e);
                EXPECT_EQ(textSpanAround(text, offset, kind, TextSide::At), (TextSpan{s, e}))
                    << utf8 << " at " << offset << " kind " << int(kind) << ": Qt's is \""
                    << at.toStdString() << "\"";
                // Nothing stands before offset 0; the table holds that case, with {} expected.
                if (offset == 0) continue;
                // Reset so that offsets left by the call above cannot pass for an answer of the
                // next one.
                s = e = -1;
                qt.QAccessibleTextInterface::textBeforeOffset(offset, kind, &s, &e);
                const TextSpan before = textSpanAround(text, offset, kind, TextSide::Before);
                // Here the texts of the pieces are compared, not their offsets as above; where Qt
                // leaves s negative, textSpanAround must report no piece too.
                EXPECT_EQ(pieceOf(text, before),
                          s < 0 ? QStringLiteral("<none>") : text.mid(s, e - s))
                    << utf8 << " before " << offset << " kind " << int(kind);
            }
        }
    }
}

}  // namespace

}  // namespace velmora
