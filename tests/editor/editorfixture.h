// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editortableview.h"
#include "editor/testeditor.h"
#include "support/datatreefixture.h"
#include "support/printers.h"
#include "support/testfilebuilder.h"
#include "support/whenshown.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace velmora {

// Presses the message box's button with that caption ("&Save" and the like without the &)
// by a mouse click; `text` gets the box's text.
inline void answerBox(const QString& caption, QString* text = nullptr) {
    whenShown<QMessageBox>([caption, text](QMessageBox* box) {
        if (text) *text = box->text();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text().remove(QLatin1Char('&')) == caption) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption.toStdString()
                      << " in: " << box->text().toStdString();
        box->done(0);
    });
}

// A test editor, shown, over a fresh data tree; its recent files are kept in the tree.
class EditorFixture : public DataTreeFixture {
protected:
    EditorFixture() { makeEditor(); }

    void makeEditor() {
        editor =
            std::make_unique<TestEditor>(tree.drives(), tree.root() + QStringLiteral("/recent"));
        editor->show();
        editor->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }

    // A test file in c:\Test\Tests with `n` questions s<k>, f<k>, a<k>; its real path.
    QString putTest(const char* name, int n) {
        const QString text = QStringLiteral("c:\\Test\\Tests\\%1").arg(QString::fromUtf8(name));
        tree.put(text, TestFileBuilder("Numbered").numbered(n).bytes());
        return tree.real(text);
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    EditorTableView* table() const { return editor->table(); }
    QString cell(int row, int column) const {
        return editor->model().data(editor->model().index(row, column)).toString();
    }
    // Each key goes to the widget that has the focus when it is pressed, as for a user, and
    // what it sets going is run before the next.
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* at = focused();
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, k, m);
        QCoreApplication::processEvents();
    }
    static void type(const QString& text) {
        for (QChar c : text) {
            QWidget* at = focused();
            ASSERT_NE(at, nullptr);
            QTest::keyClicks(at, QString(c));
            QCoreApplication::processEvents();
        }
    }
    // The widget with the focus. After a dialog the window manager gives the window back its
    // focus; with none on the offscreen platform, that is done here.
    static QWidget* focused() {
        if (!QApplication::focusWidget()) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (qobject_cast<TestEditor*>(w) && w->isVisible()) {
                    w->activateWindow();
                    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
                }
            }
        }
        return QApplication::focusWidget();
    }
    // A click on the cell, as a user goes to it.
    void goTo(int row, int column) {
        focused();
        const QModelIndex at = editor->model().index(row, column);
        table()->scrollTo(at);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                          table()->visualRect(at).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(table()->currentIndex(), at);
        EXPECT_EQ(QApplication::focusWidget(), table());
    }
    int currentRow() const { return table()->currentIndex().row(); }
    int currentColumn() const { return table()->currentIndex().column(); }

    std::unique_ptr<TestEditor> editor;
};

}  // namespace velmora
