// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/classask.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace velmora {

QString DialogClassAsk::saveFileName(QWidget& window, const QString& caption,
                                     const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(&window, caption, suggested, filter);
}

bool DialogClassAsk::choosePrinter(QWidget& window, QPrinter& printer) {
    QPrintDialog dialog(&printer, &window);
    return dialog.exec() == QDialog::Accepted;
}

void DialogClassAsk::tell(QWidget& window, const QString& text) {
    // As it stands: the names of files and folders in it are never markup.
    QMessageBox box(QMessageBox::Warning, window.windowTitle(), text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace velmora
