// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Choice {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    QStringList preferred;
    // Empty stands for English, whether it was asked for or is the fallback; otherwise the code as
    // the translations spell it, with an underscore.
    QString chosen;
};

class ChooseLanguage : public testing::TestWithParam<Choice> {};

// The desktop's languages in order; the first that is English or translated wins.
TEST_P(ChooseLanguage, TakesTheFirstLanguageThatIsEnglishOrTranslated) {
    // The list is the program's real one, so a new translation can change a row: with Italian
    // added, {"it-IT", "es"} would no longer give "es".
    EXPECT_EQ(chooseLanguage(GetParam().preferred, translatedLanguages()), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ChooseLanguage,
    testing::Values(Choice{"FrenchOfFrance", {"fr-FR", "fr"}, "fr"},
                    Choice{"GermanOfAustriaByItsLanguage", {"de-AT"}, "de"},
                    Choice{"BrazilianPortugueseByItsWholeName", {"pt-BR"}, "pt_BR"},
                    Choice{"UnderscoresAsInLanguage", {"pt_BR"}, "pt_BR"},
                    Choice{"PortugalGetsTheOnePortugueseThereIs", {"pt-PT"}, "pt_BR"},
                    Choice{"ArabicOfEgypt", {"ar-EG"}, "ar"},
                    Choice{"EnglishFirstWinsOverALaterFrench", {"en-US", "fr"}, ""},
                    Choice{"AnUntranslatedLanguageGivesWayToTheNext", {"it-IT", "es"}, "es"},
                    Choice{"NothingTranslatedFallsBackToEnglish", {"it", "ja"}, ""},
                    Choice{"TheUntranslatedLocale", {"C"}, ""}, Choice{"NoLanguageAtAll", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Dates keep the desktop's own forms where it speaks the language shown.
TEST(LocaleFor, KeepsTheDesktopsFormsOnlyForItsOwnLanguage) {
    // Canada is not the default territory for French, so a locale rebuilt from "fr" alone would
    // fail the equality below.
    const QLocale canada(QLocale::French, QLocale::Canada);
    EXPECT_EQ(localeFor(QStringLiteral("fr"), canada), canada);
    EXPECT_EQ(localeFor(QStringLiteral("de"), canada).language(), QLocale::German);
    // The desktop here is English, so Brazil cannot have come from it.
    EXPECT_EQ(localeFor(QStringLiteral("pt_BR"), QLocale(QLocale::English)).territory(),
              QLocale::Brazil);
}

}  // namespace
}  // namespace velmora
