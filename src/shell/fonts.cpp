// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace velmora {

QFont makeFont(const FontChoice& wanted, const QFont& base) {
    // A null name returns base unchanged; the choice's points, bold and underline are then
    // ignored.
    if (!wanted.name) return base;
    QFont f(QString::fromLatin1(wanted.name));
    f.setPointSizeF(wanted.points);
    f.setBold(wanted.bold);
    f.setUnderline(wanted.underline);
    return f;
}

void installFontSubstitutes() {
    const QStringList families = QFontDatabase::families();
    // An installed family is left without substitutes of ours.
    if (!families.contains(QStringLiteral("Comic Sans MS"))) {
        QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                                   {QStringLiteral("Comic Neue"), QStringLiteral("Sans Serif")});
    }
    if (!families.contains(QStringLiteral("MS Sans Serif"))) {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    }
}

}  // namespace velmora
