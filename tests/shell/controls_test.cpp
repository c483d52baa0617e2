// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/checkbox.h"
#include "shell/colours.h"
#include "shell/commandbutton.h"
#include "shell/frame.h"
#include "shell/label.h"
#include "shell/layout.h"
#include "shell/optionbutton.h"
#include "shell/textbox.h"
#include "support/pixels.h"
#include "support/printers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <iterator>
#include <map>

namespace velmora {

namespace {

// Change runs inside setText, after the new text is stored: the handler reads text() and sees "a",
// then "". The second "a" equals the text held, so it adds nothing.
TEST(TextBox, DifferentTextRunsChangeNestedAndSameTextRunsNothing) {
    TextBox box;
    std::vector<QString> seen;
    box.Change = [&] { seen.push_back(box.text()); };
    box.setText("a");
    box.setText("a");
    box.setText("");
    EXPECT_EQ(seen, (std::vector<QString>{"a", ""}));
}

TEST(TextBox, TypingRunsKeyPressBeforeTheKeyReachesTheBoxAndThenChange) {
    QWidget window;
    TextBox box;
    // The window is declared before the box, so the box is destroyed first, while its widget's
    // parent still exists.
    box.widget()->setParent(&window);
    std::vector<std::pair<int, QString>> keys;
    int changes = 0;
    // Recording the text along with the key shows the order: 'a' is paired with an empty text,
    // Return (13) with "ab".
    box.KeyPress = [&](int k) { keys.emplace_back(k, box.text()); };
    box.Change = [&] { ++changes; };
    QTest::keyClicks(box.widget(), "ab");
    QTest::keyClick(box.widget(), Qt::Key_Return);
    EXPECT_EQ(box.text(), QStringLiteral("ab"));
    // Return is the third key press but leaves the text of a single-line box as it was, so Change
    // has run only for the two letters.
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0], std::make_pair(int('a'), QString()));
    EXPECT_EQ(keys[2], std::make_pair(13, QStringLiteral("ab")));
}

TEST(TextBox, MultiLineBoxShowsMarkupAsPlainText) {
    TextBox box(true);
    box.setText("<b>x</b> <img src=y>");
    // Read as rich text, the tags would be gone from toPlainText(). The cast is unchecked and
    // relies on a multi-line box having a QTextEdit.
    EXPECT_EQ(static_cast<QTextEdit*>(box.widget())->toPlainText(),
              QStringLiteral("<b>x</b> <img src=y>"));
}

// What the box's widget shows, and whether typing reaches it.
QString shownIn(const TextBox& box) {
    // qobject_cast gives null for a widget that is no QLineEdit. What is left is then taken for a
    // QTextEdit without a check, so a third kind of widget would need its own branch here.
    if (auto* line = qobject_cast<QLineEdit*>(box.widget())) return line->text();
    return static_cast<QTextEdit*>(box.widget())->toPlainText();
}
// Asks the widget, not locked(), because the two can differ: a box showing a cut text refuses
// typing while locked() is still false.
bool takesTyping(const TextBox& box) {
    if (auto* line = qobject_cast<QLineEdit*>(box.widget())) return !line->isReadOnly();
    return !static_cast<QTextEdit*>(box.widget())->isReadOnly();
}

