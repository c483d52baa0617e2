// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/lightpalette.h"

namespace velmora {

namespace {

// One role in the active, the disabled and the inactive group, as 0xAARRGGBB.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb active, disabled, inactive;
};

constexpr RoleColours Light[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe, 0xff000000},
    {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe, 0xff9f9f9f},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe, 0xff000000},
    {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe, 0xff000000},
    {QPalette::Base, 0xffffffff, 0xffefefef, 0xffffffff},
    {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1, 0xff767676},
    // Fusion's blue, darker: white on Fusion's own is 3.7 to 1, on this 5.4 to 1.
    {QPalette::Highlight, 0xff26709e, 0xff919191, 0xff26709e},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
};

}  // namespace

QPalette lightPalette() {
    QPalette p;
    for (const RoleColours& c : Light) {
        // Set, not left to inherit: every role counts as the program's own.
        p.setBrush(QPalette::Active, c.role, QColor::fromRgba(c.active));
        p.setBrush(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
        p.setBrush(QPalette::Inactive, c.role, QColor::fromRgba(c.inactive));
    }
    return p;
}

}  // namespace velmora
