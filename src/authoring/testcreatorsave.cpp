// SPDX-License-Identifier: GPL-3.0-or-later
// DONE: saving the typed test.
#include "authoring/testcreator.h"

#include "platform/language.h"
#include "testfile/testwriter.h"
#include "testfile/textcleaning.h"

#include <vector>

namespace velmora {

void TestCreator::Done_Click() {
    if (!QuestionFluid.text().isEmpty() || !Answer.text().isEmpty()) return;
    QuestionCount = QuestionCount - 1;  // now the index of the last question stored

    const QString typed = TestName.text();
    TestName.setText(savedTestName(typed));
    const QString path = newTestPath(TestName.text());
    for (ListBox* list : {&Data1, &Data2, &Data3, &Data4}) {
        for (qsizetype i = 0; i <= QuestionCount; ++i) {
            list->setItem(i, QuotesToApostrophes(list->item(i)));
        }
    }
    std::vector<Question> questions;
    questions.reserve(static_cast<size_t>(QuestionCount + 1));
    for (qsizetype i = 0; i <= QuestionCount; ++i) {
        questions.push_back({Data1.item(i), Data2.item(i), Data3.item(i), Data4.item(i)});
    }

    const WriteOutcome outcome = WriteTestFile(drives_, TestName.text(), questions);
    if (!outcome.ok) {
        // Resetting now would drop every question typed. Everything stays as it is, so the
        // author can fix the cause and press DONE again.
        QuestionCount = QuestionCount + 1;
        prompt_.warn(*form_,
                     tr("The test could not be saved as %1: %2.\n\n"
                        "Your questions are kept. Press DONE again once the problem is fixed.")
                         .arg(drives_.shownPath(path), outcome.reason));
        return;
    }

    // Said and shown before the window is reset and hidden, so the author hears where the test
    // went and under which name.
    QString saved = withShownDigits(tr("The test \"%1\" with %n question(s) was saved as %2.",
                                       nullptr, int(questions.size())))
                        .arg(TestName.text(), drives_.shownPath(path));
    if (typed != TestName.text()) {
        saved += QLatin1Char(' ') +
                 tr("The name typed, \"%1\", is saved without its spaces and the characters a "
                    "file name cannot hold (\\ / : * ? \" < > |).")
                     .arg(typed);
    }
    prompt_.inform(*form_, saved);

    emptyEntries();
    for (Control* c : std::initializer_list<Control*>{
             &TestName, &QuestionStationary, &QuestionFluid, &Answer, &Done, &NextQuestion}) {
        c->setEnabled(false);
    }
    ResetAndHide();
}

}  // namespace velmora
