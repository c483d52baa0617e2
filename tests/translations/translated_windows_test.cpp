// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language, at the steps where its captions change: each text must fit
// its control wherever the English one does, and never need more room than the English one
// where that is cut already; Arabic must draw every letter (no boxes) and mirror the windows.
#include "app/appearance.h"
#include "app/program.h"
#include "class/classask.h"
#include "class/classfeed.h"
#include "class/classwindow.h"
#include "editor/testeditor.h"
#include "files/datafolders.h"
#include "platform/language.h"
#include "shell/twips.h"
#include "support/programprobe.h"
#include "support/scripted.h"
#include "support/scriptedprompt.h"
#include "support/temptree.h"
#include "support/velmoraprobe.h"
#include "testfile/sampletests.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// One text as a window shows it: the room its control gives and the room it needs.
struct Shown {
    QString where;
    QString text;
    QFont font;
    QSize room;
    QSize need;
};

QSize labelNeed(const QLabel* l) {
    // A label with a buddy shows its ampersand as the access key's underline.
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) |
                      (l->buddy() ? Qt::TextShowMnemonic : 0);
    return l->fontMetrics()
        .boundingRect(QRect(0, 0, l->contentsRect().width(), 100000), flags, l->text())
        .size();
}

// A check box draws its indicator, a gap and its text on one line, its access key's "&" as
// the underline of the letter after it.
QSize checkBoxNeed(const QCheckBox* c) {
    const QStyle* style = c->style();
    const QRect text =
        c->fontMetrics().boundingRect(QRect(0, 0, 100000, 100), Qt::TextShowMnemonic, c->text());
    return {style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c) + text.width(),
            c->fontMetrics().height()};
}

// A command button draws its caption wrapped onto lines (shownCaption); the style leaves a
// few pixels each side.
QSize buttonNeed(const CommandButton& b) {
    const QFontMetrics m(b.widget()->font());
    int wide = 0;
    const QStringList lines = b.shownCaption().split(QLatin1Char('\n'));
    for (const QString& line : lines) wide = std::max(wide, m.horizontalAdvance(line));
    return {wide, int(lines.size()) * m.lineSpacing()};
}

class Collector {
public:
    // Every label, check box and plain Qt button of the window as it stands.
    void window(const QString& name, QWidget* window) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || w->width() == 0) continue;
            const QString where =
                name + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className());
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
                add(where, l->text(), l->font(), l->contentsRect().size(), labelNeed(l));
            } else if (auto* c = qobject_cast<QCheckBox*>(w); c && !c->text().isEmpty()) {
                add(where, c->text(), c->font(), c->size(), checkBoxNeed(c));
            } else if (auto* b = qobject_cast<QAbstractButton*>(w);
                       b && !b->text().isEmpty() && !b->property("caption").isValid()) {
                add(where, b->text(), b->font(), b->size(), b->sizeHint());
            }
        }
    }
    void buttons(const QString& name, std::initializer_list<const CommandButton*> buttons) {
        for (const CommandButton* b : buttons) {
            if (!b->visible() || b->shownCaption().isEmpty()) continue;
            add(name + QLatin1String("/button"), b->caption(), b->widget()->font(),
                b->widget()->size() - QSize(6, 6), buttonNeed(*b));
        }
    }
    std::vector<Shown> shown;

private:
    void add(const QString& where, const QString& text, const QFont& font, QSize room, QSize need) {
        shown.push_back({where, text, font, room, need});
    }
};

// Asks nothing: the class window is only looked at.
class NoClassAsk : public ClassAsk {
public:
    QString saveFileName(QWidget&, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool choosePrinter(QWidget&, QPrinter&) override { return false; }
    void tell(QWidget&, const QString&) override {}
};

// The teacher's window over the class's results folder, once it has read it.
void showClassWindow(const TempTree& tree, Collector& c) {
    ClassFeed feed(QStringList{tree.real(QStringLiteral("c:\\Test\\Tests\\Results"))}, QLocale(),
                   150);
    NoClassAsk ask;
    FixedClock clock;
    ClassWindow window(feed, ask, clock, ClassPlaces{});
    window.show();
    feed.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return feed.latest() != nullptr; }, 5000));
    QCoreApplication::processEvents();
    c.window(QStringLiteral("class"), &window);
}

