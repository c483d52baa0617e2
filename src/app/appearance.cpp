// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appearance.h"

#include "shell/fonts.h"
#include "shell/programstyle.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstdint>
#include <cstring>

namespace velmora {

void setUpAppearance() {
    QApplication::setStyle(new ProgramStyle);
    installProgramPalette();
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // The desktop matches the windows to the menu entry by this name, and shows the icon in
    // the task bar and the window's title bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    installFontSubstitutes();
}

void installWindowIcon() {
    QApplication::setWindowIcon(windowIcon());
}

QIcon windowIcon() {
    // Not compressed, so this is the resource's own memory, not a copy.
    const QByteArray pixels = QResource(QStringLiteral(":/icons/velmora.argb")).uncompressedData();
    std::uint32_t size[2] = {0, 0};
    if (pixels.size() < qsizetype(sizeof size)) return {};
    std::memcpy(size, pixels.constData(), sizeof size);
    // At most a size that cannot overflow the sums below, and exactly as many bytes as it says.
    if (size[0] == 0 || size[1] == 0 || size[0] > 4096 || size[1] > 4096) return {};
    const qsizetype row = qsizetype(size[0]) * 4;
    if (pixels.size() != qsizetype(sizeof size) + row * size[1]) return {};
    QImage image{int(size[0]), int(size[1]), QImage::Format_ARGB32_Premultiplied};
    if (image.isNull()) return {};
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(y), pixels.constData() + sizeof size + row * y, size_t(row));
    }
    return QIcon(QPixmap::fromImage(std::move(image)));
}

}  // namespace velmora
