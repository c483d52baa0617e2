// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windowslot.h"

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

}  // namespace

}  // namespace velmora
