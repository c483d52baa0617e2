#include "app/appearance.h"

#include "shell/fonts.h"

#include <QApplication>

void setUpAppearance() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    installFontSubstitutes();
}
