// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic presses paced to the screen's frames, and text boxes that keep their alignment
// when their text is set.
#include "shell/commandbutton.h"
#include "shell/focusmark.h"
#include "shell/formwindow.h"
#include "shell/frame.h"
#include "shell/layout.h"
#include "shell/pressqueue.h"
#include "shell/textbox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {

namespace {

// A button whose Click presses it again automatically, `chain` times in all.
struct Chain {
    QWidget window;
    CommandButton button;
    std::vector<int> order;
    int left;
    bool nested = false;

    Chain(int chain, unsigned long sleepMs) : left(chain) {
        button.widget()->setParent(&window);
        button.Click = [this, sleepMs] {
            EXPECT_FALSE(nested) << "a press ran inside the handler that asked for it";
            nested = true;
            order.push_back(int(order.size()));
            if (sleepMs) QThread::msleep(sleepMs);
            if (--left > 0) button.pressLater();
            nested = false;
        };
    }
};

TEST(AutomaticPresses, AChainRunsPressAfterPressInOneTurnOfTheEventLoop) {
    Chain c(200, 0);
    c.button.pressLater();
    EXPECT_TRUE(c.order.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(c.order.size(), 200u);
}

TEST(AutomaticPresses, AChainLongerThanAFrameGivesTheEventLoopItsTurn) {
    // Each press takes longer than a frame, so each turn of the event loop runs one.
    Chain c(3, 25);
    c.button.pressLater();
    QCoreApplication::processEvents();
    EXPECT_EQ(c.order.size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.order.size(), 2u);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.order, (std::vector<int>{0, 1, 2}));
}

TEST(AutomaticPresses, APressOfAButtonGoneIsDropped) {
    int clicks = 0;
    {
        QWidget window;
        CommandButton b;
        b.widget()->setParent(&window);
        b.Click = [&] { ++clicks; };
        b.pressLater();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
}

// A window with a box of each kind and a button, in the client area and in a frame.
struct Shown {
    FormWindow window{QStringLiteral("w"), 6000, 4000, TitleButtons::None};
    Frame frame;
    TextBox area{true};
    TextBox line;
    CommandButton button;
    CommandButton framed;

    Shown() {
        applyLayout(window.client(), {{&frame, nullptr, 100, 100, 3000, 3000, "", {}, Plain},
                                      {&area, &frame, 100, 200, 2000, 800, nullptr, {}, Plain},
                                      {&framed, &frame, 100, 1200, 1500, 500, "F", {}, Plain},
                                      {&line, nullptr, 3500, 100, 2000, 400, nullptr, {}, Plain},
                                      {&button, nullptr, 3500, 800, 1500, 500, "B", {}, Plain}});
        window.setShown(true);
    }
    QString shownArea() const { return static_cast<QTextEdit*>(area.widget())->toPlainText(); }
    QString shownLine() const { return static_cast<QLineEdit*>(line.widget())->text(); }
    QString shownCaption() const { return button.shownCaption(); }
};

TEST(AutomaticPresses, WhatTheyChangeIsShownByTheEndOfTheirTurn) {
    Shown s;
    int left = 20;
    std::vector<QString> seen;
    s.line.Change = [&] { seen.push_back(s.line.text()); };
    s.button.Click = [&] {
        const QString n = QString::number(left);
        s.area.setText(QStringLiteral("area ") + n);
        s.line.setText(QStringLiteral("line ") + n);
        s.button.setCaption(QStringLiteral("C") + n);
        if (--left > 0) s.button.pressLater();
    };
    s.button.pressLater();
    QCoreApplication::processEvents();
    ASSERT_EQ(left, 0);
    // Every set ran its Change at once, and the controls show the last texts.
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(s.area.text(), QStringLiteral("area 1"));
    EXPECT_EQ(s.shownArea(), QStringLiteral("area 1"));
    EXPECT_EQ(s.shownLine(), QStringLiteral("line 1"));
    EXPECT_EQ(s.button.caption(), QStringLiteral("C1"));
    EXPECT_EQ(s.shownCaption(), QStringLiteral("C1"));
    EXPECT_EQ(s.button.widget()->accessibleName(), QStringLiteral("C1"));

    // Outside a chain a set is shown at once.
    s.area.setText(QStringLiteral("now"));
    s.button.setCaption(QStringLiteral("Now"));
    EXPECT_EQ(s.shownArea(), QStringLiteral("now"));
    EXPECT_EQ(s.shownCaption(), QStringLiteral("Now"));
}

TEST(AutomaticPresses, AWindowPaintedDuringAPressShowsItsControlsAsTheyAre) {
    // A press that waits for the user (a message box) lets the window paint in the meantime.
    Shown s;
    QString shownThen;
    s.button.Click = [&] {
        s.area.setText(QStringLiteral("asked"));
        s.window.update();
        QEventLoop wait;
        QTimer::singleShot(50, &wait, &QEventLoop::quit);
        wait.exec();
        shownThen = s.shownArea();
    };
    s.button.pressLater();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownThen, QStringLiteral("asked"));
}

TEST(AutomaticPresses, TheUsersInputIsDroppedWhilePressesAreQueuedOutsideTheMenuBar) {
    Shown s;
    s.window.addMenu(QStringLiteral("File"));
    int clicks = 0;
    int presses = 0;
    s.framed.Click = [&] { ++clicks; };
    s.button.Click = [&] {
        if (++presses < 3) s.button.pressLater();
    };
    s.button.pressLater();
    EXPECT_TRUE(inputHeldBack(s.framed.widget()));
    EXPECT_TRUE(inputHeldBack(s.window.client()));
    EXPECT_FALSE(inputHeldBack(s.window.menuBar()));
    QTest::mouseClick(s.framed.widget(), Qt::LeftButton);
    QTest::keyClick(s.framed.widget(), Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
    while (presses < 3) QCoreApplication::processEvents();
    EXPECT_FALSE(inputHeldBack(s.framed.widget()));
    QTest::mouseClick(s.framed.widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "the input was kept and replayed, or not let through again";
}

// The focus ring of a window.
FocusMark* markOf(QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* mark = dynamic_cast<FocusMark*>(child)) return mark;
    }
    return nullptr;
}

// Counts what shows, hides or moves a widget to another parent.
struct ShowCount : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide ||
            e->type() == QEvent::ParentChange) {
            ++count;
        }
        return false;
    }
};

