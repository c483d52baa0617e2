#include "shell/filelist.h"

#include "shell/colours.h"
#include "shell/event.h"
#include "shell/folderread.h"

#include <QListWidget>
#include <QRegularExpression>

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
    const QRegularExpression matches(QRegularExpression::wildcardToRegularExpression(pattern_),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList shown;
    for (const QString& f : readFolder(*native, fresh).files) {
        // A name with a backslash cannot be written as a path text.
        if (!f.contains(QLatin1Char('\\')) && matches.match(f).hasMatch()) shown << f;
    }
    // Added in one go: the list is laid out once, not once per name.
    list()->addItems(shown);
}

bool FileList::clickName(const QString& name) {
    const auto found = list()->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    list()->setCurrentItem(found.first());
    fileName_ = name;
    runEvent(Click);
    return true;
}
