// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/classask.h"
#include "class/classfeed.h"
#include "class/classwindow.h"
#include "classfixture.h"
#include "support/scripted.h"
#include "support/waitwithin.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPrinter>
#include <QTableView>
#include <QTest>

#include <deque>
#include <memory>

namespace velmora {

// Answers the window's questions from a script and keeps what it was told.
class ScriptedClassAsk : public ClassAsk {
public:
    std::deque<QString> fileNames;  // the answers to save questions, in order; then cancel
    QString printTo;                // the PDF file a print goes into; empty: cancel
    QStringList told, captions;

    QString saveFileName(QWidget&, const QString& caption, const QString&,
                         const QString&) override {
        captions << caption;
        if (fileNames.empty()) return {};
        const QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
    bool choosePrinter(QWidget&, QPrinter& printer) override {
        if (printTo.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }
    void tell(QWidget&, const QString& text) override { told << text; }
};

// The class window shown over a class folder, its feed polling often.
class ClassWindowTest : public ::testing::Test {
protected:
    ClassFolder folder;
    QTemporaryDir elsewhere;  // for reports, tests and the editor's stand-in
    ScriptedClassAsk ask;
    FixedClock clock;
    std::unique_ptr<ClassFeed> feed;
    std::unique_ptr<ClassWindow> window;

    void open(ClassPlaces places = {}) {
        clock.when = QDateTime::currentDateTime();
        if (places.reportFolder.isEmpty()) places.reportFolder = elsewhere.path();
        feed = std::make_unique<ClassFeed>(QStringList{folder.folder()},
                                           QLocale(QLocale::English, QLocale::UnitedStates), 150);
        window = std::make_unique<ClassWindow>(*feed, ask, clock, places);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        feed->start();
        ASSERT_TRUE_WITHIN(feed->latest(), 5000);
        ASSERT_TRUE_WITHIN(window->findChild<QTableView*>(QStringLiteral("attemptsTable"))
                                   ->model()
                                   ->columnCount() > 0,
                           5000);
    }

    QTableView* table(const char* name) const {
        return window->findChild<QTableView*>(QString::fromLatin1(name));
    }
    // The column of a table, top to bottom, as shown.
    static QStringList column(QTableView* view, int c) {
        QStringList out;
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            out << view->model()->index(r, c).data().toString();
        }
        return out;
    }
    // Keys as the window system delivers them: to the open menu, or the focused control.
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* at = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, k, mods);
    }
    // A click on a table's cell.
    static void click(QTableView* view, int row, int col, Qt::KeyboardModifiers mods = {}) {
        const QRect r = view->visualRect(view->model()->index(row, col));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, r.center());
    }
};

}  // namespace velmora
