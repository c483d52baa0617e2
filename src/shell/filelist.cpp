#include "shell/filelist.h"

#include "shell/colours.h"
#include "shell/event.h"

#include <QDir>
#include <QListWidget>

FileList::FileList(const DriveMap& drives)
    : Control(new QListWidget, Colours::buttonFace()), drives_(drives) {
    w_->setAccessibleName(QStringLiteral("Files"));
    // Every name is one line in one font, so a long list need not be measured name by name.
    list()->setUniformItemSizes(true);
    auto picked = [this](QListWidgetItem* item) {
        fileName_ = item->text();
        runEvent(Click);
    };
    QObject::connect(list(), &QListWidget::itemClicked, list(), picked);
    QObject::connect(list(), &QListWidget::itemActivated, list(), picked);
}

QListWidget* FileList::list() const {
    return static_cast<QListWidget*>(w_.data());
}

bool FileList::setPath(const QString& text) {
    const QString norm = drives_.normalised(text);
    if (norm.isEmpty() || !drives_.folderExists(norm)) return false;
    path_ = norm;
    refresh();
    return true;
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    refresh();
}

QStringList FileList::names() const {
    QStringList out;
    for (int i = 0; w_ && i < list()->count(); ++i) out << list()->item(i)->text();
    return out;
}

void FileList::refresh() {
    if (!w_) return;
    list()->clear();
    const auto native = drives_.nativePath(path_);
    if (!native) return;
    const QStringList files = QDir(*native).entryList({pattern_}, QDir::Files | QDir::Hidden,
                                                      QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files) {
        // A name with a backslash cannot be written as a path text.
        if (!f.contains(QLatin1Char('\\'))) list()->addItem(f);
    }
}

bool FileList::clickName(const QString& name) {
    const auto found = list()->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    list()->setCurrentItem(found.first());
    fileName_ = name;
    runEvent(Click);
    return true;
}
