#include "shell/fonts.h"

#include <QFontDatabase>
#include <QStringList>

QFont makeFont(const FontSpec& spec, const QFont& base) {
    if (!spec.name) return base;
    QFont f(QString::fromLatin1(spec.name));
    f.setPointSizeF(spec.points);
    f.setBold(spec.bold);
    f.setUnderline(spec.underline);
    return f;
}

void installFontSubstitutes() {
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("Comic Sans MS"))) {
        QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                                   {QStringLiteral("Comic Neue"), QStringLiteral("Sans Serif")});
    }
    if (!families.contains(QStringLiteral("MS Sans Serif"))) {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    }
}