// Takes the program through every window and the captions' steps in the language loaded.
std::vector<Shown> showEveryWindow() {
    setUpAppearance();
    TempTree tree;
    FixedClock clock;
    ScriptedRandom rng;
    RecordingEnd end;
    QStringList said;
    ScriptedPrompt prompt{said};
    Collector c;
    {
        Program program{tree.drives(), clock, rng, end, prompt};
        program.start();
        Velmora& w = program.main();
        auto main = [&](const char* step) {
            // Captions set during a step are shown once the event loop has run.
            QCoreApplication::processEvents();
            c.window(QLatin1String("main ") + QLatin1String(step), &w.form());
            c.buttons(QLatin1String("main ") + QLatin1String(step),
                      {&w.StartNext, &w.SelectDone, &w.CompleteButton, &w.Backward, &w.Forward});
        };
        main("start");
        w.mnuOpenTestItem.Click();
        LoadTestFile& chooser = VelmoraProbe::loadTestFile(w).get();
        c.window(QStringLiteral("chooser"), &chooser.form());
        w.Text1[0].setText(QStringLiteral("Ana"));
        w.Option5.setValue(true);
        EXPECT_TRUE(chooser.Dir1.setPath(QString::fromLatin1(SamplesFolder)));
        EXPECT_TRUE(chooser.File1.clickName(QStringLiteral("StateCapitals.csv")));
        main("ready");
        w.StartNext.setValue(true);
        main("asked");
        w.Option1[0].setValue(true);
        main("chosen");
        w.SelectDone.setValue(true);
        main("answered");
        for (int i = 0; i < 100 && VelmoraProbe::state(w).TestFinished == 0; ++i) {
            w.StartNext.setValue(true);
            w.Option1[1].setValue(true);
            w.SelectDone.setValue(true);
        }
        EXPECT_EQ(VelmoraProbe::state(w).TestFinished, 1);
        main("review");
        w.mnuMakeTestItem.Click();
        TestCreator& creator = program.creator().get();
        c.window(QStringLiteral("creator"), &creator.form());
        c.buttons(QStringLiteral("creator"), {&creator.NextQuestion, &creator.Done});
        w.mnuCombineTestsItem.Click();
        CombineTests& combine = ProgramProbe::combiner(program).get();
        c.window(QStringLiteral("combine"), &combine.form());
        c.buttons(QStringLiteral("combine"), {&combine.RemoveSelected, &combine.DoneButton});
        w.mnuAboutItem.Click();
        c.window(QStringLiteral("about"), &program.about().get().form());
    }
    TestEditor editor(tree.drives(), QString());
    editor.show();
    c.window(QStringLiteral("editor"), &editor);
    showClassWindow(tree, c);
    return c.shown;
}

// Whether every letter of the text has a glyph in the fonts Qt draws it with.
bool drawsEveryLetter(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) return false;
        }
    }
    return true;
}

class TranslatedWindows : public testing::TestWithParam<const char*> {
protected:
    ~TranslatedWindows() override { (void)loadLanguage(QString()); }
};

