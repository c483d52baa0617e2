// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace velmora {

// The languages the program's windows are translated into, as their catalogues are named
// ("fr", "pt_BR", ...). English is the language of the source texts and has no catalogue.
QStringList translatedLanguages();

// The catalogue to load for the desktop's languages in order of preference (as
// QLocale::uiLanguages gives them, "fr-CA" or "fr_CA"): the first of them that is English or
// has a catalogue wins, by its whole name or by its language alone ("de" for "de-AT", "pt_BR"
// for "pt-PT"). Empty means English, also when no language of the list is translated.
QString chooseLanguage(const QStringList& preferred, const QStringList& available);

// The locale dates, times and numbers are shown in for a translated language: the desktop's
// territory's where it speaks that language (so "fr_CA" keeps its forms), else the
// language's; the forms are those Qt knows for that locale.
QLocale localeFor(const QString& language, const QLocale& desktop);

// The locale of what the windows show: that of the language loaded, or QLocale() in English.
// Files keep QLocale()'s forms whatever the language.
QLocale shownLocale();

// A number as the windows show it: in the digits of shownLocale(), without group separators
// (so "1000" in English, "١٠٠٠" in Arabic).
QString shownNumber(qint64 number);

// A translated text with its digits in those of shownLocale(), the digits of its placeholders
// ("%1") kept: for the count tr() writes in for "%n", before the arguments go in.
QString withShownDigits(const QString& text);

// Loads the catalogue of `language` and Qt's own for its dialogs, in place of any loaded
// before: "en" the English plural forms, an empty language none at all. Returns false when
// the program's catalogue is missing. Needs a QCoreApplication.
bool loadLanguage(const QString& language);

// The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them) loaded at
// start. Returns the language loaded, empty for English.
QString loadDesktopLanguage();

}  // namespace velmora
