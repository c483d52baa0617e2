// SPDX-License-Identifier: GPL-3.0-or-later
#include "combining/combinetests.h"

#include "files/datafolders.h"
#include "shell/colours.h"
#include "shell/layout.h"
#include "shell/picklists.h"

namespace velmora {

// Builds the combine window and keeps the state that its other handlers, in the merging and
// picking code, rely on. Combined decides what RemoveSelected does: while it is 0 a click removes
// an entry, and once DoneButton_Click has set it to 1 the same button starts a new combination.
// FileCount has to match the entries in TestsAdded, since File1_Click writes the next path at that
// index and combineInto reads the entries below it. The constructor only lays out and wires the
// controls; Form_Load sets the starting values and remembers the name box's normal colour.
CombineTests::CombineTests(DriveMap& drives, Prompt& prompt)
    : Drive1(drives),
      Dir1(drives),
      File1(drives),
      drives_(drives),
      prompt_(prompt),
      form_(std::make_unique<FormWindow>(tr("Combine Tests"), 5310, 7560, TitleButtons::Close,
                                         comic(8.25, false))) {
    const unsigned clear = Transparent;
    // clang-format off
    applyLayout(form_->client(), "CombineTests", {
        // control       frame    left  top   width height caption                                             font               look
        {&Label2,         nullptr, 120,  0,    1935, 375,  QT_TRANSLATE_NOOP("CombineTests", "New Test Name"),                                    comic(12),         clear},
        {&Label4,         nullptr, 120,  360,  4695, 375,  QT_TRANSLATE_NOOP("CombineTests", "( saved in \"c:\\Test\\Tests\\NewTest\" folder )"), comic(9.75),       clear},
        // Wider than the window: the note runs past its right edge.
        {&Label7,         nullptr, 120,  720,  9135, 375,  QT_TRANSLATE_NOOP("CombineTests", "( characters not allowed:   \\/:*?\"<>|   )"),      comic(9.75),       clear},
        {&TestName,       nullptr, 120,  1080, 5055, 525,  nullptr,                                            comic(12),         Plain, QT_TRANSLATE_NOOP("CombineTests", "New test name")},
        {&Label3,         nullptr, 120,  1680, 2055, 375,  QT_TRANSLATE_NOOP("CombineTests", "Total Questions :"),                                comic(12),         clear},
        {&TotalQuestions, nullptr, 360,  2040, 1335, 375,  "",                                                 msSans(12, true),  Centred | clear, QT_TRANSLATE_NOOP("CombineTests", "Total questions")},
        {&RemoveSelected, nullptr, 2280, 1680, 1335, 735,  QT_TRANSLATE_NOOP("CombineTests", "Remove Selected"),                                  comic(9.75),       Plain},
        {&DoneButton,     nullptr, 3840, 1680, 1335, 735,  QT_TRANSLATE_NOOP("CombineTests", "Load"),                                             comic(12),         Plain},
        {&TestsAdded,     nullptr, 120,  2520, 5055, 1020, nullptr,                                            msSans(9.75),      Plain, QT_TRANSLATE_NOOP("CombineTests", "Tests to combine")},
        {&Drive1,         nullptr, 120,  3600, 5055, 360,  nullptr,                                            msSans(9.75, true), ButtonFaceBack},
        {&Dir1,           nullptr, 120,  3960, 5055, 1440, nullptr,                                            msSans(9.75),      ButtonFaceBack},
        {&Label1,         nullptr, 120,  5520, 5055, 375,  QT_TRANSLATE_NOOP("CombineTests", "Test File Listings (*.csv)"),                       comic(12),         Centred},
        {&File1,          nullptr, 120,  5880, 5055, 1530, nullptr,                                            msSans(9.75),      ButtonFaceBack},
        // Data1 .. Data4 and NewData1 .. NewData4 are hidden work lists, never shown.
    });
    // clang-format on
    wirePickLists(Drive1, Dir1, File1);

    // Each call puts its second widget after its first, so the chain is built from the front, each
    // pair starting where the last one ended. The order goes up from the files through the folders
    // to the drives, against their order on screen.
    QWidget::setTabOrder(TestName.widget(), File1.widget());
    QWidget::setTabOrder(File1.widget(), Dir1.widget());
    QWidget::setTabOrder(Dir1.widget(), Drive1.widget());
    QWidget::setTabOrder(Drive1.widget(), DoneButton.widget());
    QWidget::setTabOrder(DoneButton.widget(), TestsAdded.widget());
    QWidget::setTabOrder(TestsAdded.widget(), RemoveSelected.widget());

    // The handlers hold `this`, so the window must stay at its address while its controls can
    // raise events.
    TestName.Change = [this] { TestName_Change(); };
    File1.Click = [this] { File1_Click(); };
    RemoveSelected.Click = [this] { RemoveSelected_Click(); };
    DoneButton.Click = [this] { DoneButton_Click(); };
}

// Enabling is needed as well as showing, because "DONE" disables the form before hiding it.
// Nothing is reset here.
void CombineTests::open() {
    form_->setShown(true);
    form_->setEnabled(true);
}

// Sets the counts to 0 without emptying TestsAdded or the question lists, so it expects them to be
// empty; resetCombination is what clears them.
void CombineTests::Form_Load() {
    TestName.setText(QString());
    TotalQuestions.setCaption(QString());
    QuestionTotal = 0;
    Combined = 0;
    FileCount = 0;
    // Read before the green goes in, or TestName_Change and showWritten would restore green as the
    // normal colour.
    TestNameColor = TestName.backColor();
    TestName.setBackColor(Colours::green());
    showFolderOrRoot(Dir1, QString::fromLatin1(TestRootFolder));
}

void CombineTests::TestName_Change() {
    TestName.setBackColor(TestNameColor);
}

void CombineTests::RemoveSelected_Click() {
    // An empty text() ends the removal before listIndex() is used as a row.
    if (Combined < 1 && FileCount > 0 && !TestsAdded.text().isEmpty()) {
        RemoveIndex = TestsAdded.listIndex();
        TestsAdded.removeItem(RemoveIndex);
        // With three entries, removing row 1 leaves rows 0 and 1 and a count of 2, so the next
        // picked path goes into row 2.
        FileCount = FileCount - 1;
    } else if (Combined == 1) {
        // "Another?": start a new combination with the window open and the lists where they are.
        resetCombination();
        // Set after the reset: if emptying the name raises Change, TestName_Change puts the normal
        // colour back.
        TestName.setBackColor(Colours::green());
        TestName.setFocus();
    }
}

void CombineTests::resetCombination() {
    // After a Load the work lists share text blocks with the gathered ones, so the texts are freed
    // only when both sets are cleared.
    for (PackedTextList* list :
         {&Data1, &Data2, &Data3, &Data4, &NewData1, &NewData2, &NewData3, &NewData4}) {
        list->clear();
    }
    TestsAdded.clear();
    TestName.setText(QString());
    TotalQuestions.setCaption(QString());
    // The click handlers test Combined, not the captions, so both go back together.
    DoneButton.setCaption(tr("Load"));
    RemoveSelected.setCaption(tr("Remove Selected"));
    // A Load numbers its questions after this total: left at 40, the next test would start at 41.
    QuestionTotal = 0;
    Combined = 0;
    FileCount = 0;
}

}  // namespace velmora
