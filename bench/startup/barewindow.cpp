// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window of the size of Velmora's main window (769 x 505 pixels) with one label,
// shown and painted once; the yardstick for the program's start-up.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

using namespace velmora;

int main(int argc, char* argv[]) {
    FreshHome home;
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(769, 505);
    QLabel label(QStringLiteral("A bare window"), &window);
    label.move(24, 24);
    QuitAfterFirstPaint quit(&window);
    window.show();
    // As the program brings its window to the front: without a window manager, as under Xvfb,
    // a window only shown does not become active.
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}
