// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tests inside a QApplication on the offscreen platform, so window tests work
// without a display.
#include "shell/programstyle.h"
#include "support/offscreenwarnings.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    velmora::dropOffscreenRaiseWarning();
    QApplication::setStyle(new velmora::ProgramStyle);
    return RUN_ALL_TESTS();
}
