// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's main window built from plain Qt widgets, the yardstick for the program's start-up:
// the same controls in the same places and sizes, with the same captions, fonts, menus and
// style, shown and painted once, with none of the program's own classes for the controls and
// none of its work at start (data folders, sample tests, state).
#include "firstpaint.h"
#include "shell/fonts.h"
#include "shell/programstyle.h"
#include "shell/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <initializer_list>
#include <vector>

using namespace velmora;

namespace {

// The kind picks the Qt class that make() creates. Label and BorderLabel both become a QLabel;
// they differ in frame and vertical alignment.
enum Kind { Label, BorderLabel, Line, Area, Button, Option, Group, List };
enum Align { Left, Centre, Right };

// One control: what it is, the group box holding it (an index into the rows, -1 for the client
// area), its place and size in twips, caption, font and alignment.
struct Row {
    Kind kind;
    // A group must stand in an earlier row than the controls it holds, because the widgets are
    // made in row order and the parent is looked up among those already made.
    int frame;
    // Relative to the parent, not the window: the "+" button at left 360 in group 31, itself at
    // left 1680, sits 2040 twips from the client area's left edge.
    int left, top, width, height;
    // Null counts as an empty caption; Line, Area and List rows ignore it.
    const char* caption;
    // A choice with no name leaves the widget the font it has by itself.
    FontChoice font;
    // Used by labels, lines and areas; buttons, options, groups and lists ignore it.
    Align align = Left;
};

// Makes the widget for one row as a child of `parent`, which owns it and deletes it. The children
// are made before the window is shown and appear with it, except those hidden explicitly.
QWidget* make(const Row& r, QWidget* parent) {
    const QString caption = QString::fromLatin1(r.caption ? r.caption : "");
    const Qt::Alignment h = r.align == Centre  ? Qt::AlignHCenter
                            : r.align == Right ? Qt::AlignRight
                                               : Qt::AlignLeft;
    QWidget* w = nullptr;
    // Each case must set w, which is used without a check after the switch, so a new kind needs
    // its own case here.
    switch (r.kind) {
        case Label:
        case BorderLabel: {
            auto* l = new QLabel(caption, parent);
            l->setWordWrap(true);
            l->setAlignment(h | (r.kind == BorderLabel ? Qt::AlignVCenter : Qt::AlignTop));
            if (r.kind == BorderLabel) l->setFrameStyle(QFrame::Box | QFrame::Plain);
            w = l;
            break;
        }
        case Line: {
            auto* e = new QLineEdit(parent);
            e->setAlignment(h);
            w = e;
            break;
        }
        case Area: {
            auto* e = new QTextEdit(parent);
            e->setAcceptRichText(false);
            e->setTabChangesFocus(true);
            // A long word without spaces is broken at the edge instead of running past it.
            e->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            // The option is read, changed in its alignment alone and set back, so that its other
            // settings stay as they are.
            QTextOption option = e->document()->defaultTextOption();
            option.setAlignment(h);
            e->document()->setDefaultTextOption(option);
            w = e;
            break;
        }
        case Button:
            w = new QPushButton(caption, parent);
            break;
        case Option:
            w = new QRadioButton(caption, parent);
            break;
        case Group:
            w = new QGroupBox(caption, parent);
            break;
        case List:
            w = new QListWidget(parent);
            // A child hidden explicitly stays hidden when its window is shown, so the lists cost
            // their making but no painting.
            w->hide();
            break;
    }
    w->setGeometry(twipsRect(r.left, r.top, r.width, r.height));
    if (r.font.name) w->setFont(makeFont(r.font, w->font()));
    return w;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Made before the application object, so that Qt starts with the new HOME, and therefore
    // destroyed after it: a temporary folder outlasts the application.
    FreshHome home;
    QApplication app(argc, argv);
    // Style and font substitutes are set before the first widget exists, so no control has to be
    // restyled later. The application takes ownership of the style.
    QApplication::setStyle(new ProgramStyle);
    installFontSubstitutes();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmora - R12.04.07"));
    // CustomizeWindowHint drops the default window decorations, and the title hint brings back the
    // title bar alone. Set before show(), since changing the flags of a visible window hides it.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setFont(makeFont(comic(14.25), window.font()));
    auto* client = new QWidget;
    // 11535 x 7575 twips come to 769 x 505 pixels, at 15 twips to a pixel.
    client->setFixedSize(twipsToPixels(11535), twipsToPixels(7575));
    window.setCentralWidget(client);
    // The window's layout holds it at its size hint, so the menu bar adds to the height instead of
    // taking it from the client area, and the user cannot resize it.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    const FontChoice own{};
    // The main window's layout, row for row; frames are rows 5 (the order) and 31 (answers).
    // clang-format off
    const std::initializer_list<Row> rows = {
        {BorderLabel, -1, 120,  120,  3255, 495,  "",       comic(12), Centre},
        {Label,  -1, 3480, 120,  735,  255,  "Correct", comic(9.75), Right},
        {Label,  -1, 4200, 120,  615,  255,  "",       comic(9.75), Centre},
        {Label,  -1, 3720, 360,  495,  255,  "Total",  comic(9.75), Right},
        {Label,  -1, 4200, 360,  615,  255,  "",       comic(9.75), Centre},
        {Group,  -1, 4800, -120, 1575, 855,  "",       own},
        {Option, 5,  240,  240,  255,  315,  "Option2", own},
        {Option, 5,  240,  480,  255,  315,  "Option3", own},
        {Label,  5,  600,  240,  855,  255,  "In Order", comic(9.75)},
        {Label,  5,  600,  480,  855,  255,  "Random", comic(9.75)},
        {Label,  -1, 6480, 240,  735,  375,  "Name",   comic(12), Right},
        {Line,   -1, 7440, 120,  3855, 525,  nullptr,  comic(12), Centre},
        {Label,  -1, 1560, 960,  9735, 735,  "",       comic(20.25, true, true), Centre},
        {Label,  -1, 1680, 1080, 8415, 375,  "Note - minimum 6 questions, maximum 300 questions (may vary).", comic(12)},
        {Label,  -1, 240,  1080, 1455, 495,  "",       comic(15.75), Centre},
        {Label,  -1, 1680, 1680, 6255, 375,  "Step 1.  Enter Name of Student.", comic(12)},
        {Label,  -1, 1680, 2040, 9615, 375,  "Step 2.  Load Test.  (File-->Take Test-->Select Drive, Directory and Test)", comic(12)},
        {Label,  -1, 1680, 2400, 6255, 375,  "Step 3.  Choose 'In Order' or 'Random'.", comic(12)},
        {Label,  -1, 240,  1920, 1215, 495,  "",       own, Centre},
        {Label,  -1, 240,  2400, 1215, 255,  "of",     comic(9.75), Centre},
        {Label,  -1, 240,  2760, 1215, 495,  "",       own, Centre},
        {Button, -1, 1680, 2040, 255,  430,  "+",      own},
        {Button, -1, 1680, 2490, 255,  430,  "-",      own},
        {Area,   -1, 1920, 2040, 4455, 880,  nullptr,  comic(18), Centre},
        {Button, -1, 6480, 2040, 255,  430,  "+",      own},
        {Button, -1, 6480, 2490, 255,  430,  "-",      own},
        {Area,   -1, 6720, 2040, 4575, 880,  nullptr,  comic(18), Centre},
        {Button, -1, 240,  3360, 1215, 4095, nullptr,  own},
        {Button, -1, 240,  3360, 1215, 375,  "Complete", comic(12)},
        {Button, -1, 240,  3720, 615,  3705, "<",      comic(18)},
        {Button, -1, 840,  3720, 615,  3705, ">",      comic(18)},
        {Group,  -1, 1680, 3120, 9735, 4335, "",       own},
        {Button, -1, 1800, 3360, 255,  315,  "-",      own},
        {Button, 31, 360,  240,  255,  315,  "+",      own},
        {Button, 31, 120,  600,  495,  3495, nullptr,  own},
        {Option, 31, 840,  360,  8775, 885,  nullptr,  own},
        {Option, 31, 840,  1320, 8775, 825,  nullptr,  own},
        {Option, 31, 840,  2280, 8775, 885,  nullptr,  own},
        {Option, 31, 840,  3240, 8775, 885,  nullptr,  own},
        {Area,   31, 1320, 360,  8295, 855,  nullptr,  comic(18)},
        {Area,   31, 1320, 1320, 8295, 855,  nullptr,  comic(18)},
        {Area,   31, 1320, 2280, 8295, 855,  nullptr,  comic(18)},
        {Area,   31, 1320, 3240, 8295, 855,  nullptr,  comic(18)},
        {List,   -1, 0,    0,    1695, 1275, nullptr,  own},
        {List,   -1, 0,    0,    1695, 1275, nullptr,  own},
        {Button, -1, 240,  3120, 1095, 615,  "New",    own},
    };
    // clang-format on
    std::vector<QWidget*> made;
    // Row order is also stacking order, as later siblings lie on top: the captionless button in
    // row 27 is covered by "Complete", "<" and ">" in rows 28 to 30. Inserting a row before a
    // group shifts the indexes that name it.
    for (const Row& r : rows) made.push_back(make(r, r.frame < 0 ? client : made[size_t(r.frame)]));
    // Hides the "New" button, which has to stay the last row for this to reach it.
    made.back()->hide();

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    // The actions are connected to nothing; they are there for the cost of building the menus.
    for (const char* item : {"Take &Test", "&Make Test", "&Combine Tests", "E&xit"})
        file->addAction(QString::fromLatin1(item));
    window.menuBar()->addMenu(QStringLiteral("&View"))->addAction(QStringLiteral("Mi&nimize"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("A&bout"));

    // Installed before show(), so that the first paint and activation pass through its filter. Its
    // ten seconds start to count once the event loop runs.
    QuitAfterFirstPaint quit(&window);
    window.show();
    // As the program brings its window to the front: without a window manager, as under Xvfb,
    // a window only shown does not become active.
    window.raise();
    window.activateWindow();
    // The watcher sets the exit code: 0 once the window is painted and active, 3 when the time
    // runs out.
    return QApplication::exec();
}
