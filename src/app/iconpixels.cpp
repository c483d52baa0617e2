// SPDX-License-Identifier: GPL-3.0-or-later
// Run while building: writes the pixels of a window icon, decoded from its PNG file, in the
// form windowIcon() (appearance.h) shows them without decoding an image: the width and the
// height as 32-bit numbers, then the rows of 32-bit premultiplied ARGB pixels, all in this
// machine's byte order.
//   velmora_iconpixels IN.png OUT
#include "files/atomicwrite.h"

#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: velmora_iconpixels IN.png OUT\n", stderr);
        return 2;
    }
    const QImage image =
        QImage(QFile::decodeName(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read the image %s\n", argv[1]);
        return 1;
    }
    const std::uint32_t size[2] = {std::uint32_t(image.width()), std::uint32_t(image.height())};
    QByteArray bytes(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    const velmora::WriteOutcome written =
        velmora::replaceNativeFile(QFile::decodeName(argv[2]), bytes);
    if (!written.ok) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[2], qPrintable(written.reason));
        return 1;
    }
    return 0;
}
