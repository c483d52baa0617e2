// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogprompt.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace velmora {

// Every box shows its text as it stands: names of files and folders in it are never markup.
void DialogPrompt::warn(QWidget& window, const QString& text) {
    QMessageBox box(QMessageBox::Warning, window.windowTitle(), text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DialogPrompt::inform(QWidget& window, const QString& text) {
    QMessageBox::information(&window, window.windowTitle(), text);
}

ResultsChoice DialogPrompt::choose(QWidget& window, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), message, QMessageBox::NoButton,
                    &window);
    box.setTextFormat(Qt::PlainText);
    QPushButton* retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
    QPushButton* saveAs = box.addButton(tr("Save As..."), QMessageBox::ActionRole);
    QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.exec();
    // Only the Discard button drops the results; anything else asks again after a retry.
    if (box.clickedButton() == discard) return ResultsChoice::Discard;
    if (box.clickedButton() == saveAs) return ResultsChoice::SaveAs;
    return ResultsChoice::Retry;
}

QString DialogPrompt::saveAsFileName(QWidget& window, const QString& suggested) {
    return QFileDialog::getSaveFileName(&window, tr("Save Results As"), suggested,
                                        tr("Results (*.csv);;All files (*)"));
}

}  // namespace velmora