TEST_P(TranslatedWindows, EveryTextFitsItsControlAndIsDrawn) {
    ASSERT_TRUE(loadLanguage(QString()));
    const std::vector<Shown> english = showEveryWindow();
    const QString language = QString::fromLatin1(GetParam());
    ASSERT_TRUE(loadLanguage(language));
    const std::vector<Shown> translated = showEveryWindow();
    ASSERT_EQ(translated.size(), english.size()) << "the windows showed other controls";
    int changed = 0;
    for (size_t i = 0; i < english.size(); ++i) {
        const Shown& en = english[i];
        const Shown& t = translated[i];
        if (t.text == en.text) continue;
        ++changed;
        const QSize room = t.room.expandedTo(en.need);
        EXPECT_TRUE(t.need.width() <= room.width() && t.need.height() <= room.height())
            << t.where.toStdString() << ": \"" << t.text.toStdString() << "\" needs "
            << t.need.width() << "x" << t.need.height() << " where \"" << en.text.toStdString()
            << "\" has " << room.width() << "x" << room.height();
        EXPECT_TRUE(drawsEveryLetter(t.text, t.font))
            << t.where.toStdString() << ": \"" << t.text.toStdString() << "\" has boxes";
    }
    // Most texts change; a language whose catalogue did not load would change none.
    EXPECT_GT(changed, int(english.size()) / 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows,
                         testing::Values("fr", "de", "es", "pt_BR", "ar"),
                         [](const auto& info) { return std::string(info.param); });

// The editor's tool bars show every action at the window's width, none in an extension's menu
// and each button as wide as its text, in English and in the language.
TEST_P(TranslatedWindows, TheEditorsToolBarsShowEveryAction) {
    for (const QString& language : {QString(), QString::fromLatin1(GetParam())}) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(loadLanguage(language));
        setUpAppearance();
        TempTree tree;
        TestEditor editor(tree.drives(), QString());
        editor.show();
        QCoreApplication::processEvents();
        int actions = 0;
        for (const QToolBar* bar : editor.findChildren<QToolBar*>()) {
            EXPECT_LE(bar->geometry().right(), editor.width()) << bar->windowTitle().toStdString();
            for (QAction* a : bar->actions()) {
                if (a->isSeparator()) continue;
                ++actions;
                const QWidget* button = bar->widgetForAction(a);
                ASSERT_NE(button, nullptr);
                EXPECT_TRUE(button->isVisible()) << a->text().toStdString();
                EXPECT_GE(button->width(), button->sizeHint().width()) << a->text().toStdString();
            }
            const auto* more =
                bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_TRUE(!more || !more->isVisible()) << bar->windowTitle().toStdString();
        }
        EXPECT_GE(actions, 16);
    }
}

// The counts tr() writes in for "%n" take the window's digits; the placeholders stay for the
// arguments.
TEST(ArabicDigits, ReplaceTheCountsOfTranslatedTexts) {
    struct Case {
        const char* language;
        const char* text;
        const char* shown;
    };
    for (const Case& c :
         {Case{"ar", "12 of %1 and %2, 30", "١٢ of %1 and %2, ٣٠"}, Case{"ar", "%10%", "%1٠%"},
          Case{"fr", "12 de %1", "12 de %1"}, Case{"", "12 of %1", "12 of %1"}}) {
        ASSERT_TRUE(loadLanguage(QString::fromLatin1(c.language)));
        EXPECT_EQ(withShownDigits(QString::fromUtf8(c.text)).toStdString(), c.shown) << c.language;
    }
    ASSERT_TRUE(loadLanguage(QString()));
}

// A save that fails says why in the window's language, the file layer's reason included.
TEST(TranslatedReasons, AFailedSaveSaysWhyInTheWindowsLanguage) {
    struct Case {
        const char* language;
        const char* reason;
    };
    for (const Case& c :
         {Case{"fr", " est un fichier, pas un dossier"}, Case{"de", " ist eine Datei, kein Ordner"},
          Case{"ar", " ملف وليس مجلدًا"}}) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(loadLanguage(QString::fromLatin1(c.language)));
        TempTree tree;
        FixedClock clock;
        ScriptedRandom rng;
        RecordingEnd end;
        QStringList said;
        ScriptedPrompt prompt{said};
        Program program{tree.drives(), clock, rng, end, prompt};
        program.start();
        ASSERT_TRUE(QDir(tree.real(NewTestFolder)).removeRecursively());
        tree.put(NewTestFolder, "not a folder");
        program.main().mnuMakeTestItem.Click();
        TestCreator& creator = program.creator().get();
        creator.TestName.setText(QStringLiteral("Capitals"));
        creator.QuestionStationary.setText(QStringLiteral("The capital of"));
        creator.QuestionFluid.setText(QStringLiteral("France"));
        creator.Answer.setText(QStringLiteral("Paris"));
        creator.NextQuestion.setValue(true);
        creator.Done.setValue(true);
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].contains(tree.real(NewTestFolder) + QString::fromUtf8(c.reason)))
            << said[0].toStdString();
    }
    ASSERT_TRUE(loadLanguage(QString()));
}

