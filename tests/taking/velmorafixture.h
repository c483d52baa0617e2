// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/datafolders.h"
#include "shell/about.h"
#include "support/datatreefixture.h"
#include "support/printers.h"
#include "support/scripted.h"
#include "support/scriptedprompt.h"
#include "support/testfilebuilder.h"
#include "support/velmoraprobe.h"
#include "taking/velmora.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {

// A main window over a fresh data tree with a fixed clock, scripted random values and an
// ending the test can see, reset as at start-up and shown.
class VelmoraFixture : public DataTreeFixture {
protected:
    VelmoraFixture() : DataTreeFixture(Folders::LeftToTheProgram) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        w = std::make_unique<Velmora>(
            VelmoraServices{tree.drives(), clock, rng, end, about, {}, {}, prompt});
        w->Form_Load();
        w->form().setShown(true);
    }
    ~VelmoraFixture() override { QLocale::setDefault(QLocale::c()); }

public:
    // Six questions; the first two share the fluid part "same" with answers "A" and "B".
    static QByteArray sharedFluidTest() {
        return testFile("T", {{"s", "same", "A"},
                              {"s", "same", "B"},
                              {"s", "x", "C"},
                              {"s", "y", "D"},
                              {"s", "z", "E"},
                              {"s", "w", "F"}});
    }

protected:
    // Puts the file into a folder and picks it through File > Take Test and the chooser.
    void pick(const QByteArray& bytes, const QString& folder = QString::fromLatin1(TestsFolder),
              const QString& name = QStringLiteral("t.csv")) {
        tree.put(folder + QLatin1Char('\\') + name, bytes);
        w->mnuOpenTestItem_Click();
        LoadTestFile& chooser = VelmoraProbe::loadTestFile(*w).get();
        ASSERT_TRUE(chooser.Dir1.setPath(folder));
        ASSERT_TRUE(chooser.File1.clickName(name));
    }

    void typeName(const QString& name) { w->Text1[0].setText(name); }

    // Name, order and test given; START pressed.
    void startTest(const QByteArray& bytes, bool inOrder = true,
                   const QString& name = QStringLiteral("Jane Doe")) {
        typeName(name);
        (inOrder ? w->Option5 : w->Option6).setValue(true);
        pick(bytes);
        ASSERT_TRUE(VelmoraProbe::state(*w).TestLoaded.isSet());
        w->StartNext.setValue(true);
    }

    // Answers the question shown by choosing the slot with that text.
    void answer(const QString& text) {
        for (int i = 0; i < ChoiceCount; ++i) {
            if (w->Text2[i].text() == text) {
                w->Option1[i].setValue(true);
                w->SelectDone.setValue(true);
                return;
            }
        }
        ADD_FAILURE() << "no choice " << text.toStdString();
    }
    void answerRight() {
        answer(VelmoraProbe::state(*w).CorrectAnswer.item(VelmoraProbe::state(*w).CurrentQuestion));
    }
    void answerWrong() {
        for (int i = 0; i < ChoiceCount; ++i) {
            if (w->Text2[i].text() != VelmoraProbe::state(*w).CorrectAnswer.item(
                                          VelmoraProbe::state(*w).CurrentQuestion)) {
                answer(w->Text2[i].text());
                return;
            }
        }
    }
    void next() { w->StartNext.setValue(true); }

    // Lets queued automatic presses run until the test is finished or nothing is left to do.
    void runQueued() {
        for (int i = 0; i < 5000 && VelmoraProbe::state(*w).TestFinished == 0; ++i)
            QCoreApplication::processEvents();
    }

    FixedClock clock;
    ScriptedRandom rng;
    RecordingEnd end;
    WindowSlot<About> about{[] { return std::make_unique<About>(); }};
    // What the student was told about results that could not be written, and the answers.
    QStringList messages;
    ScriptedPrompt prompt{messages};
    std::unique_ptr<Velmora> w;
};

}  // namespace velmora