TEST(FocusMark, FollowsTheFocusByMovingOnlyAndIsPlacedOnceAChainTurn) {
    Shown s;
    FocusMark* mark = markOf(s.window);
    ASSERT_NE(mark, nullptr);
    // The offscreen platform has no active window; the window is made the focus window.
    QApplication::setActiveWindow(&s.window);
    ShowCount shows;
    mark->installEventFilter(&shows);
    auto ring = [&](Control& c) {
        return QRect(c.widget()->mapTo(&s.window, QPoint(-2, -2)),
                     c.widget()->size() + QSize(4, 4));
    };
    for (Control* c : {static_cast<Control*>(&s.area), static_cast<Control*>(&s.button),
                       static_cast<Control*>(&s.framed), static_cast<Control*>(&s.line)}) {
        c->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c->widget());
        EXPECT_EQ(mark->marked(), c->widget());
        EXPECT_EQ(mark->geometry(), ring(*c));
        EXPECT_TRUE(mark->isVisible());
    }
    // The ring follows its control when it moves.
    s.line.widget()->move(s.line.widget()->pos() + QPoint(7, 3));
    EXPECT_EQ(mark->geometry(), ring(s.line));
    // A control hidden gives the focus, and the ring, to the next.
    s.line.setVisible(false);
    ASSERT_NE(QApplication::focusWidget(), s.line.widget());
    EXPECT_EQ(mark->marked(), QApplication::focusWidget());
    EXPECT_EQ(mark->geometry(), ring(s.button));
    EXPECT_EQ(shows.count, 0) << "the ring was shown, hidden or moved to another parent";

    // In a chain of presses the ring goes where the focus is at the end of the turn.
    int left = 9;
    s.button.Click = [&] {
        (left % 2 ? static_cast<Control&>(s.framed) : s.area).setFocus();
        if (--left > 0) s.button.pressLater();
    };
    s.button.pressLater();
    QCoreApplication::processEvents();
    ASSERT_EQ(left, 0);
    EXPECT_EQ(mark->marked(), s.framed.widget());
    EXPECT_EQ(mark->geometry(), ring(s.framed));
    EXPECT_EQ(shows.count, 0);
}

// Where the first character of each paragraph of the box starts, in pixels from its left.
std::vector<qreal> paragraphStarts(TextBox& box) {
    auto* edit = static_cast<QTextEdit*>(box.widget());
    edit->document()->documentLayout();  // laid out on demand
    std::vector<qreal> starts;
    for (QTextBlock b = edit->document()->firstBlock(); b.isValid(); b = b.next()) {
        const QTextLine line = b.layout()->lineAt(0);
        starts.push_back(line.isValid() ? line.cursorToX(0) : -1);
    }
    return starts;
}

TEST(TextBox, SeveralLineBoxKeepsItsAlignmentForEveryTextSet) {
    struct Case {
        unsigned look;
        bool centred;
    };
    for (const Case& c : {Case{Centred, true}, Case{Plain, false}}) {
        SCOPED_TRACE(c.centred ? "centred" : "left");
        QWidget window;
        TextBox box(true);
        applyLayout(&window, {{&box, nullptr, 0, 0, 6000, 1500, nullptr, {}, c.look}});
        window.show();
        for (const char* text : {"ab", "first\nsecond", "x"}) {
            box.setText(QString::fromLatin1(text));
            for (const qreal x : paragraphStarts(box)) {
                if (c.centred) {
                    EXPECT_GT(x, box.widget()->width() / 4) << text;
                } else {
                    EXPECT_LT(x, 10) << text;
                }
            }
        }
    }
}

}  // namespace

}  // namespace velmora
