// SPDX-License-Identifier: GPL-3.0-or-later
// Where the focus goes at each step of a test taken by keys: straight to where it lands, with
// no stop on another control on the way, since a screen reader says every control the focus
// enters, however briefly.
#include "accessfixture.h"
#include "support/velmoraprobe.h"

#include <QEvent>

#include <string>
#include <vector>

namespace velmora {

namespace {

// Every widget given the focus, by its focus-in event, in the order they came. (A screen
// reader's focus events are not sent on the offscreen platform; the bus test reads those.)
class FocusRecorder : public QObject {
public:
    FocusRecorder() { qApp->installEventFilter(this); }
    ~FocusRecorder() override { qApp->removeEventFilter(this); }
    std::vector<QObject*> focusIns;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && watched->isWidgetType()) focusIns.push_back(watched);
        return false;
    }
};

std::string nameOf(const QObject* o) {
    if (!o) return "(none)";
    const auto* w = qobject_cast<const QWidget*>(o);
    const QString name = w ? w->accessibleName() : QString();
    return std::string(o->metaObject()->className()) + " \"" + name.toStdString() + '"';
}

std::string namesOf(const std::vector<QObject*>& objects) {
    std::string names;
    for (const QObject* o : objects) names += (names.empty() ? "" : ", ") + nameOf(o);
    return '[' + names + ']';
}

using FocusSteps = AccessFixture;

// START, every answer, NEXT, the last answer and steps of the review, each by its key: the
// focus enters only the control it lands on, or none where it stays.
TEST_F(FocusSteps, EachKeyMovesTheFocusStraightToWhereItLands) {
    Velmora& w = main();
    takeTestFromTheMenu();
    type(QStringLiteral("Jane Doe"));
    ASSERT_TRUE(tabTo(w.Option5));
    key(Qt::Key_Space);
    ASSERT_TRUE(tabTo(w.StartNext));

    FocusRecorder recorder;
    // One key, and where the focus is to be after it; the focus entering anything else, or
    // entering its destination more than once, is a stop a screen reader says.
    auto step = [&](const char* what, Qt::Key k, const Control& to) {
        SCOPED_TRACE(what);
        const bool stays = focused() == to.widget();
        recorder.focusIns.clear();
        key(k);
        EXPECT_EQ(focused(), to.widget()) << what << ": the focus ends on " << nameOf(focused());
        const std::vector<QObject*> once =
            stays ? std::vector<QObject*>{} : std::vector<QObject*>{to.widget()};
        EXPECT_EQ(recorder.focusIns, once)
            << what << ": focus-in events " << namesOf(recorder.focusIns);
    };

    step("START", Qt::Key_Return, w.Option1[0]);
    const qsizetype last = VelmoraProbe::state(w).LastQuestion;
    ASSERT_EQ(last, 5);
    for (qsizetype k = 0; k <= last; ++k) {
        step("a choice selected", Qt::Key_Space, w.Option1[0]);
        step("Enter on the choice", Qt::Key_Return, w.SelectDone);
        if (k < last) {
            step("the answer", Qt::Key_Return, w.StartNext);
            step("NEXT", Qt::Key_Return, w.Option1[0]);
        } else {
            step("the last answer", Qt::Key_Return, w.Backward);
        }
    }
    ASSERT_EQ(VelmoraProbe::state(w).TestFinished, 1);
    step("< in review", Qt::Key_Space, w.Backward);
    step("Tab to >", Qt::Key_Tab, w.Forward);
    step("> in review", Qt::Key_Space, w.Forward);
    step("> at the last question", Qt::Key_Space, w.Forward);
    EXPECT_EQ(VelmoraProbe::state(w).CurrentQuestion, last);
}

}  // namespace

}  // namespace velmora
