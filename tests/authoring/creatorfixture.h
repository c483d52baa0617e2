// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "authoring/testcreator.h"
#include "shell/about.h"
#include "shell/windowslot.h"
#include "support/datatreefixture.h"
#include "support/scriptedprompt.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {

// A test creator loaded through its slot, as the main window's File > Make Test loads it, on a
// temporary drive c: with the data folders made. Warnings are collected instead of shown.
class CreatorFixture : public DataTreeFixture {
protected:
    // File > Make Test.
    TestCreator& makeTest() {
        TestCreator& w = slot.get();
        w.form().setShown(true);
        return w;
    }

    // What the author types goes to the box that has the focus.
    static void type(TestCreator& w, const QString& text) {
        QWidget* at = w.form().focusWidget();
        ASSERT_NE(at, nullptr);
        QTest::keyClicks(at, text);
    }
    static void enter(TestCreator& w) {
        QWidget* at = w.form().focusWidget();
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, Qt::Key_Return);
    }
    static void click(CommandButton& button) { QTest::mouseClick(button.widget(), Qt::LeftButton); }

    // One question put into the boxes by the setters and stored with Next.
    static void store(TestCreator& w, const QString& stationary, const QString& fluid,
                      const QString& answer) {
        w.QuestionStationary.setText(stationary);
        w.QuestionFluid.setText(fluid);
        w.Answer.setText(answer);
        click(w.NextQuestion);
    }

    // The window as the reset leaves it, with the focus in the name box.
    static void expectEmpty(const TestCreator& w) {
        for (const TextBox* box :
             {&w.TestName, &w.QuestionStationary, &w.QuestionFluid, &w.Answer}) {
            EXPECT_EQ(box->text(), QString());
            EXPECT_TRUE(box->enabled());
        }
        for (const ListBox* list : {&w.Data1, &w.Data2, &w.Data3, &w.Data4}) {
            EXPECT_EQ(list->count(), 0);
        }
        EXPECT_EQ(w.QuestionCount, 0);
        EXPECT_EQ(w.QuestionNumber.caption(), QStringLiteral("1"));
        EXPECT_FALSE(w.Done.enabled());
        EXPECT_FALSE(w.NextQuestion.enabled());
        EXPECT_TRUE(w.TestName.hasFocus());
    }

    QByteArray saved(const QString& file) const {
        return tree.get(QStringLiteral("c:\\Test\\Tests\\NewTest\\") + file);
    }
    QStringList newTestFiles() const {
        return QDir(tree.real(NewTestFolder)).entryList(QDir::Files | QDir::Hidden);
    }

    QStringList warnings;
    ScriptedPrompt prompt{warnings};
    int combineOpenings = 0;
    WindowSlot<About> about{[] { return std::make_unique<About>(); }};
    WindowSlot<TestCreator> slot{[this] {
        return std::make_unique<TestCreator>(tree.drives(), prompt, about,
                                             [this] { ++combineOpenings; });
    }};
};

}  // namespace velmora
