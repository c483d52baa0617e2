// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/velmoracontrols.h"

#include "shell/layout.h"

#include <QMenu>

namespace velmora {

// Builds the main window's controls and menu bar in one pass. The member controls and form_ exist
// before the body runs; applyLayout then puts each control on the client area or inside a frame,
// with its size, caption, font and look taken from one table. What the table has no column for
// follows: hidden controls, button groups, tab order and menus. These later steps build on the
// layout, so they stay after it. Click handlers are not attached here.
VelmoraControls::VelmoraControls(DriveMap& drives)
    : Dir1(drives),
      File1(drives),
      form_(std::make_unique<FormWindow>(QStringLiteral("Velmora - R12.04.07"), 11535, 7575,
                                         TitleButtons::None, comic(14.25))) {
    // Fills the font column for rows that ask for no font of their own; comic(size) marks those
    // that do. The 18 given to the question and choice boxes is set again by setAnswerFonts.
    const FontChoice window{};
    // An unsigned copy of the flag, used alone or combined with an alignment. A row without a
    // frame is measured from the client area, one with a frame from that frame's corner: Frame1
    // stands at 1680, 3120, so AnswerBigger at 360, 240 lands at 2040, 3360, level with
    // AnswerSmaller, which is placed on the window at 1800, 3360. QT_TRANSLATE_NOOP marks a text
    // and leaves it unchanged, so its context has to match the "Velmora" handed to applyLayout.
    const unsigned clear = Transparent;
    // clang-format off
    applyLayout(form_->client(), "Velmora", {
        // control                  frame    left  top   width height caption  font             look
        {&Label1,                   nullptr, 120,  120,  3255, 495,  "",       comic(12),       Centred | Border, QT_TRANSLATE_NOOP("Velmora", "Date and time")},
        {&Label14,                  nullptr, 3480, 120,  735,  255,  QT_TRANSLATE_NOOP("Velmora", "Correct"), comic(9.75),    RightAligned | clear},
        {&AnswersCorrect,           nullptr, 4200, 120,  615,  255,  "",       comic(9.75),     Centred | clear, QT_TRANSLATE_NOOP("Velmora", "Answers correct")},
        {&Label15,                  nullptr, 3720, 360,  495,  255,  QT_TRANSLATE_NOOP("Velmora", "Total"),  comic(9.75),     RightAligned | clear},
        {&TotalQuestions,           nullptr, 4200, 360,  615,  255,  "",       comic(9.75),     Centred | clear, QT_TRANSLATE_NOOP("Velmora", "Questions answered")},
        {&Frame2,                   nullptr, 4800, -120, 1575, 855,  "",       window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Order")},
        {&Option5,                  &Frame2, 240,  240,  255,  315,  "Option2", window,         Plain, QT_TRANSLATE_NOOP("Velmora", "In Order")},
        {&Option6,                  &Frame2, 240,  480,  255,  315,  "Option3", window,         Plain, QT_TRANSLATE_NOOP("Velmora", "Random")},
        {&Label3,                   &Frame2, 600,  240,  855,  255,  QT_TRANSLATE_NOOP("Velmora", "In Order"), comic(9.75),   Plain},
        {&Label4,                   &Frame2, 600,  480,  855,  255,  QT_TRANSLATE_NOOP("Velmora", "Random"), comic(9.75),     Plain},
        // Wider to the left than the designs give it, into the gap before the order frame: its
        // text keeps its place on the right, and "Name" has room to grow in other languages.
        {&Label2,                   nullptr, 6390, 240,  825,  375,  QT_TRANSLATE_NOOP("Velmora", "Name"),   comic(12),       RightAligned},
        {&Text1[0],                 nullptr, 7440, 120,  3855, 525,  "",       comic(12),       Centred, QT_TRANSLATE_NOOP("Velmora", "Name")},
        {&Label5,                   nullptr, 1560, 960,  9735, 735,  "",       comic(20.25, true, true), Centred, QT_TRANSLATE_NOOP("Velmora", "Test title")},
        {&Label20,                  nullptr, 1680, 1080, 8415, 375,  QT_TRANSLATE_NOOP("Velmora", "Note - minimum 6 questions, maximum 300 questions (may vary)."), comic(12), clear},
        {&Label13,                  nullptr, 240,  1080, 1455, 495,  "",       comic(15.75),    Centred | clear, QT_TRANSLATE_NOOP("Velmora", "Percent correct")},
        {&Label6,                   nullptr, 1680, 1680, 6255, 375,  QT_TRANSLATE_NOOP("Velmora", "Step 1.  Enter Name of Student."), comic(12), clear},
        {&Label7,                   nullptr, 1680, 2040, 9615, 375,  QT_TRANSLATE_NOOP("Velmora", "Step 2.  Load Test.  (File-->Take Test-->Select Drive, Directory and Test)"), comic(12), clear},
        {&Label8,                   nullptr, 1680, 2400, 6255, 375,  QT_TRANSLATE_NOOP("Velmora", "Step 3.  Choose 'In Order' or 'Random'."), comic(12), clear},
        {&QuestionNumber,           nullptr, 240,  1920, 1215, 495,  "",       window,          Centred | clear, QT_TRANSLATE_NOOP("Velmora", "Question number")},
        {&of,                       nullptr, 240,  2400, 1215, 255,  QT_TRANSLATE_NOOP("Velmora", "of"),     comic(9.75),     Centred | clear},
        {&TotalNumber,              nullptr, 240,  2760, 1215, 495,  "",       window,          Centred | clear, QT_TRANSLATE_NOOP("Velmora", "Number of questions")},
        {&QuestionStationaryBigger, nullptr, 1680, 2040, 255,  430,  "+",      window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Larger question text")},
        {&QuestionStationarySmaller,nullptr, 1680, 2490, 255,  430,  "-",      window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Smaller question text")},
        {&Text4,                    nullptr, 1920, 2040, 4455, 880,  nullptr,  comic(18),       Centred | ButtonFaceBack, QT_TRANSLATE_NOOP("Velmora", "Question")},
        {&QuestionFluidBigger,      nullptr, 6480, 2040, 255,  430,  "+",      window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Larger question subject")},
        {&QuestionFluidSmaller,     nullptr, 6480, 2490, 255,  430,  "-",      window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Smaller question subject")},
        {&Text3,                    nullptr, 6720, 2040, 4575, 880,  nullptr,  comic(18),       Centred, QT_TRANSLATE_NOOP("Velmora", "Question subject")},
        {&StartNext,                nullptr, 240,  3360, 1215, 4095, nullptr,  window,          Plain},
        {&CompleteButton,           nullptr, 240,  3360, 1215, 375,  QT_TRANSLATE_NOOP("Velmora", "Complete"), comic(12),     Plain},
        {&Backward,                 nullptr, 240,  3720, 615,  3705, "<",      comic(18),       Plain, QT_TRANSLATE_NOOP("Velmora", "Previous question")},
        {&Forward,                  nullptr, 840,  3720, 615,  3705, ">",      comic(18),       Plain, QT_TRANSLATE_NOOP("Velmora", "Next question")},
        {&Frame1,                   nullptr, 1680, 3120, 9735, 4335, "",       window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Answers")},
        {&AnswerSmaller,            nullptr, 1800, 3360, 255,  315,  "-",      window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Smaller answer text")},
        {&AnswerBigger,             &Frame1, 360,  240,  255,  315,  "+",      window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Larger answer text")},
        {&SelectDone,               &Frame1, 120,  600,  495,  3495, nullptr,  window,          Plain},
        {&Option1[0],               &Frame1, 840,  360,  8775, 885,  nullptr,  window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Choice 1")},
        {&Option1[1],               &Frame1, 840,  1320, 8775, 825,  nullptr,  window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Choice 2")},
        {&Option1[2],               &Frame1, 840,  2280, 8775, 885,  nullptr,  window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Choice 3")},
        {&Option1[3],               &Frame1, 840,  3240, 8775, 885,  nullptr,  window,          Plain, QT_TRANSLATE_NOOP("Velmora", "Choice 4")},
        {&Text2[0],                 &Frame1, 1320, 360,  8295, 855,  nullptr,  comic(18),       Plain, QT_TRANSLATE_NOOP("Velmora", "Choice 1 text")},
        {&Text2[1],                 &Frame1, 1320, 1320, 8295, 855,  nullptr,  comic(18),       Plain, QT_TRANSLATE_NOOP("Velmora", "Choice 2 text")},
        {&Text2[2],                 &Frame1, 1320, 2280, 8295, 855,  nullptr,  comic(18),       Plain, QT_TRANSLATE_NOOP("Velmora", "Choice 3 text")},
        {&Text2[3],                 &Frame1, 1320, 3240, 8295, 855,  nullptr,  comic(18),       Plain, QT_TRANSLATE_NOOP("Velmora", "Choice 4 text")},
        {&Dir1,                     nullptr, 0,    0,    1695, 1275, nullptr,  window,          Plain},
        {&File1,                    nullptr, 0,    0,    1695, 1275, nullptr,  window,          Plain},
        {&GenerateSelections,       nullptr, 240,  3120, 1095, 615,  "New",    window,          Plain},
    });
    // clang-format on
    for (Control* hidden : std::initializer_list<Control*>{&Dir1, &File1, &GenerateSelections}) {
        // They have rows in the table like the rest, so without this they would show: Dir1 and
        // File1 overlap Label1 in the top left corner, and GenerateSelections overlaps StartNext.
        // Hidden, they still serve the code: Form_Load sets paths on Dir1, and File1_Click calls
        // GenerateSelections_Click itself.
        hidden->setVisible(false);
    }
    // Narrows this list to csv files. File1_Click takes the name of the test from the chooser's
    // lists, not from this one.
    File1.setPattern(QStringLiteral("*.csv"));
    // The two buttons whose caption comes and goes are named by what they do while it is gone.
    StartNext.setNameWhenEmpty(tr("Start or next question"));
    SelectDone.setNameWhenEmpty(tr("Answer with the chosen choice"));
    // Both buttons get the same list, themselves included, so a further order button would have to
    // join every list. The pointers are to members, whose address stays put: the unique_ptr rules
    // out copying, and the declared destructor leaves the class without a move.
    Option5.setGroup({&Option5, &Option6});
    Option6.setGroup({&Option5, &Option6});
    // The choices form a group apart from the order buttons. The loop takes references, since a
    // group set on a copy would be lost.
    for (OptionButton& o : Option1)
        o.setGroup({&Option1[0], &Option1[1], &Option1[2], &Option1[3]});

    // The name comes first in the tab order, as in the step hints, then the order.
    QWidget::setTabOrder(Text1[0].widget(), Option5.widget());
    // Each call puts its second widget right after its first, so the chain is built from the
    // front: Text1[0], Option5, Option6. Qt wants both widgets in one window, so this follows the
    // layout.
    QWidget::setTabOrder(Option5.widget(), Option6.widget());

    // tr() looks these texts up under Velmora, the context named in Q_DECLARE_TR_FUNCTIONS, just
    // as the table's are. The ampersand marks the access key, which has to differ within a menu to
    // be unambiguous: T, M, C and X in this one.
    QMenu* file = form_->addMenu(tr("&File"));
    mnuOpenTestItem.addTo(file, tr("Take &Test"));
    mnuMakeTestItem.addTo(file, tr("&Make Test"));
    mnuCombineTestsItem.addTo(file, tr("&Combine Tests"));
    mnuExitItem.addTo(file, tr("E&xit"));
    QMenu* view = form_->addMenu(tr("&View"));
    mnuMinimize.addTo(view, tr("Mi&nimize"));
    mnuDarkGreen.addTo(view, tr("Dark &Green Right Answer"));
    // A QAction is not checkable by default, and setChecked does nothing on one that is not.
    mnuDarkGreen.action()->setCheckable(true);
    mnuAboutItem.addTo(form_->addMenu(tr("&Help")), tr("A&bout"));
}

// form_ is declared last, so it is destroyed first, while the control members still exist. Moving
// its declaration would change that order.
VelmoraControls::~VelmoraControls() = default;

}  // namespace velmora
