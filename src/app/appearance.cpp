// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appearance.h"

#include "shell/fonts.h"
#include "shell/programstyle.h"

#include <QApplication>

namespace velmora {

void setUpAppearance() {
    QApplication::setStyle(new ProgramStyle);
    installProgramPalette();
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    installFontSubstitutes();
}

}  // namespace velmora
