// SPDX-License-Identifier: GPL-3.0-or-later
// The program taken from the keyboard alone, through real key events.
#include "accessfixture.h"
#include "support/velmoraprobe.h"

#include <QDir>

namespace velmora {

namespace {

using Keyboard = AccessFixture;

TEST_F(Keyboard, TypingAtStartGoesIntoTheNameBox) {
    type(QStringLiteral("Jane Doe"));
    EXPECT_EQ(main().Text1[0].text(), QStringLiteral("Jane Doe"));
    EXPECT_FALSE(main().Option5.value()) << "the space in the name selects no order";
    EXPECT_FALSE(main().Option6.value());
}

// Two tests in a row, and a third begun and dropped by Take Test: after each reset the name
// box is reached with Tab again and START comes back.
TEST_F(Keyboard, TestsOneAfterAnotherWithoutTheMouse) {
    Velmora& w = main();
    auto startByKeys = [&](const QString& name) {
        key(Qt::Key_Tab);  // away from the name box, which the reset gave the focus
        ASSERT_TRUE(tabTo(w.Text1[0])) << "the empty name box is in the tab order";
        type(name);
        ASSERT_TRUE(tabTo(w.Option5));
        key(Qt::Key_Space);
        ASSERT_TRUE(w.StartNext.enabled());
        ASSERT_EQ(w.StartNext.caption(), QStringLiteral("START"));
        ASSERT_TRUE(tabTo(w.StartNext));
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), w.Option1[0].widget());
        ASSERT_FALSE(w.Option1[0].value()) << "the focus selects nothing";
    };
    auto answerAll = [&] {
        for (int k = 0; k < 6; ++k) {
            answerByKeys(slotOf(true));
            if (k < 5) key(Qt::Key_Return);
        }
    };
    takeTestFromTheMenu();
    startByKeys(QStringLiteral("Jane"));
    answerAll();
    ASSERT_EQ(VelmoraProbe::state(w).TestFinished, 1);

    takeTestFromTheMenu();  // from review
    startByKeys(QStringLiteral("John"));
    answerByKeys(slotOf(true));
    takeTestFromTheMenu();  // in the middle of the test
    EXPECT_TRUE(w.Text1[0].text().isEmpty());
    startByKeys(QStringLiteral("Joan"));
    answerAll();
    ASSERT_EQ(VelmoraProbe::state(w).TestFinished, 1);
    EXPECT_EQ(w.Label13.caption(), QStringLiteral("100 %"));
    const QDir results(*tree.drives().nativePath(QStringLiteral("c:\\Test\\Results")));
    EXPECT_EQ(results.entryList(QDir::Files).size(), 2);
}

TEST_F(Keyboard, HeldEnterAnswersOnce) {
    startInOrder();
    Velmora& w = main();
    ASSERT_EQ(focused(), w.Option1[0].widget());
    key(Qt::Key_Space);
    holdEnter(20);  // to the answer button
    EXPECT_TRUE(VelmoraProbe::state(w).CorrectHolder.items().isEmpty());
    ASSERT_EQ(focused(), w.SelectDone.widget());
    holdEnter(20);
    EXPECT_EQ(VelmoraProbe::state(w).CorrectHolder.count(), 1);
    EXPECT_EQ(VelmoraProbe::state(w).TestQuestionFluid.count(), 1) << "NEXT was not pressed";
    EXPECT_EQ(w.StartNext.caption(), QStringLiteral("NEXT"));
    EXPECT_EQ(focused(), w.StartNext.widget());
    for (TextBox& box : w.Text2) EXPECT_EQ(box.fontSize(), 18);
}

TEST_F(Keyboard, EscapeClosesTheChooserAndTheAbout) {
    Velmora& w = main();
    w.mnuOpenTestItem.Click();
    activate(VelmoraProbe::loadTestFile(w).get().form());
    key(Qt::Key_Escape);
    EXPECT_FALSE(VelmoraProbe::loadTestFile(w).isLoaded());

    w.mnuAboutItem.Click();
    activate(program.about().get().form());
    key(Qt::Key_Escape);
    EXPECT_FALSE(program.about().isLoaded());
}

// The ring of the focus mark, just above the control, in the mark's colour.
void expectFocusShown(QWidget& window, QWidget* control) {
    ASSERT_EQ(QApplication::focusWidget(), control);
    // The mark has no meta-object of its own, so findChildren<FocusMark*> would take any widget.
    QList<FocusMark*> marks;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* mark = dynamic_cast<FocusMark*>(child)) marks << mark;
    }
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0]->marked(), control);
    EXPECT_TRUE(marks[0]->isVisible());
    const QImage shot = window.grab().toImage();
    const QPoint above = control->mapTo(&window, QPoint(control->width() / 2, -1));
    EXPECT_EQ(shot.pixelColor(above * window.devicePixelRatioF()).rgb(),
              marks[0]->palette().color(QPalette::Active, QPalette::Highlight).darker(150).rgb());
}

TEST_F(Keyboard, FocusShowsOnReadOnlyChoicesAndTheFolderList) {
    startInOrder();
    Velmora& w = main();
    ASSERT_TRUE(tabTo(w.Text2[0]));
    ASSERT_TRUE(w.Text2[0].locked());
    expectFocusShown(w.form(), w.Text2[0].widget());

    w.mnuOpenTestItem.Click();
    LoadTestFile& chooser = VelmoraProbe::loadTestFile(w).get();
    activate(chooser.form());
    ASSERT_TRUE(tabTo(chooser.Dir1));
    expectFocusShown(chooser.form(), chooser.Dir1.widget());
}

}  // namespace

}  // namespace velmora
