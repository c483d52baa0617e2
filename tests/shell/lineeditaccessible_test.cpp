// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the one-line text boxes, through Qt's accessibility interface.
#include "shell/textbox.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace velmora {

namespace {

// Ends the test program with a message when the work it watches has not finished in time: a
// query that spins would otherwise hold the test until CTest's own limit.
class Watchdog {
public:
    // The thread starts in the initializer list and uses the other members at once, which works
    // because thread_ is declared last and so is built last. Only the pointer to the text is kept,
    // so it must outlive the watchdog; the tests pass literals.
    explicit Watchdog(const char* what) : what_(what), thread_([this] { watch(); }) {}
    // The flag is set under the lock so that the watcher cannot miss it between testing it and
    // going to sleep. The join comes last, as the thread uses the mutex and the condition until it
    // returns.
    ~Watchdog() {
        {
            std::lock_guard lock(m_);
            done_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }
    // Called before a query, so that the message names the one that did not return. It does not
    // restart the time limit.
    void at(const QString& where) {
        std::lock_guard lock(m_);
        where_ = where.toStdString();
    }

private:
    void watch() {
        std::unique_lock lock(m_);
        // The wait gives false only when 20 seconds have passed and done_ is still unset. The
        // predicate also covers a notification sent before the wait began and wake-ups without
        // cause. The limit counts for the whole life of the watchdog, not for one query.
        if (!cv_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) {
            std::fprintf(stderr, "%s did not answer: %s\n", what_, where_.c_str());
            // Leaves without running destructors or exit handlers, since the main thread is still
            // inside the query and cannot be unwound.
            std::_Exit(1);
        }
    }
    const char* what_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::string where_;
    std::thread thread_;
};

class OneLineBox : public ::testing::Test {
protected:
    OneLineBox() {
        // The switch holds for the whole process, so the destructor turns it off again for the
        // tests that follow.
        QAccessible::setActive(true);
        box.widget()->setParent(&window);
        box.setAccessibleMeaning(QStringLiteral("Name"));
        box.setText(QStringLiteral("Jane Doe"));
        window.show();
    }
    ~OneLineBox() override { QAccessible::setActive(false); }

    QAccessibleInterface* reader() const {
        return QAccessible::queryAccessibleInterface(box.widget());
    }

    // The window is declared before the box and so destroyed after it: the box goes while the
    // parent of its widget still exists.
    QWidget window;
    TextBox box;
};

TEST_F(OneLineBox, EveryPieceAtEveryOffsetAnswers) {
    QAccessibleTextInterface* text = reader()->textInterface();
    ASSERT_NE(text, nullptr);
    const QAccessible::TextBoundaryType kinds[] = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (const QString& shown :
         {QStringLiteral("Jane Doe"), QStringLiteral("  Jane  "), QStringLiteral("x"), QString()}) {
        box.setText(shown);
        const int length = int(shown.size());
        Watchdog dog("a text query of a one-line box");
        for (const auto kind : kinds) {
            // The range covers the special offsets -2 (cursor) and -1 (end), each character, the
            // end itself and one past it. For "Jane Doe", of length 8, that is -2 to 9, or 12
            // offsets.
            for (int offset = -2; offset <= length + 1; ++offset) {
                dog.at(QStringLiteral("\"%1\" offset %2 kind %3").arg(shown).arg(offset).arg(kind));
                for (int side = 0; side < 3; ++side) {
                    // The value -5 is one no answer should give. A query that leaves both
                    // untouched takes the branch for "no piece" and fails there, because end is
                    // not -1.
                    int start = -5, end = -5;
                    const QString piece =
                        side == 0   ? text->textBeforeOffset(offset, kind, &start, &end)
                        : side == 1 ? text->textAtOffset(offset, kind, &start, &end)
                                    : text->textAfterOffset(offset, kind, &start, &end);
                    // A negative start means there is no piece, and then end must be -1 and the
                    // text empty. Otherwise start and end are a half-open range within the text,
                    // possibly empty, and the piece must be exactly that range.
                    if (start < 0) {
                        EXPECT_EQ(end, -1);
                        EXPECT_TRUE(piece.isEmpty());
                    } else {
                        EXPECT_LE(start, end);
                        EXPECT_LE(end, length);
                        EXPECT_EQ(piece, shown.mid(start, end - start));
                    }
                }
            }
        }
    }
}

TEST_F(OneLineBox, ReadsAsAnEditableTextWithItsNameTextAndCursor) {
    QAccessibleInterface* a = reader();
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Name"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("Jane Doe"));
    EXPECT_TRUE(a->state().editable);
    EXPECT_FALSE(a->state().readOnly);
    QAccessibleTextInterface* text = a->textInterface();
    EXPECT_EQ(text->characterCount(), 8);
    // The end offset is exclusive: "D" is at 5 and the last "e" at 7, so 8 takes the whole word.
    EXPECT_EQ(text->text(5, 8), QStringLiteral("Doe"));
    EXPECT_EQ(text->text(5, -1), QStringLiteral("Doe")) << "-1 is the end";
    // The word query at the end, with the cursor there as after typing.
    int start = 0, end = 0;
    // Offset 8 lies behind the last character, yet the answer is the word that ends there and not
    // an empty piece.
    EXPECT_EQ(text->textAtOffset(8, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("Doe"));
    EXPECT_EQ(text->cursorPosition(), 8);
    EXPECT_EQ(text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("Doe"))
        << "-2 is the cursor";
    text->setSelection(0, 0, 4);
    EXPECT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 4));
    EXPECT_TRUE(text->characterRect(5).left() > text->characterRect(0).left());

    box.setLocked(true);
    EXPECT_TRUE(a->state().readOnly);
    EXPECT_FALSE(a->state().editable);
}

TEST_F(OneLineBox, EditingThroughTheReaderChangesTheBoxAsTypingDoes) {
    int changes = 0;
    box.Change = [&] { ++changes; };
    QAccessibleEditableTextInterface* edit = reader()->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    // Position 4 is just behind "Jane", so the text becomes "Jane" + " M." + " Doe". Deleting 0 to
    // 5 then takes "Jane ", and replacing 0 to 2 swaps "M." for "Max".
    edit->insertText(4, QStringLiteral(" M."));
    EXPECT_EQ(box.text(), QStringLiteral("Jane M. Doe"));
    edit->deleteText(0, 5);
    EXPECT_EQ(box.text(), QStringLiteral("M. Doe"));
    edit->replaceText(0, 2, QStringLiteral("Max"));
    EXPECT_EQ(box.text(), QStringLiteral("Max Doe"));
    // One Change for each edit: the replacement counts once, although it both removes and inserts
    // text.
    EXPECT_EQ(changes, 3);
    box.setLocked(true);
    edit->insertText(0, QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("Max Doe")) << "a locked box keeps its text";
}

// Any one-line box, also one of Qt's own dialogs, reads through the same text.
TEST_F(OneLineBox, QtsOwnBoxesAnswerTheWordAtTheEnd) {
    QLineEdit plain(&window);
    plain.setText(QStringLiteral(" a b"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&plain)->textInterface();
    ASSERT_NE(text, nullptr);
    Watchdog dog("a text query of a Qt box");
    int start = 0, end = 0;
    // In " a b" the "b" is at 3 and the end at 4, so the end belongs to the last word. At 0 the
    // leading space is a piece of its own.
    EXPECT_EQ(text->textAtOffset(4, QAccessible::WordBoundary, &start, &end), QStringLiteral("b"));
    EXPECT_EQ(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
}

}  // namespace

}  // namespace velmora
