// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic presses paced to the screen's frames, and text boxes that keep their alignment
// when their text is set.
#include "shell/commandbutton.h"
#include "shell/layout.h"
#include "shell/textbox.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QThread>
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
