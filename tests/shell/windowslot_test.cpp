// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windowslot.h"
#include "shell/commandbutton.h"
#include "shell/label.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {

namespace {

int loads = 0;

struct Sample {
    FormWindow window{"Sample", 1500, 1500, TitleButtons::Close};
    int state = 0;
    FormWindow& form() { return window; }
    void Form_Load() { ++loads; }
};

TEST(WindowSlot, LoadsOnFirstUseKeepsWhileHiddenAndClosingDiscards) {
    loads = 0;
    WindowSlot<Sample> slot([] { return std::make_unique<Sample>(); });
    slot.hideIfLoaded();
    EXPECT_FALSE(slot.isLoaded());
    slot.get().state = 7;
    slot.get().form().setShown(true);
    EXPECT_EQ(loads, 1);
    slot.get().form().setShown(false);
    EXPECT_EQ(slot.get().state, 7);
    EXPECT_EQ(loads, 1);

    slot.get().form().setShown(true);
    slot.get().form().close();  // the close button
    EXPECT_FALSE(slot.isLoaded());
    QCoreApplication::processEvents();
    EXPECT_EQ(slot.get().state, 0);
    EXPECT_EQ(loads, 2);
}

TEST(FormWindow, ClientAreaHasTheSizeInTwips) {
    FormWindow w("Sized", 11535, 7575, TitleButtons::None);
    EXPECT_EQ(w.client()->size(), QSize(769, 505));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Placed inside the screen's free area when it fits, centred; when it does not (a large scale
// on a small screen), at the area's top left, so the title bar and menu stay on the screen.
TEST(FormWindow, IsPlacedInsideTheScreenAtAnySize) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        int widthTwips, heightTwips;
    };
    for (const Case c :
         {Case{3000, 3000}, Case{area.width() * 15 * 2, 3000}, Case{3000, area.height() * 15 * 2},
          Case{area.width() * 30, area.height() * 30}}) {
        FormWindow w("Placed", c.widthTwips, c.heightTwips, TitleButtons::None);
        w.addMenu(QStringLiteral("&File"));
        w.setShown(true);
        const QRect at = w.frameGeometry();
        EXPECT_GE(at.left(), area.left()) << c.widthTwips << " x " << c.heightTwips;
        EXPECT_GE(at.top(), area.top()) << c.widthTwips << " x " << c.heightTwips;
        if (at.width() <= area.width()) {
            EXPECT_LE(at.right(), area.right());
            EXPECT_LE(std::abs(at.center().x() - area.center().x()), 1);
        }
        if (at.height() <= area.height()) {
            EXPECT_LE(at.bottom(), area.bottom());
        }
    }
}

// Counts the paint events of each widget.
class Paints : public QObject {
public:
    Paints() { qApp->installEventFilter(this); }
    ~Paints() override { qApp->removeEventFilter(this); }
    int of(const Control& c) const { return count_.value(c.widget()); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count_[o];
        return false;
    }

private:
    QHash<const QObject*, int> count_;
};

// A button repaints itself at once when pressed and again when released, before its Click
// runs; all of that is painted with the Click's own changes, once, when the event loop is
// reached.
TEST(FormWindow, AStepIsPaintedOnceWhenTheEventLoopIsReached) {
    FormWindow window("Painted", 3000, 1500, TitleButtons::None);
    CommandButton button;
    Label label;
    button.widget()->setParent(window.client());
    button.widget()->setGeometry(10, 10, 80, 30);
    label.widget()->setParent(window.client());
    label.widget()->setGeometry(10, 50, 80, 30);
    button.Click = [&] { label.setCaption(QStringLiteral("Clicked")); };
    window.setShown(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    // The event loop reached: what is posted, and what that posts in turn.
    auto reachLoop = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    Paints paints;
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    EXPECT_EQ(paints.of(button), 0) << "painted inside the click";
    reachLoop();
    EXPECT_EQ(paints.of(button), 1);
    EXPECT_EQ(paints.of(label), 1);

    // A click while Qt's own update of the window waits: nothing is lost, then or after, and
    // an update that no input brought is painted at the first turn of the loop, as Qt does.
    label.widget()->update();
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    reachLoop();
    EXPECT_EQ(paints.of(button), 2);
    EXPECT_EQ(paints.of(label), 2);
    label.setCaption(QStringLiteral("Again"));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.of(label), 3) << "the window stopped painting, or waited a turn";
}

}  // namespace

}  // namespace velmora
