// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows on a desktop with a dark theme (run under the GTK theme's dark
// variant): every text they paint keeps a contrast of at least 4.5 to 1 with what is behind it.
#include "accessfixture.h"

#include "access/readableselection.h"
#include "app/appearance.h"
#include "class/windowfixture.h"
#include "editor/editorfixture.h"
#include "shell/dialogprompt.h"
#include "support/programprobe.h"
#include "support/textcontrast.h"
#include "support/whenshown.h"

#include <QMessageBox>

namespace velmora {

namespace {

// Every text of the window as painted now, at its contrast.
void expectReadable(const char* step, QWidget& window) {
    QApplication::processEvents();
    const std::vector<DrawnText> texts = textsDrawn(&window);
    EXPECT_FALSE(texts.empty()) << step;
    for (const DrawnText& t : texts) {
        EXPECT_GE(t.ratio, 4.5) << step << ": " << t.where.toStdString() << " \""
                                << t.text.toStdString() << "\" " << t.colour.name().toStdString()
                                << " on " << t.behind.name().toStdString();
    }
}

// The desktop's own colours, kept before the program sets its own as it does at its start,
// before any window: the test proves nothing on a light desktop.
struct ProgramAppearance {
    ProgramAppearance()
        : desktopWindow(QApplication::palette().color(QPalette::Window)),
          desktopText(QApplication::palette().color(QPalette::WindowText)) {
        setUpAppearance();
    }
    QColor desktopWindow, desktopText;
};

class DarkDesktop : public ProgramAppearance, public AccessFixture {
protected:
};

TEST_F(DarkDesktop, EveryWindowKeepsItsTextsReadable) {
    ASSERT_LT(desktopWindow.lightness(), 128) << "the desktop's theme is not dark here";
    ASSERT_GT(desktopText.lightness(), 128);
    Velmora& w = main();
    expectReadable("at start", w.form());

    // The name, the order and the test, by keys and the menus.
    ASSERT_TRUE(tabTo(w.Text1[0]));
    type(QStringLiteral("Jane Doe"));
    w.Option6.setValue(true);
    key(Qt::Key_F, Qt::AltModifier);
    key(Qt::Key_T);
    LoadTestFile& chooser = VelmoraProbe::loadTestFile(main()).get();
    activate(chooser.form());
    expectReadable("chooser", chooser.form());
    ASSERT_TRUE(tabTo(chooser.File1));
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    activate(w.form());
    expectReadable("test loaded", w.form());
    // The seed's green stays the right answer's default; the View item is its remedy.
    key(Qt::Key_V, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    expectReadable("view menu", *QApplication::activePopupWidget());
    key(Qt::Key_G);
    activate(w.form());
    ASSERT_TRUE(tabTo(w.StartNext));
    key(Qt::Key_Space);
    expectReadable("question shown", w.form());
    answerByKeys(slotOf(false));
    expectReadable("answered wrong", w.form());
    for (int q = 1; q < 6; ++q) {
        key(Qt::Key_Return);  // NEXT
        answerByKeys(slotOf(true));
    }
    expectReadable("review", w.form());

    key(Qt::Key_F, Qt::AltModifier);
    key(Qt::Key_M);
    ASSERT_TRUE(program.creator().isLoaded());
    expectReadable("creator", program.creator().get().form());
    key(Qt::Key_F, Qt::AltModifier);
    key(Qt::Key_C);
    ASSERT_TRUE(ProgramProbe::combiner(program).isLoaded());
    expectReadable("combine", ProgramProbe::combiner(program).get().form());
    activate(w.form());
    key(Qt::Key_H, Qt::AltModifier);
    key(Qt::Key_B);
    ASSERT_TRUE(program.about().isLoaded());
    expectReadable("about", program.about().get().form());
}

TEST_F(DarkDesktop, MessageBoxesKeepTheirTextsReadable) {
    DialogPrompt dialogs;
    bool seen = false;
    whenShown<QMessageBox>([&seen](QMessageBox* box) {
        expectReadable("message box", *box);
        seen = true;
        box->accept();
    });
    dialogs.inform(main().form(), QStringLiteral("The test was saved as c:\\Test\\x.csv."));
    EXPECT_TRUE(seen);
}

// The editor and the class window keep the desktop's own look, dark here: they fix no colour
// of their own, so the theme's pairs of colours hold for every text they paint.
// What the editor's and the class window's starts do to the desktop's colours.
struct DesktopLook {
    DesktopLook() { keepSelectionReadable(); }
};

class DarkDesktopEditor : public DesktopLook, public EditorFixture {};

TEST_F(DarkDesktopEditor, TheEditorKeepsItsTextsReadable) {
    ASSERT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    ASSERT_TRUE(editor->openFile(putTest("Numbered.csv", 8)));
    expectReadable("editor", *editor);
    // The selection moved on, by the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    expectReadable("editor, a row down", *editor);
}

class DarkDesktopClass : public DesktopLook, public ClassWindowTest {};

TEST_F(DarkDesktopClass, TheClassWindowKeepsItsTextsReadable) {
    ASSERT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    folder.write(QStringLiteral("Ann_Results.csv"),
                 resultsBlock(QStringLiteral("Ann"), QStringLiteral("3/15/2024 2:30:10 PM"),
                              QStringLiteral("Capitals"), {true, false, true, true}));
    open();
    expectReadable("class window", *window);
}

}  // namespace

}  // namespace velmora
