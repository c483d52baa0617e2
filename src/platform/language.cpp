// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <optional>

namespace velmora {

namespace {

// Where the build puts the program's compiled catalogues, inside each program.
constexpr const char* CatalogueFolder = ":/i18n/";

// Qt mirrors its windows for a language whose translators answer "RTL" here; kept in the
// program's own catalogue so that Arabic mirrors even where Qt's catalogue is not installed.
[[maybe_unused]] constexpr const char* LayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString languageOnly(const QString& name) {
    return name.section(QLatin1Char('_'), 0, 0);
}

struct Loaded {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    std::optional<QLocale> shown;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

void unload(std::unique_ptr<QTranslator>& t) {
    if (!t) return;
    QCoreApplication::removeTranslator(t.get());
    t.reset();
}

}  // namespace

QStringList translatedLanguages() {
    return {QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
            QStringLiteral("pt_BR")};
}

QString chooseLanguage(const QStringList& preferred, const QStringList& available) {
    for (QString name : preferred) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "C" and "POSIX" are the untranslated locale.
        if (name == QLatin1String("C") || name == QLatin1String("POSIX")) return QString();
        const QString language = languageOnly(name);
        if (language.isEmpty()) continue;
        if (language == QLatin1String("en")) return QString();
        if (available.contains(name)) return name;
        if (available.contains(language)) return language;
        for (const QString& a : available) {
            if (languageOnly(a) == language) return a;
        }
    }
    return QString();
}

QLocale localeFor(const QString& language, const QLocale& desktop) {
    const QLocale wanted(language);
    // By name: the system locale itself takes its forms from LC_TIME and the like, which
    // need not speak the language at all (LANGUAGE=fr with LANG=C).
    return desktop.language() == wanted.language() ? QLocale(desktop.name()) : wanted;
}

bool loadLanguage(const QString& language) {
    Loaded& l = loaded();
    unload(l.program);
    unload(l.qt);
    l.shown.reset();
    if (language.isEmpty()) return true;
    auto qt = std::make_unique<QTranslator>();
    // Qt's catalogue for its own dialogs (file dialogs, message box buttons); without it, as
    // on a system without Qt's translations, those stay English.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        l.qt = std::move(qt);
    }
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral("velmora_") + language,
                       QString::fromLatin1(CatalogueFolder))) {
        return false;
    }
    QCoreApplication::installTranslator(program.get());
    l.program = std::move(program);
    if (language != QLatin1String("en")) l.shown = localeFor(language, QLocale::system());
    return true;
}

QLocale shownLocale() {
    return loaded().shown.value_or(QLocale());
}

QString shownNumber(qint64 number) {
    QLocale locale = shownLocale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

QString withShownDigits(const QString& text) {
    const QString zero = shownLocale().zeroDigit();
    if (zero == QLatin1String("0")) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool placeholder = i > 0 && text[i - 1] == QLatin1Char('%');
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && !placeholder) {
            // The locale's digits follow its zero, as Unicode lays out every set of them.
            const char32_t digit = zero.toUcs4().front() + char32_t(c.unicode() - '0');
            out += QString::fromUcs4(&digit, 1);
        } else {
            out += c;
        }
    }
    return out;
}

QString loadDesktopLanguage() {
    const QLocale desktop = QLocale::system();
    const QString language = chooseLanguage(desktop.uiLanguages(), translatedLanguages());
    // English takes the catalogue of its plural forms ("1 question", "2 questions").
    if (!loadLanguage(language.isEmpty() ? QStringLiteral("en") : language)) return QString();
    return language;
}

}  // namespace velmora