// A text of a million characters without a space froze the window while it was laid out:
// a box shows only its start, and keeps the whole of it as its text.
TEST(TextBox, ShowsAtMostItsShownLengthAndKeepsTheWholeText) {
    const qsizetype n = TextBox::ShownLength;
    struct Case {
        qsizetype length;
        bool cut;
    };
    // The two sides of the limit, then a text far beyond it: n characters are shown whole, n + 1
    // is the shortest text that is cut.
    const Case cases[] = {{n, false}, {n + 1, true}, {1000000, true}};
    for (const bool multiLine : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "multi-line " << multiLine << ", " << c.length);
            TextBox box(multiLine);
            // The one "y" at the end tells whether the end was lost. At length n it is the last
            // character shown, at n + 1 it is the first one dropped.
            const QString text = QString(c.length - 1, QLatin1Char('x')) + QLatin1Char('y');
            box.setText(text);
            EXPECT_EQ(box.text(), text);
            const QString shown = shownIn(box);
            if (c.cut) {
                // The ellipsis comes on top of the n characters. For a text of n + 1 the shown
                // text is therefore just as long as the whole, and only its last character
                // differs.
                EXPECT_EQ(shown, text.left(n) + QChar(0x2026));
            } else {
                EXPECT_EQ(shown, text);
            }
            // Typing into the part shown would lose the rest.
            EXPECT_EQ(takesTyping(box), !c.cut);
            EXPECT_FALSE(box.locked());
            // A text that fits must lift the block on typing that the cut one brought, or the box
            // would stay read-only for good.
            box.setText(QStringLiteral("short"));
            EXPECT_EQ(shownIn(box), QStringLiteral("short"));
            EXPECT_TRUE(takesTyping(box));
        }
    }
}

// Going back to a short text makes a box writable again only if it isn't locked. Clearing the
// widget's read-only flag without asking for the lock would fail here.
TEST(TextBox, ALockedBoxStaysLockedAfterALongText) {
    TextBox box(true);
    box.setLocked(true);
    box.setText(QString(TextBox::ShownLength * 2, QLatin1Char('x')));
    box.setText(QStringLiteral("short"));
    EXPECT_TRUE(box.locked());
    EXPECT_FALSE(takesTyping(box));
}

TEST(Label, CaptionIsPlainText) {
    Label label;
    label.setCaption("<b>x</b>");
    auto* q = static_cast<QLabel*>(label.widget());
    // QLabel's default format guesses from the text and would draw this caption in bold. caption()
    // alone would not show that.
    EXPECT_EQ(q->textFormat(), Qt::PlainText);
    EXPECT_EQ(label.caption(), QStringLiteral("<b>x</b>"));
}

// What a control shows, not what it recorded: the colour its widget paints its face with, in
// its palette and in the middle of the empty control as drawn (a button's face is shaded from
// it, so there only its hue is the colour's). Set back, the control is drawn as before.
TEST(Colours, BackColourIsTheColourTheControlPaints) {
    QWidget window;
    Label label;
    TextBox box;
    CommandButton button;
    struct Case {
        Control* control;
        QPalette::ColorRole role;
        // Chooses the check of the drawn pixel: the exact colour, or for a shaded face only its
        // hue and a minimum of saturation.
        bool shaded;
    };
    const Case cases[] = {{&label, QPalette::Window, false},
                          {&box, QPalette::Base, false},
                          {&button, QPalette::Button, true}};
    int top = 0;
    for (const Case& c : cases) {
        // Parents are set before the window is shown, since show() also shows the children it has
        // by then. Steps of 50 leave 10 pixels between controls 40 high.
        c.control->widget()->setParent(&window);
        c.control->widget()->setGeometry(0, top, 120, 40);
        top += 50;
    }
    window.show();
    const QColor green(0, 255, 0);
    for (const Case& c : cases) {
        QWidget* widget = c.control->widget();
        const QPoint middle(widget->width() / 2, widget->height() / 2);
        const QImage before = widget->grab().toImage();
        const QColor was = c.control->backColor();
        c.control->setBackColor(green);
        EXPECT_EQ(widget->palette().color(c.role), green) << c.role;
        const QColor shown = widget->grab().toImage().pixelColor(middle);
        if (c.shaded) {
            EXPECT_EQ(shown.hsvHue(), green.hsvHue())
                << c.role << " " << shown.name().toStdString();
            // The hue alone would also match a grey with a faint green tint.
            EXPECT_GT(shown.hsvSaturation(), 128) << c.role << " " << shown.name().toStdString();
        } else {
            EXPECT_EQ(shown, green) << c.role << " " << shown.name().toStdString();
        }
        c.control->setBackColor(was);
        EXPECT_EQ(widget->grab().toImage(), before) << c.role;
    }
}