// Arabic shows every number of the window in its own digits, as it shows the percent and the
// clock; the results file keeps the digits of its form.
TEST(ArabicDigits, ShowInTheWindowAndStayOutOfTheFile) {
    ASSERT_TRUE(loadLanguage(QStringLiteral("ar")));
    static const QRegularExpression western(QStringLiteral("[0-9]"));
    static const QRegularExpression arabicIndic(QStringLiteral("[\\x{0660}-\\x{0669}]"));
    TempTree tree;
    {
        FixedClock clock;
        ScriptedRandom rng;
        RecordingEnd end;
        QStringList said;
        ScriptedPrompt prompt{said};
        Program program{tree.drives(), clock, rng, end, prompt};
        program.start();
        Velmora& w = program.main();
        w.mnuOpenTestItem.Click();
        LoadTestFile& chooser = VelmoraProbe::loadTestFile(w).get();
        w.Text1[0].setText(QStringLiteral("Ana"));
        w.Option5.setValue(true);
        ASSERT_TRUE(chooser.Dir1.setPath(QString::fromLatin1(SamplesFolder)));
        ASSERT_TRUE(chooser.File1.clickName(QStringLiteral("StateCapitals.csv")));
        w.StartNext.setValue(true);
        for (int i = 0; i < 100 && VelmoraProbe::state(w).TestFinished == 0; ++i) {
            w.Option1[0].setValue(true);
            w.SelectDone.setValue(true);
            if (i == 0) {
                for (const Label* l :
                     {&w.QuestionNumber, &w.TotalNumber, &w.TotalQuestions, &w.AnswersCorrect}) {
                    EXPECT_FALSE(l->caption().contains(western)) << l->caption().toStdString();
                    EXPECT_TRUE(l->caption().contains(arabicIndic)) << l->caption().toStdString();
                }
            }
            w.StartNext.setValue(true);
        }
        ASSERT_EQ(VelmoraProbe::state(w).TestFinished, 1);
    }
    ASSERT_TRUE(loadLanguage(QString()));
    const QDir results(tree.real(QStringLiteral("c:\\Test\\Tests\\Results")));
    const QStringList files = results.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1) << results.path().toStdString();
    EXPECT_TRUE(files.front().contains(western)) << files.front().toStdString();
    QFile file(results.filePath(files.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(text.contains(arabicIndic));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n1,"))) << text.left(300).toStdString();
}

// Arabic reads from the right: the windows mirror, the main window's fixed places with them.
TEST(RightToLeft, ArabicMirrorsTheMainWindow) {
    ASSERT_TRUE(loadLanguage(QStringLiteral("ar")));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    {
        TempTree tree;
        FixedClock clock;
        ScriptedRandom rng;
        RecordingEnd end;
        QStringList said;
        ScriptedPrompt prompt{said};
        Program program{tree.drives(), clock, rng, end, prompt};
        program.start();
        Velmora& w = program.main();
        // The name's label stands right of its box, the clock at the right edge.
        EXPECT_GT(w.Label2.widget()->x(), w.Text1[0].widget()->x());
        const QWidget* clockBox = w.Label1.widget();
        EXPECT_EQ(clockBox->parentWidget()->width() - clockBox->geometry().right() - 1,
                  twipsToPixels(120));
    }
    ASSERT_TRUE(loadLanguage(QString()));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

}  // namespace
}  // namespace velmora
