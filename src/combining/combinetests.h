// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/announcer.h"
#include "combining/combinesource.h"
#include "combining/packedtextlist.h"
#include "files/drivemap.h"
#include "shell/commandbutton.h"
#include "shell/drivelist.h"
#include "shell/filelist.h"
#include "shell/folderlist.h"
#include "shell/formwindow.h"
#include "shell/label.h"
#include "shell/listbox.h"
#include "shell/prompt.h"
#include "shell/textbox.h"
#include "testfile/testrecord.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace velmora {

// The combine-tests window. The user names a new test, picks test files one at a time from
// the window's drive, folder and file lists (each accepted file's full path goes into
// TestsAdded), may remove entries, and presses "Load": every listed file is read in list
// order and all their questions are written, numbered from 1, as one new test into
// "c:\Test\Tests\NewTest". The window then reads "DONE" (reset and hide) and "Another?"
// (reset and stay open).
//
// A listed file that can no longer be read as a test, or a new test file that cannot be
// written, is reported through the prompt; nothing is written and the window keeps collecting with
// its entries as they were.
class CombineTests {
    Q_DECLARE_TR_FUNCTIONS(CombineTests)

public:
    CombineTests(DriveMap& drives, Prompt& prompt);
    FormWindow& form() { return *form_; }
    // File > Combine Tests: Visible := true, then Enabled := true.
    void open();

    void Form_Load();
    void TestName_Change();
    void File1_Click();
    void RemoveSelected_Click();
    void DoneButton_Click();

    Label Label2;  // "New Test Name"
    Label Label4;  // where the new test is saved
    Label Label7;  // the characters a test name may not hold
    TextBox TestName;
    Label Label3;  // "Total Questions :", above TotalQuestions
    Label TotalQuestions;
    CommandButton RemoveSelected, DoneButton;
    ListBox TestsAdded;
    DriveList Drive1;
    FolderList Dir1;
    Label Label1;  // "Test File Listings (*.csv)", above File1
    FileList File1;

    // Work rows of the file read last (number, stationary part, fluid part, answer). Packed
    // lists, as a combination may hold a great many.
    PackedTextList Data1, Data2, Data3, Data4;
    // The gathered questions in order; NewData1 holds the numbers as read and is not written.
    PackedTextList NewData1, NewData2, NewData3, NewData4;

    qsizetype FileCount = 0;      // entries in TestsAdded
    qsizetype QuestionTotal = 0;  // questions gathered into NewData1 .. NewData4
    qsizetype RemoveIndex = 0;    // the entry being removed
    qint16 Combined = 0;          // 1 once the combined test is written, until the next reset
    QColor TestNameColor;         // TestName's normal back colour

private:
    // The reset of "Another?" and of "DONE": the lists and the name emptied, the captions and
    // counts back to their start.
    void resetCombination();
    // Reads every listed file into NewData1 .. NewData4 and writes them as the combined test
    // under the cleaned name, renumbered from 1. False, with the user warned and nothing
    // gathered, when a listed file cannot be read or is no test (nothing is written then), or
    // when the file cannot be written.
    bool combineInto(const QString& cleanedName);
    // The end of a Load once the file is written or its write failed: the name shown in its
    // cleaned form, the user warned of a failed write (the gathered questions dropped), or the
    // new file listed.
    bool showWritten(const QString& cleanedName, const QString& target,
                     const WriteOutcome& outcome);
    // Leaves in Data1 .. Data4 what reading the files one after another into them leaves: each
    // file's rows over those of the files before, given the rows still showing (the files
    // whose rows no later file covered, longest first).
    void keepWorkRows(const std::vector<WorkRows>& files);
    // The four lists of each kind, in field order.
    std::array<PackedTextList*, RecordFieldCount> workLists() {
        return {&Data1, &Data2, &Data3, &Data4};
    }
    std::array<PackedTextList*, RecordFieldCount> gatheredLists() {
        return {&NewData1, &NewData2, &NewData3, &NewData4};
    }
    void forgetGathered();

    DriveMap& drives_;
    Prompt& prompt_;
    std::unique_ptr<FormWindow> form_;
    // What a screen reader is told that the window shows without moving the focus: a file
    // added to the list, what Load wrote.
    Announcer announcer_{form_->client()};
};

}  // namespace velmora
