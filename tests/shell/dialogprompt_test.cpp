// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes and file dialog of the prompt, answered with the mouse and
// the keyboard as a student answers them.
#include "shell/dialogprompt.h"

#include "support/printers.h"
#include "support/whenshown.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {

namespace {

// Matches the whole caption exactly, so "Save As..." needs its dots. Gives null when no button has
// that text, or when the one that has it is not a QPushButton; callers check before clicking.
QPushButton* buttonNamed(QMessageBox* box, const QString& caption) {
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == caption) return qobject_cast<QPushButton*>(b);
    }
    return nullptr;
}

TEST(DialogPrompt, AWarningIsTitledWithTheWindowsCaptionOverThatWindow) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Test Creator"));
    window.show();
    DialogPrompt prompt;
    QString title, text;
    QWidget* over = nullptr;
    // The handler has to be set up before warn() is called, because the checks below read what it
    // stored as soon as warn() returns.
    whenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        over = box->parentWidget();
        // Return answers the box from the keyboard, which ends the wait in warn().
        QTest::keyClick(box, Qt::Key_Return);
    });
    prompt.warn(window, QStringLiteral("The test could not be saved"));
    EXPECT_EQ(title, QStringLiteral("Test Creator"));
    EXPECT_EQ(text, QStringLiteral("The test could not be saved"));
    // Compares addresses: the box's parent must be this very window. The null that `over` starts
    // with would fail here if the handler had not run.
    EXPECT_EQ(over, &window);
}

// A file's name in a box is shown as it stands: one holding markup (<h1>, <!--) is never
// taken for a heading or a comment that hides the rest.
TEST(DialogPrompt, ANameWithMarkupIsShownAsItStands) {
    const QString text = QStringLiteral("c:\\Test\\<h1>Quiz<!-- x.csv could not be written");
    QWidget window;
    window.show();
    DialogPrompt prompt;
    // Both kinds of box go through the same checks. The choice that choose() gives is dropped, as
    // only the display matters here.
    const std::function<void()> asks[] = {[&] { prompt.warn(window, text); },
                                          [&] { prompt.choose(window, text); }};
    for (const auto& ask : asks) {
        QString shown;
        // Starts at a value other than the expected PlainText, so that the check cannot pass
        // unless the handler has read the box's real format.
        Qt::TextFormat format = Qt::AutoText;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            format = box->textFormat();
            // Closes the box without pressing any of its buttons, so the same handler serves both
            // prompts.
            box->done(0);
        });
        ask();
        EXPECT_EQ(shown, text);
        EXPECT_EQ(format, Qt::PlainText);
    }
}

TEST(DialogPrompt, EachButtonGivesItsChoiceAndEscapeDropsNothing) {
    const std::pair<const char*, ResultsChoice> cases[] = {
        {"Retry", ResultsChoice::Retry},
        {"Save As...", ResultsChoice::SaveAs},
        {"Discard", ResultsChoice::Discard},
    };
    QWidget window;
    window.show();
    DialogPrompt prompt;
    for (const auto& [caption, choice] : cases) {
        QString shownText;
        bool stayedAfterEscape = false;
        // The handler keeps a QString of its own made from the caption, the type buttonNamed()
        // compares with; outside it, `caption` is still the plain C string.
        whenShown<QMessageBox>([&, caption = QString::fromUtf8(caption)](QMessageBox* box) {
            shownText = box->text();
            // Escape comes before the click, and keyClick() delivers it at once, so isVisible() on
            // the next line already tells whether the box ignored it.
            QTest::keyClick(box, Qt::Key_Escape);
            stayedAfterEscape = box->isVisible();
            QPushButton* button = buttonNamed(box, caption);
            ASSERT_NE(button, nullptr) << caption.toStdString();
            QTest::mouseClick(button, Qt::LeftButton);
        });
        EXPECT_EQ(prompt.choose(window, "The results could not be saved"), choice) << caption;
        EXPECT_EQ(shownText, QStringLiteral("The results could not be saved"));
        EXPECT_TRUE(stayedAfterEscape) << caption;
    }
}

TEST(DialogPrompt, TheFileDialogStartsAtTheSuggestionAndGivesTheFileTyped) {
    QTemporaryDir folder;
    QWidget window;
    window.show();
    DialogPrompt prompt;
    QString startedIn;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        startedIn = dialog->directory().absolutePath();
        // This is the object name Qt gives the name field of its own file dialog; a dialog drawn
        // by the platform has no such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Typed whole at once: typing key by key opens the name completer's pop-up.
        name->setText(folder.filePath("kept.csv"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QPushButton* save = buttons->button(QDialogButtonBox::Save);
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton);
    });
    const QString chosen = prompt.saveAsFileName(window, folder.filePath("T_Jane_Results.csv"));
    EXPECT_EQ(startedIn, QDir(folder.path()).absolutePath());
    // The typed name must win over the suggested T_Jane_Results.csv, though both lie in the same
    // folder.
    EXPECT_EQ(chosen, folder.filePath("kept.csv"));
}

}  // namespace

}  // namespace velmora
