// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programstyle.h"
#include "shell/focusmark.h"
#include "support/textcontrast.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

// A menu bar too narrow for its menus, shown, so that its extension button appears.
struct SqueezedBar {
    // The style is set on the window and on the bar because a widget's style does not pass to its
    // children, whereas the layout direction does. Four menus cannot fit in 70 pixels, which
    // forces the extension button to appear.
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
    // Returns the first visible tool button of the bar, or null if there is none, so callers check
    // the result before using it.
    QToolButton* extension() const {
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->isVisible()) return b;
        return nullptr;
    }

    QWidget window;
    // Owned by window as its child and deleted with it.
    QMenuBar* bar = nullptr;
};

TEST(ProgramStyle, ExtensionButtonLooksAsFusionDrawsIt) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Setting a style on a widget does not hand over ownership, so this object must outlive the
    // bars made in the loop.
    ProgramStyle program;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QStyleOption option;
        // No widget is passed to standardIcon, so the option is what tells Fusion the direction.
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
        // Only the icon is exchanged; both bars keep the same style, size and direction, so a
        // difference between the images comes from the icon.
        reference->setIcon(fusionIcon);
        const QImage drawn = mine->grab().toImage();
        // Two null images would compare equal, so an empty grab has to be ruled out first.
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
        // QIcon has no equality operator, so the icons are compared by the pixels they give at one
        // size.
        EXPECT_EQ(program.standardIcon(icon).pixmap(size).toImage(),
                  fusion->standardIcon(icon).pixmap(size).toImage());
    }
}

// A desktop with a dark theme: its colours are the program's until it fixes its own.
TEST(ProgramPalette, ADarkDesktopGetsTheLightColoursWithTheirContrast) {
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(0x3d, 0x3d, 0x3d), QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x1e, 0x2a, 0x38));
    QApplication::setPalette(dark);

    installProgramPalette();
    const QPalette now = QApplication::palette();
    const QPalette light = QApplication::style()->standardPalette();
    // Fusion's own light colours (as it gives them on a light desktop, where these tests run),
    // every role of every group, but for the darker highlight.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto g = QPalette::ColorGroup(group);
            const auto role = QPalette::ColorRole(r);
            // NoRole lies inside the range of the loop but names no colour.
            if (role == QPalette::NoRole) continue;
            // The highlight is darker in the active and inactive groups only; the disabled one
            // must equal the light palette's, so it falls through to the exact comparison.
            if (role == QPalette::Highlight && g != QPalette::Disabled) {
                EXPECT_LT(now.color(g, role).lightness(), light.color(g, role).lightness());
                continue;
            }
            // As painted: eight bits a channel.
            EXPECT_EQ(now.color(g, role).rgba(), light.color(g, role).rgba())
                << group << " " << role;
        }
    }
    const QColor green(0, 255, 0), black(0, 0, 0);
    struct Pair {
        const char* what;
        QColor text, back;
        double least;
    };
    // Black and green are fixed colours, not palette roles, so the palette has to keep its
    // contrast against them as well.
    const Pair pairs[] = {
        {"window text", now.color(QPalette::WindowText), now.color(QPalette::Window), 4.5},
        {"box text", now.color(QPalette::Text), now.color(QPalette::Base), 4.5},
        {"black choice text on a box", black, now.color(QPalette::Base), 4.5},
        {"black choice text on the face", black, now.color(QPalette::Button), 4.5},
        {"button text", now.color(QPalette::ButtonText), now.color(QPalette::Button), 4.5},
        {"label text on green", now.color(QPalette::WindowText), green, 4.5},
        {"button text on green", now.color(QPalette::ButtonText), green, 4.5},
        {"selected entry", now.color(QPalette::HighlightedText), now.color(QPalette::Highlight),
         4.5},
    };
    for (const Pair& p : pairs) EXPECT_GE(contrastRatio(p.text, p.back), p.least) << p.what;

    // The focus ring, as drawn, against the window around it and a green box inside it.
    QWidget window;
    window.resize(200, 80);
    auto* box = new QLineEdit(&window);
    box->setGeometry(20, 20, 120, 30);
    auto* ring = new FocusMark(&window);
    window.show();
    box->setFocus();
    QApplication::processEvents();
    // The ring must have taken up the focused box before its colour is sampled below.
    ASSERT_EQ(ring->marked(), box);
    // The corner pixel of the grabbed ring gives the colour that is really drawn, which need not
    // be a palette entry.
    const QColor drawn = ring->grab().toImage().pixelColor(0, 0);
    EXPECT_GE(contrastRatio(drawn, now.color(QPalette::Window)), 3.0);
    EXPECT_GE(contrastRatio(drawn, green), 3.0);
    EXPECT_GE(contrastRatio(drawn, now.color(QPalette::Base)), 3.0);

    QApplication::setPalette(before);
}

// At any font size every menu item is drawn whole, never shortened with an ellipsis.
TEST(ProgramStyle, MenuItemsAreNeverShortened) {
    // Declared outside the loops so that it outlives each menu that uses it.
    ProgramStyle program;
    // The sizes include a fractional one, which is why the font is set with setPointSizeF.
    for (const double points : {8.0, 9.0, 12.0, 14.25, 18.0, 24.0, 31.0, 40.0, 60.0}) {
        for (const bool bold : {false, true}) {
            QMenu menu;
            menu.setStyle(&program);
            QFont font = menu.font();
            font.setPointSizeF(points);
            font.setBold(bold);
            menu.setFont(font);
            // The ampersands mark the shortcut letters. The text searched for below starts after
            // the ampersand, so it is found whether or not the painted text keeps it.
            for (const char* item : {"Take &Test", "&Make Test", "&Combine Tests", "E&xit"})
                menu.addAction(QString::fromLatin1(item));
            // The menu is never shown, so it has to be given the size its items ask for before it
            // is painted.
            menu.adjustSize();
            const QString all = textsPainted(&menu).join(QString());
            EXPECT_FALSE(all.contains(QChar(0x2026))) << points << " " << all.toStdString();
            // A menu that painted nothing would have no ellipsis either, so the longest item must
            // also be found whole.
            EXPECT_TRUE(all.contains(QStringLiteral("Combine Tests")))
                << points << " " << all.toStdString();
        }
    }
}

}  // namespace

}  // namespace velmora
