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
    QMessageBox::warning(&window, window.windowTitle(), text);
}

}  // namespace velmora
