// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programstyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {

namespace {

// A menu bar too narrow for its menus, shown, so that its extension button appears.
struct SqueezedBar {
    explicit SqueezedBar(QStyle* style, Qt::LayoutDirection direction) {
        window.setStyle(style);
        window.setLayoutDirection(direction);
        window.resize(70, 40);
        bar = new QMenuBar(&window);
        bar->setStyle(style);
        for (const char* name : {"&File", "&View", "&Help", "&Combine"})
            bar->addMenu(QString::fromLatin1(name));
        bar->setGeometry(0, 0, 70, 30);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QToolButton* extension() const {
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->isVisible()) return b;
        return nullptr;
    }

    QWidget window;
    QMenuBar* bar = nullptr;
};

TEST(ProgramStyle, ExtensionButtonLooksAsFusionDrawsIt) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ProgramStyle program;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QStyleOption option;
        option.direction = direction;
        const QIcon fusionIcon =
            fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        // Two bars drawn alike, one with the program's own icon, one with Fusion's.
        SqueezedBar ours(&program, direction);
        SqueezedBar theirs(&program, direction);
        QToolButton* mine = ours.extension();
        QToolButton* reference = theirs.extension();
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(reference, nullptr);
        reference->setIcon(fusionIcon);
        const QImage drawn = mine->grab().toImage();
        EXPECT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn, reference->grab().toImage());
        // The icon itself, asked for at a size, as a tool bar would.
        const QSize size(16, 16);
        EXPECT_EQ(mine->icon().pixmap(size).toImage(), fusionIcon.pixmap(size).toImage());
        EXPECT_EQ(mine->icon().availableSizes(), fusionIcon.availableSizes());
    }
}

TEST(ProgramStyle, OtherIconsAreFusionsOwn) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ProgramStyle program;
    for (const QStyle::StandardPixmap icon : {QStyle::SP_DirIcon, QStyle::SP_MessageBoxWarning}) {
        const QSize size(32, 32);
        EXPECT_EQ(program.standardIcon(icon).pixmap(size).toImage(),
                  fusion->standardIcon(icon).pixmap(size).toImage());
    }
}

}  // namespace

}  // namespace velmora
