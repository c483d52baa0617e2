// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/drivelist.h"

#include "shell/colours.h"
#include "shell/event.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace velmora {

DriveList::DriveList(const DriveMap& drives)
    : Control(new QComboBox, Colours::buttonFace()), drives_(drives) {
    for (const DriveMap::Drive& d : drives_.drives()) {
        const QString shown =
            d.label.isEmpty() ? d.letter : d.letter + QStringLiteral(" [%1]").arg(d.label);
        combo()->addItem(shown, d.letter);
    }
    if (!drives_.drives().empty()) select(drives_.drives().front().letter);
    w_->setAccessibleName(QStringLiteral("Drive"));
    QObject::connect(combo(), &QComboBox::activated, combo(), [this](int index) {
        const QString letter = combo()->itemData(index).toString();
        if (letter == drive_) return;
        drive_ = letter;
        runEvent(Change);
    });
}

QComboBox* DriveList::combo() const {
    return static_cast<QComboBox*>(w_.data());
}

void DriveList::select(const QString& letter) {
    drive_ = letter;
    const QSignalBlocker block(combo());
    combo()->setCurrentIndex(combo()->findData(letter));
}

bool DriveList::setDrive(const QString& text) {
    const QString letter = DriveMap::driveOf(text);
    if (letter.isEmpty() || !drives_.drive(letter)) return false;
    if (letter == drive_) return true;
    select(letter);
    if (Change) Change();
    return true;
}

}  // namespace velmora
