// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogprompt.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace velmora {

ResultsChoice DialogResultsPrompt::choose(const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), message, QMessageBox::NoButton,
                    parent_);
    QPushButton* retry = box.addButton(QStringLiteral("Retry"), QMessageBox::AcceptRole);
    QPushButton* saveAs = box.addButton(QStringLiteral("Save As..."), QMessageBox::ActionRole);
    QPushButton* discard = box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.exec();
    // Only the Discard button drops the results; anything else asks again after a retry.
    if (box.clickedButton() == discard) return ResultsChoice::Discard;
    if (box.clickedButton() == saveAs) return ResultsChoice::SaveAs;
    return ResultsChoice::Retry;
}

QString DialogResultsPrompt::saveAsFileName(const QString& suggested) {
    return QFileDialog::getSaveFileName(parent_, QStringLiteral("Save Results As"), suggested,
                                        QStringLiteral("Results (*.csv);;All files (*)"));
}

}  // namespace velmora
