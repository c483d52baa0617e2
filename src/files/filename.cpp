// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/filename.h"

#include <QFile>

namespace velmora {

// Measures and cuts names by their encoded size on disk, not by their UTF-16 length.
qsizetype fileNameBytes(const QString& name) {
    return QFile::encodeName(name).size();
}

QString cutToFileNameBytes(const QString& text, qsizetype maxBytes) {
    qsizetype bytes = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        // A surrogate pair is measured whole: "a" and a four-byte character need 5 bytes, so a
        // limit of 4 keeps only "a".
        const qsizetype units =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const qsizetype size = fileNameBytes(text.mid(at, units));
        if (bytes + size > maxBytes) break;
        bytes += size;
        at += units;
    }
    return text.left(at);
}

}  // namespace velmora
