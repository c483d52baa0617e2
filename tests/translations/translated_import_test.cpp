// SPDX-License-Identifier: GPL-3.0-or-later
// What an import leaves out, and what it warns of, told in the editor's language.
#include "editor/testeditor.h"
#include "platform/language.h"
#include "support/temptree.h"
#include "support/whenshown.h"

#include <QMessageBox>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A GIFT bank whose true/false question on line 3 is left out and whose question on line 5
// is taken with a warning of its picture.
constexpr const char* Bank =
    "::Q1:: What is 2+2? {=4 ~3 ~5}\n"
    "\n"
    "The sun is a star. {T}\n"
    "\n"
    "<img src=\"map.png\">Which country? {=Chile ~Peru}\n";

// The text of the message the editor shows on opening the bank, in `language`.
QString toldOnImport(const QString& language) {
    EXPECT_TRUE(loadLanguage(language));
    TempTree tree;
    const QString name = QStringLiteral("c:\\Test\\Tests\\bank.gift");
    tree.put(name, Bank);
    TestEditor editor(tree.drives(), QString());
    editor.show();
    QString told;
    whenShown<QMessageBox>([&told](QMessageBox* box) {
        told = box->text();
        box->accept();
    });
    EXPECT_TRUE(editor.openFile(tree.real(name)));
    return told;
}

TEST(TranslatedImport, TheEditorTellsWhatWasLeftOutAndWhyInItsLanguage) {
    struct Case {
        const char* language;
        const char* leftOut;
        const char* warning;
    };
    for (const Case& c : {
             Case{"", "line 3: a true/false question",
                  "line 5: the picture map.png is not shown; the question may need it"},
             Case{"fr", "ligne 3 : une question vrai/faux",
                  "ligne 5 : l’image map.png n’est pas affichée ; la question peut en avoir "
                  "besoin"},
             Case{"ar", "السطر 3: سؤال صح/خطأ",
                  "السطر 5: الصورة map.png لا تُعرض؛ وقد يحتاج إليها السؤال"},
         }) {
        SCOPED_TRACE(c.language);
        const QString told = toldOnImport(QString::fromLatin1(c.language));
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.leftOut))) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.warning))) << told.toStdString();
    }
    ASSERT_TRUE(loadLanguage(QString()));
}

}  // namespace
}  // namespace velmora
