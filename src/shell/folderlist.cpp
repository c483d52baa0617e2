// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/folderlist.h"

#include "platform/language.h"
#include "shell/colours.h"
#include "shell/event.h"
#include "shell/folderread.h"

#include <QApplication>
#include <QListWidget>
#include <QStyle>

namespace velmora {

FolderList::FolderList(DriveMap& drives)
    : Control(new QListWidget, Colours::buttonFace()), drives_(drives) {
    w_->setAccessibleName(QCoreApplication::translate("FolderList", "Folders"));
    // Open and closed folders have icons of one size, so every row is as high as the others.
    list()->setIconSize(QSize(16, 16));
    list()->setUniformItemSizes(true);
    QObject::connect(list(), &QListWidget::itemActivated, list(), [this](QListWidgetItem* item) {
        const QString target = item->data(Qt::UserRole).toString();
        runEvent([this, target] {
            if (!setPath(target)) relist();
        });
    });
}

QListWidget* FolderList::list() const {
    return static_cast<QListWidget*>(w_.data());
}

bool FolderList::setPath(const QString& text) {
    const QString norm = drives_.normalised(text);
    if (norm.isEmpty() || !drives_.folderExists(norm)) return false;
    if (norm == path_) return true;
    path_ = norm;
    relist();
    if (Change) Change();
    return true;
}

void FolderList::setVisible(bool on) {
    Control::setVisible(on);
    if (on) relist();
}

QStringList FolderList::entries() const {
    QStringList out;
    for (int i = 0; w_ && i < list()->count(); ++i) {
        out << list()->item(i)->data(Qt::UserRole).toString();
    }
    return out;
}

void FolderList::relist() {
    // A folder list hidden in its window (the main window's folder test) is filled only when
    // it is shown.
    if (!w_ || (w_->parentWidget() && w_->isHidden())) return;
    list()->clear();
    // Fetched when first shown: the main window's hidden list never needs them.
    if (open_.isNull()) {
        open_ = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
        closed_ = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    }
    const QString drive = DriveMap::driveOf(path_);
    QStringList parts = path_.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString at = drive + QLatin1Char('\\');
    auto add = [&](const QString& shown, const QString& target, int depth, const QIcon& icon) {
        auto* item = new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + shown);
        item->setData(Qt::UserRole, target);
        // Heard without the spaces that show the depth, with the depth as a level.
        item->setData(Qt::AccessibleTextRole,
                      QCoreApplication::translate("FolderList", "%1, level %2")
                          .arg(shown, shownNumber(depth + 1)));
        list()->addItem(item);
        return item;
    };
    QListWidgetItem* current = add(at, at, 0, open_);
    int depth = 1;
    for (const QString& part : parts) {
        at = (at.endsWith(QLatin1Char('\\')) ? at : at + QLatin1Char('\\')) + part;
        current = add(part, at, depth++, open_);
    }
    if (const auto native = drives_.nativePath(path_)) {
        // Real folders only: a link to a device is no folder, whatever its name.
        const QStringList subs = readFolder(*native).folders;
        const QString base = path_.endsWith(QLatin1Char('\\')) ? path_ : path_ + QLatin1Char('\\');
        for (const QString& sub : subs) {
            // Hidden folders are not listed. A name with a backslash cannot be written as a path
            // text, and the folder tests of the drives take names as text.
            if (!sub.startsWith(QLatin1Char('.')) && !sub.contains(QLatin1Char('\\')) &&
                !hasUndecodedBytes(sub)) {
                add(sub, base + sub, depth, closed_);
            }
        }
    }
    current->setData(Qt::AccessibleTextRole,
                     QCoreApplication::translate("FolderList", "%1, open folder")
                         .arg(current->data(Qt::AccessibleTextRole).toString()));
    list()->setCurrentItem(current);
}

}  // namespace velmora
