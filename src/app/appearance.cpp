// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appearance.h"

#include "shell/fonts.h"

#include <QApplication>

namespace velmora {

void setUpAppearance() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    installFontSubstitutes();
}

}  // namespace velmora