TEST(CommandButton, ValueTrueRunsClickAndFalseNothing) {
    CommandButton b;
    int clicks = 0;
    b.Click = [&] { ++clicks; };
    b.setValue(true);
    b.setValue(false);
    EXPECT_EQ(clicks, 1);
}

// pressLater only queues the press, so a handler that calls it finishes first. The second press is
// asked for while the button is enabled and is still dropped, because the button is disabled
// before the events are processed.
TEST(CommandButton, AutomaticPressRunsAfterTheHandlerAndNotWhenDisabled) {
    QWidget window;
    CommandButton b;
    b.widget()->setParent(&window);
    int clicks = 0;
    b.Click = [&] { ++clicks; };
    b.pressLater();
    EXPECT_EQ(clicks, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    b.pressLater();
    b.setEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
}

TEST(CommandButton, DisabledCaptionHasTheStylesDisabledColourAndEnabledTheColoursSet) {
    QWidget window;
    CommandButton b;
    b.widget()->setParent(&window);
    b.widget()->setGeometry(0, 0, 160, 60);
    // Large bold strokes have enough pixels of the full text colour to count; thin ones are mostly
    // smoothed edges.
    b.setFontSize(20);
    b.setFontBold(true);
    b.setCaption("NEXT");
    b.setBackColor(Colours::green());
    b.setForeColor(Colours::black());
    window.show();
    // This is the application's palette for the widget's class, so the colours set on this button
    // don't enter into it.
    const QColor disabledText =
        QApplication::palette(b.widget()).color(QPalette::Disabled, QPalette::ButtonText);
    ASSERT_GT(disabledText.lightness(), 100) << "the style's disabled text must differ from black";

    // Enabling it a second time shows that the colour set comes back after the disabled state.
    for (bool on : {true, false, true}) {
        b.setEnabled(on);
        const QImage drawn = drawnInside(b.widget());
        const int black = pixelsNear(drawn, Colours::black());
        if (on) {
            EXPECT_GT(black, 20) << "an enabled caption is drawn in the colour set";
        } else {
            EXPECT_EQ(black, 0) << "a disabled caption is not drawn in the colour set";
            EXPECT_GT(pixelsNear(drawn, disabledText, 30), 20);
        }
        // The face keeps the back colour set, in both states.
        EXPECT_GT(pixelsNear(drawn, Colours::green(), 110), drawn.width() * drawn.height() / 2)
            << on;
    }
}

// A button whose colours come back to ones it had is drawn with a face kept from before, and
// more colourings than it keeps push the oldest out: each time it shows the colour and the
// state it has then, as it did the first time.
TEST(CommandButton, ColoursTakenInTurnAreDrawnAsSetEachTime) {
    QWidget window;
    CommandButton b;
    b.widget()->setParent(&window);
    b.widget()->setGeometry(0, 0, 80, 200);
    b.setCaption("NEXT");
    window.show();
    // Five colours in two states make ten colourings a round. The second is the button's own
    // colour at the start, read before any other is set.
    const QColor colours[] = {Colours::green(), b.backColor(), QColor(255, 0, 0), QColor(0, 0, 255),
                              QColor(255, 255, 0)};
    std::map<std::pair<int, bool>, QImage> first;
    for (int round = 0; round < 3; ++round) {
        for (int c = 0; c < int(std::size(colours)); ++c) {
            for (bool on : {true, false}) {
                b.setBackColor(colours[c]);
                b.setEnabled(on);
                const QImage drawn = b.widget()->grab().toImage();
                // try_emplace stores the picture only if the key is new. Round 0 fills the map,
                // and rounds 1 and 2 get the stored picture back to compare with.
                const auto [seen, fresh] = first.try_emplace({c, on}, drawn);
                if (!fresh) {
                    EXPECT_EQ(drawn, seen->second) << c << " " << on << " " << round;
                }
                // Read near the top, not in the middle, because this button has a caption that
                // could lie under the point.
                const QColor face = drawn.pixelColor(drawn.width() / 2, 12);
                // A grey has no hue to compare, and the button's own colour may be one.
                if (colours[c].hsvSaturation() > 0) {
                    EXPECT_EQ(face.hsvHue(), colours[c].hsvHue()) << c << " " << on;
                }
            }
        }
    }
}

// Two option buttons of one group inside a frame. Both handlers write to the same list, so a test
// can check which button ran Click, how often and in what order.
class Options : public ::testing::Test {
protected:
    void SetUp() override {
        applyLayout(&window, {{&frame, nullptr, 0, 0, 3000, 3000, nullptr, {}, Plain},
                              {&a, &frame, 100, 100, 1000, 300, "a", {}, Plain},
                              {&b, &frame, 100, 500, 1000, 300, "b", {}, Plain}});
        // Each button gets the whole group, itself included, as selecting either one has to clear
        // the other.
        a.setGroup({&a, &b});
        b.setGroup({&a, &b});
        a.Click = [&] { clicks.push_back("a"); };
        b.Click = [&] { clicks.push_back("b"); };
        window.show();
    }
    // Declared first, the window is destroyed last, after the controls laid out in it.
    QWidget window;
    Frame frame;
    OptionButton a, b;
    std::vector<QString> clicks;
};

TEST_F(Options, ValueTrueSelectsClearsOthersAndClicksOnce) {
    a.setValue(true);
    b.setValue(true);
    // Selecting the selected button again runs no Click. Neither does clearing, whether by
    // setValue(false) or by the other button's selection, so two entries remain.
    b.setValue(true);
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(b.value());
    b.setValue(false);
    EXPECT_FALSE(b.value());
    EXPECT_FALSE(a.value());  // all may be cleared
    EXPECT_EQ(clicks, (std::vector<QString>{"a", "b"}));
}

TEST_F(Options, UserClickGoesThroughTheSameRuleAndNeverClears) {
    QTest::mouseClick(a.widget(), Qt::LeftButton, {}, QPoint(8, a.widget()->height() / 2));
    // A second click on the selected button neither clears it nor runs Click again.
    QTest::mouseClick(a.widget(), Qt::LeftButton, {}, QPoint(8, a.widget()->height() / 2));
    EXPECT_TRUE(a.value());
    QTest::keyClick(b.widget(), Qt::Key_Space);
    EXPECT_TRUE(b.value());
    EXPECT_FALSE(a.value());
    EXPECT_EQ(clicks, (std::vector<QString>{"a", "b"}));
}

TEST_F(Options, DisabledFrameBlocksInputButKeepsOwnEnabled) {
    frame.setEnabled(false);
    QTest::mouseClick(a.widget(), Qt::LeftButton, {}, QPoint(8, a.widget()->height() / 2));
    EXPECT_FALSE(a.value());
    // enabled() tells the button's own setting, not whether input reaches it: the disabled frame
    // blocks the click although this is still true.
    EXPECT_TRUE(a.enabled());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Options, EnterArrivesAsKeyPress13) {
    int key = 0;
    a.KeyPress = [&](int k) { key = k; };
    // Qt's own code for Return is not 13, so the control has to translate it before it calls
    // KeyPress.
    QTest::keyClick(a.widget(), Qt::Key_Return);
    EXPECT_EQ(key, 13);
}

TEST(CheckBox, ValueIsZeroOrOne) {
    CheckBox c;
    c.setValue(1);
    EXPECT_EQ(c.value(), 1);
    c.setValue(0);
    EXPECT_EQ(c.value(), 0);
}

}  // namespace

}  // namespace velmora
