#include "shell/filelist.h"

#include "shell/colours.h"
#include "shell/event.h"
#include "storage/nativenames.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>

namespace {

// A list whose Enter on the current name counts as a pick. Activation is not used: it also
// comes with the second click of a double-click, which would pick the name twice.
class FileListWidget : public QListWidget {
public:
    std::function<void(QListWidgetItem*)> EnterPressed;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem() &&
            EnterPressed) {
            EnterPressed(currentItem());
            return;
        }
        QListWidget::keyPressEvent(e);
    }
};

}  // namespace

FileList::FileList(const DriveMap& drives)
    : Control(new FileListWidget, Colours::buttonFace()), drives_(drives) {
    w_->setAccessibleName(QStringLiteral("Files"));
    auto picked = [this](QListWidgetItem* item) {
        // The name as the file system holds it, which the shown text may not be.
        fileName_ = item->data(Qt::UserRole).toString();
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
    const QRegularExpression matches(QRegularExpression::wildcardToRegularExpression(pattern_),
                                     QRegularExpression::CaseInsensitiveOption);
    for (const QString& f : folderEntries(*native, EntryKind::Files)) {
        // A name with a backslash cannot be written as a path text.
        if (f.contains(QLatin1Char('\\')) || !matches.match(shownName(f)).hasMatch()) continue;
        auto* item = new QListWidgetItem(shownName(f));
        item->setData(Qt::UserRole, f);
        list()->addItem(item);
    }
}

bool FileList::clickName(const QString& name) {
    for (int i = 0; i < list()->count(); ++i) {
        QListWidgetItem* item = list()->item(i);
        if (item->data(Qt::UserRole).toString() != name) continue;
        list()->setCurrentItem(item);
        fileName_ = name;
        runEvent(Click);
        return true;
    }
    return false;
}
