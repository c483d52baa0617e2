// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/filelist.h"

#include "shell/colours.h"
#include "shell/event.h"
#include "shell/folderread.h"
#include "shell/keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>

namespace velmora {

namespace {

// A list whose Enter on the current name counts as a pick. Activation is not used: it also
// comes with the second click of a double-click, which would pick the name twice.
class FileListWidget : public QListWidget {
public:
    std::function<void(QListWidgetItem*)> EnterPressed;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (isEnterKey(e) && currentItem() && EnterPressed) {
            EnterPressed(currentItem());
            return;
        }
        QListWidget::keyPressEvent(e);
    }
};

// The name as the file system holds it, which the shown text may not be.
QString nameOf(const QListWidgetItem* item) {
    const QVariant held = item->data(Qt::UserRole);
    return held.isValid() ? held.toString() : item->text();
}

}  // namespace

FileList::FileList(const DriveMap& drives)
    : Control(new FileListWidget, Colours::buttonFace()), drives_(drives) {
    w_->setAccessibleName(QCoreApplication::translate("FileList", "Files"));
    // Every name is one line in one font, so a long list need not be measured name by name.
    list()->setUniformItemSizes(true);
    auto picked = [this](QListWidgetItem* item) {
        fileName_ = nameOf(item);
        runEvent(Click);
    };
    QObject::connect(list(), &QListWidget::itemClicked, list(), picked);
    static_cast<FileListWidget*>(list())->EnterPressed = picked;
}

QListWidget* FileList::list() const {
    return static_cast<QListWidget*>(w_.data());
}

bool FileList::setPath(const QString& text) {
    const QString norm = drives_.normalised(text);
    if (norm.isEmpty() || !drives_.folderExists(norm)) return false;
    path_ = norm;
    relist(false);
    return true;
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    relist(false);
}

QStringList FileList::names() const {
    QStringList out;
    for (int i = 0; w_ && i < list()->count(); ++i) out << list()->item(i)->text();
    return out;
}

void FileList::refresh() {
    relist(true);
}

void FileList::relist(bool fresh) {
    if (!w_) return;
    list()->clear();
    const auto native = drives_.nativePath(path_);
    if (!native) return;
    // A pattern such as "*.csv" is an ending, which is told far faster than by the expression.
    const QStringView ending = QStringView(pattern_).mid(1);
    const bool byEnding = pattern_.startsWith(QLatin1Char('*')) &&
                          !ending.contains(QLatin1Char('*')) &&
                          !ending.contains(QLatin1Char('?')) && !ending.contains(QLatin1Char('['));
    const QRegularExpression matches(
        byEnding ? QString() : QRegularExpression::wildcardToRegularExpression(pattern_),
        QRegularExpression::CaseInsensitiveOption);
    const auto matching = [&](const QString& text) {
        return byEnding ? text.endsWith(ending, Qt::CaseInsensitive)
                        : matches.match(text).hasMatch();
    };
    QStringList names, shown;
    for (const QString& f : readFolder(*native, fresh).files) {
        // A name with a backslash cannot be written as a path text.
        if (f.contains(QLatin1Char('\\'))) continue;
        const QString text = shownName(f);
        if (!matching(text)) continue;
        names << f;
        shown << text;
    }
    // Added in one go: the list is laid out once, not once per name.
    list()->addItems(shown);
    // The name as the file system holds it, for the few that show otherwise.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i] != shown[i]) list()->item(int(i))->setData(Qt::UserRole, names[i]);
    }
}

bool FileList::clickName(const QString& name) {
    for (int i = 0; i < list()->count(); ++i) {
        QListWidgetItem* item = list()->item(i);
        if (nameOf(item) != name) continue;
        list()->setCurrentItem(item);
        fileName_ = name;
        runEvent(Click);
        return true;
    }
    return false;
}

}  // namespace velmora
