// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's findings in the editor's language: in English the words velmora-check prints,
// in the other languages their translations, with the window's digits.
#include "editor/checkfindings.h"
#include "check/checkreport.h"
#include "check/checktestfile.h"
#include "check/findingmessage.h"
#include "check/fixtures.h"
#include "editorfixture.h"
#include "platform/language.h"

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>

namespace velmora {

namespace {

constexpr auto LastWording = FindingWording::QuestionsInColumns;
constexpr auto LastAddition = FindingAddition::SaveWithCommas;

// Every wording with every addition, over arguments that reach each of its forms: one and
// several of a count, of the questions concerned and of empty lines beyond those named.
std::vector<Finding> everyWording() {
    const std::vector<std::vector<qsizetype>> numberSets = {
        {0, 2, 5, 7}, {1, 2, 5, 7}, {2, 5, 7, 9}, {3, 2, 5, 7}, {9, 2, 5, 7}};
    const std::vector<std::vector<qsizetype>> questionSets = {{4}, {2, 5}, {1, 2, 3, 7, 9}};
    std::vector<Finding> all;
    for (int w = 0; w <= int(LastWording); ++w) {
        const auto wording = FindingWording(w);
        const bool part =
            wording == FindingWording::FieldEmpty || wording == FindingWording::FieldSpaces;
        for (const auto& numbers : numberSets) {
            if (part && numbers[0] > 3) continue;
            for (const auto& questions : questionSets) {
                for (int a = 0; a <= int(LastAddition); ++a) {
                    Finding f = makeFinding(FindingKind::EndRecord, 3, wording,
                                            {QStringLiteral("\"x\""), QStringLiteral("\"%1y\"")},
                                            numbers, questions);
                    f.addition = FindingAddition(a);
                    all.push_back(std::move(f));
                }
            }
        }
    }
    return all;
}

class CheckFindingsInLanguage : public ::testing::Test {
protected:
    ~CheckFindingsInLanguage() override { (void)loadLanguage(QString()); }
};

TEST_F(CheckFindingsInLanguage, EnglishSaysWhatVelmoraCheckPrints) {
    // The program in English loads the catalogue of the plural forms.
    ASSERT_TRUE(loadLanguage(QStringLiteral("en")));
    for (const Finding& f : everyWording()) {
        EXPECT_EQ(CheckFindings::message(f), findingMessage(f))
            << int(f.wording) << " " << int(f.addition);
    }
    for (const CheckFixture& c : checkFixtures()) {
        SCOPED_TRACE(c.name);
        const CheckResult r = checkTestBytes(c.bytes);
        EXPECT_EQ(CheckFindings::verdictLine(r),
                  QStringLiteral("%1 (%2)").arg(verdictText(r.verdict), summaryText(r)));
        for (const Finding& f : r.findings) {
            EXPECT_EQ(CheckFindings::said(f),
                      severityText(f.severity) + QStringLiteral(": ") + findingMessage(f));
        }
    }
}

TEST_F(CheckFindingsInLanguage, EveryOtherLanguageTranslatesEveryWording) {
    ASSERT_TRUE(loadLanguage(QStringLiteral("en")));
    const std::vector<Finding> all = everyWording();
    std::vector<QString> english;
    for (const Finding& f : all) english.push_back(CheckFindings::message(f));
    static const QRegularExpression westernDigit(QStringLiteral("[0-9]"));
    for (const QString& language : translatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(loadLanguage(language));
        for (size_t i = 0; i < all.size(); ++i) {
            const QString said = CheckFindings::message(all[i]);
            EXPECT_NE(said, english[i]) << int(all[i].wording) << " " << said.toStdString();
            // The texts of the file stay as they are, "%1" in them included.
            for (const QString& text : all[i].texts) {
                if (english[i].contains(text)) {
                    EXPECT_TRUE(said.contains(text));
                }
            }
            // Arabic shows its own digits; the numbers are all of the window's, none the file's.
            if (language == QLatin1String("ar")) {
                QString numbersOnly = said;
                for (const QString& text : all[i].texts) numbersOnly.remove(text);
                EXPECT_FALSE(numbersOnly.contains(westernDigit)) << said.toStdString();
            }
        }
    }
}

struct WindowCase {
    const char* language;
    const char* verdict;  // the verdict line
    const char* finding;  // the finding on too few questions
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.language;
}

class TranslatedFindings : public EditorFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(loadLanguage(QString::fromLatin1(GetParam().language)));
        makeEditor();
    }
    void TearDown() override { (void)loadLanguage(QString()); }
};

// The window shows what the checker finds on a test of four questions in its language.
TEST_P(TranslatedFindings, ShowInTheWindowsLanguage) {
    ASSERT_TRUE(editor->openFile(putTest("t.csv", 4)));
    QListWidget* findings = editor->findingsList();
    const QString expected = QString::fromUtf8(GetParam().finding);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !findings->findItems(expected, Qt::MatchExactly).isEmpty();
    })) << (findings->count() ? findings->item(findings->count() - 1)->text().toStdString()
                              : std::string());
    // The verdict above the findings, by the name a screen reader says.
    const QString name = QCoreApplication::translate("velmora::TestEditor", "Checker verdict");
    QLabel* verdict = nullptr;
    for (QLabel* l : editor->findChildren<QLabel*>()) {
        if (l->accessibleName() == name) verdict = l;
    }
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->text(), QString::fromUtf8(GetParam().verdict));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedFindings,
    ::testing::Values(
        WindowCase{"en", "t.csv: cannot be taken (test \"Numbered\", 4 question records, 4 used)",
                   "t.csv:6: error: the test has 4 questions, fewer than 6: the program ends "
                   "when the test is loaded"},
        WindowCase{"fr",
                   "t.csv : ne peut pas être passé (test \"Numbered\", enregistrements de "
                   "questions : 4, utilisés : 4)",
                   "t.csv:6 : erreur : le test a 4 questions, moins de 6 : le programme "
                   "s’arrête au chargement du test"},
        WindowCase{
            "ar",
            "t.csv: لا يمكن إجراؤه (الاختبار \"Numbered\"، سجلات الأسئلة: ٤، المستخدم منها: ٤)",
            "t.csv:٦: خطأ: في الاختبار ٤ أسئلة، أي أقل من ٦: ينتهي البرنامج عند تحميل "
            "الاختبار"}));

}  // namespace

}  // namespace velmora
