// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/program.h"
#include "files/datafolders.h"
#include "shell/focusmark.h"
#include "support/printers.h"
#include "support/samples.h"
#include "support/scripted.h"
#include "support/scriptedprompt.h"
#include "support/temptree.h"
#include "support/velmoraprobe.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace velmora {

// What a screen reader is told of one object of a window's accessible tree.
struct Heard {
    QAccessible::Role role;
    QString name, description;
    QAccessible::State state;
    QObject* object;
};

// The whole program over a temporary drive c: with the StateCapitals test in the tests
// folder, started with its main window active, as a keyboard or screen-reader user meets it.
class AccessFixture : public ::testing::Test {
protected:
    AccessFixture() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QAccessible::setActive(true);
        tree.put(QString::fromLatin1(TestsFolder) + QStringLiteral("\\StateCapitals.csv"),
                 StateCapitalsFile);
        program.start();
        activate(main().form());
    }
    ~AccessFixture() override {
        QAccessible::setActive(false);
        QLocale::setDefault(QLocale::c());
    }

    Velmora& main() { return program.main(); }

    static void activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The accessible tree of a window, read through Qt's accessibility interface, in order.
    static std::vector<Heard> treeOf(QWidget& window) {
        std::vector<Heard> out;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            if (!node || !node->isValid()) return;
            out.push_back({node->role(), node->text(QAccessible::Name),
                           node->text(QAccessible::Description), node->state(), node->object()});
            for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(&window));
        return out;
    }
    // The one object of the main window's tree that stands for the control.
    Heard heard(const Control& control) {
        for (const Heard& h : treeOf(main().form())) {
            if (h.object == control.widget()) return h;
        }
        ADD_FAILURE() << "not in the accessible tree";
        return {};
    }

    // Key events as the window system delivers them, to the control with the focus.
    static QWidget* focused() { return QApplication::focusWidget(); }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* at =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : focused();
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, k, mods);
    }
    static void type(const QString& text) {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClicks(focused(), text);
    }
    // Enter held down: one press, the window system's repeats, one release.
    static void holdEnter(int repeats) {
        auto send = [](QEvent::Type type, bool repeat) {
            QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
            QApplication::sendEvent(focused(), &e);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
    }
    // Tabs on until the widget has the focus; false if a whole round of the window's tab
    // order never reaches it.
    static bool tabTo(const QWidget* target) {
        for (int i = 0; i < 80 && focused(); ++i) {
            if (focused() == target) return true;
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        return false;
    }
    static bool tabTo(const Control& control) { return tabTo(control.widget()); }

    // File > Take Test from the keyboard, and the StateCapitals test picked in the chooser.
    void takeTestFromTheMenu() {
        key(Qt::Key_F, Qt::AltModifier);
        key(Qt::Key_T);
        ASSERT_TRUE(VelmoraProbe::loadTestFile(main()).isLoaded());
        LoadTestFile& chooser = VelmoraProbe::loadTestFile(main()).get();
        activate(chooser.form());
        ASSERT_TRUE(tabTo(chooser.File1));
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        ASSERT_FALSE(chooser.form().isVisible());
        activate(main().form());
    }
    // With the focus on the first choice: Tab to the slot, Space selects it, Enter goes to
    // the answer button and a second Enter answers.
    void answerByKeys(int slot) {
        ASSERT_TRUE(tabTo(main().Option1[slot]));
        key(Qt::Key_Space);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    }
    // The slot that holds the question's answer, or another one.
    int slotOf(bool right) {
        Velmora& w = main();
        for (int i = 0; i < ChoiceCount; ++i) {
            if ((w.Text2[i].text() == VelmoraProbe::state(w).CorrectAnswer.item(
                                          VelmoraProbe::state(w).CurrentQuestion)) == right)
                return i;
        }
        return -1;
    }
    // Name typed, In Order chosen, the test picked and START pressed, through the program's
    // own controls.
    void startInOrder() {
        Velmora& w = main();
        w.Text1[0].setText(QStringLiteral("Jane Doe"));
        w.Option5.setValue(true);
        w.mnuOpenTestItem.Click();
        ASSERT_TRUE(VelmoraProbe::loadTestFile(w).get().File1.clickName(
            QStringLiteral("StateCapitals.csv")));
        activate(w.form());
        w.StartNext.setValue(true);
    }

    TempTree tree;
    FixedClock clock;
    ScriptedRandom rng;
    RecordingEnd end;
    QStringList said;
    ScriptedPrompt prompt{said};
    Program program{tree.drives(), clock, rng, end, prompt};
};

}  // namespace velmora
