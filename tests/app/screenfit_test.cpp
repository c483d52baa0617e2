// SPDX-License-Identifier: GPL-3.0-or-later
// Every window on a small screen at a large scale (run on a 1024 x 768 screen at twice the
// scale, 512 x 384 of the windows' pixels): each lies within the screen's free area, and the
// controls a user needs come into view with the keyboard focus and take a real click there.
#include "accessfixture.h"

#include "access/screenfit.h"
#include "class/windowfixture.h"
#include "editor/editorfixture.h"
#include "shell/dialogprompt.h"
#include "support/programprobe.h"
#include "support/whenshown.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>

namespace velmora {

namespace {

QRect freeArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The screen is the small one: otherwise the test proves nothing.
void expectSmallScreen() {
    ASSERT_EQ(freeArea().size(), QSize(512, 384));
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

void expectOnScreen(const char* what, QWidget& window) {
    QApplication::processEvents();
    EXPECT_TRUE(freeArea().contains(window.frameGeometry()))
        << what << ": " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
}

// The point of the control a user aims at: an option button's circle, and elsewhere its
// leading top corner, inside its ring.
QPoint aimAt(const QWidget* control) {
    if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton look;
        look.initFrom(option);
        return option->style()
            ->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option)
            .center();
    }
    const int x = std::min(8, control->width() / 2), y = std::min(8, control->height() / 2);
    return {control->isRightToLeft() ? control->width() - 1 - x : x, y};
}

// With the focus on it, the control shows where a user aims at it, on the screen: what the
// window has at that point is the control.
void expectInView(const char* what, const QWidget* control) {
    QApplication::processEvents();
    const QPoint aim = aimAt(control);
    const QWidget* window = control->window();
    const QWidget* there = window->childAt(control->mapTo(window, aim));
    EXPECT_TRUE(there && (there == control || control->isAncestorOf(there)))
        << what << ": " << control->metaObject()->className() << " out of view, "
        << (there ? there->metaObject()->className() : "nothing") << " there; at "
        << control->mapTo(window, aim).x() << "," << control->mapTo(window, aim).y() << " of "
        << window->width() << "x" << window->height();
    const QPoint onScreen = control->mapToGlobal(aim);
    EXPECT_TRUE(freeArea().contains(onScreen)) << what << ": off the screen";
}

// Every control of the window's tab order, in turn, comes into view with the focus.
void expectFocusInView(const char* what, QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << what;
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr) << what;
    for (int i = 0; i < 60; ++i) {
        expectInView(what, QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first) return;
    }
}

// The program's start installs the fit for its dialogs before any window; so do these tests.
struct ScreenFitInstalled {
    ScreenFitInstalled() { installScreenFit(); }
};

class SmallScreen : public ScreenFitInstalled, public AccessFixture {
protected:
    // A mouse click where the user sees the control, delivered to the window at that point,
    // so that it reaches whatever shows there.
    void clickInView(const Control& control) {
        QWidget* w = control.widget();
        ASSERT_TRUE(tabTo(w));
        expectInView("click", w);
        QWidget& form = *w->window();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, w->mapTo(&form, aimAt(w)));
    }
};

TEST_F(SmallScreen, TheMainWindowIsTakenThroughByMouseAndKeys) {
    expectSmallScreen();
    Velmora& w = main();
    // Its own size is larger than the screen.
    ASSERT_GT(w.form().client()->width(), freeArea().width());
    expectOnScreen("main window", w.form());

    ASSERT_TRUE(tabTo(w.Text1[0]));
    expectInView("name", w.Text1[0].widget());
    type(QStringLiteral("Jane Doe"));
    clickInView(w.Option6);
    key(Qt::Key_F, Qt::AltModifier);
    key(Qt::Key_T);
    LoadTestFile& chooser = VelmoraProbe::loadTestFile(w).get();
    activate(chooser.form());
    expectOnScreen("chooser", chooser.form());
    ASSERT_TRUE(tabTo(chooser.File1));
    expectInView("file list", chooser.File1.widget());
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_FALSE(chooser.form().isVisible());
    activate(w.form());

    clickInView(w.StartNext);
    ASSERT_EQ(w.QuestionNumber.caption(), QStringLiteral("1"));
    for (int q = 0; q < 6; ++q) {
        const int slot = slotOf(q % 2 == 0);
        clickInView(w.Option1[slot]);
        ASSERT_TRUE(w.Option1[slot].value()) << "question " << q;
        clickInView(w.SelectDone);
        EXPECT_EQ(w.TotalQuestions.caption(), QString::number(q + 1));
        if (q < 5) clickInView(w.StartNext);
    }
    // The review.
    const QString last = w.QuestionNumber.caption();
    clickInView(w.Backward);
    EXPECT_NE(w.QuestionNumber.caption(), last);
    clickInView(w.Forward);
    EXPECT_EQ(w.QuestionNumber.caption(), last);
    ASSERT_TRUE(tabTo(w.CompleteButton));
    expectInView("complete", w.CompleteButton.widget());
}

TEST_F(SmallScreen, EveryOtherWindowOfTheProgramFits) {
    expectSmallScreen();
    key(Qt::Key_F, Qt::AltModifier);
    key(Qt::Key_M);
    TestCreator& creator = program.creator().get();
    expectOnScreen("creator", creator.form());
    expectFocusInView("creator", creator.form());
    program.openCombineTests();
    CombineTests& combine = ProgramProbe::combiner(program).get();
    expectOnScreen("combine", combine.form());
    expectFocusInView("combine", combine.form());
    activate(main().form());
    key(Qt::Key_H, Qt::AltModifier);
    key(Qt::Key_B);
    expectOnScreen("about", program.about().get().form());
}

TEST_F(SmallScreen, MessageBoxesAndTheFileDialogFit) {
    expectSmallScreen();
    DialogPrompt dialogs;
    bool seen = false;
    whenShown<QMessageBox>([&seen](QMessageBox* box) {
        expectOnScreen("message box", *box);
        seen = true;
        box->accept();
    });
    dialogs.inform(main().form(), QStringLiteral("The test was saved as c:\\Test\\Tests\\NewTest\\"
                                                 "GeoQuiz.csv, its name without the space."));
    EXPECT_TRUE(seen);
    seen = false;
    whenShown<QFileDialog>([&seen](QFileDialog* dialog) {
        expectOnScreen("file dialog", *dialog);
        seen = true;
        dialog->reject();
    });
    dialogs.saveAsFileName(main().form(), tree.real(QStringLiteral("c:\\Test\\x.csv")));
    EXPECT_TRUE(seen);
}

class SmallScreenEditor : public ScreenFitInstalled, public EditorFixture {};

TEST_F(SmallScreenEditor, TheEditorFitsAndShowsTheFocus) {
    expectSmallScreen();
    expectOnScreen("editor", *editor);
    expectFocusInView("editor", *editor);
}

class SmallScreenClass : public ScreenFitInstalled, public ClassWindowTest {};

TEST_F(SmallScreenClass, TheClassWindowFitsAndShowsTheFocus) {
    expectSmallScreen();
    open();
    expectOnScreen("class window", *window);
    expectFocusInView("class window", *window);
}

}  // namespace

}  // namespace velmora
