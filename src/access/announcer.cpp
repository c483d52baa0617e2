// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/announcer.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace velmora {

namespace {

// Speaks a text through a label with no size: the factory gives a Notice the role of a
// notification whose name is the label's text, and say() hides, refills and shows it. The factory
// is installed once per program, in the constructor, before any text is said.
class Notice : public QLabel {
public:
    using QLabel::QLabel;
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QLabel* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* noticeAccessible(const QString&, QObject* object) {
    // Notice has no Q_OBJECT and so shares QLabel's meta-object; only dynamic_cast tells it from
    // other labels.
    if (auto* notice = dynamic_cast<Notice*>(object)) return new NoticeAccessible(notice);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window) : notice_(new Notice(window)) {
    static const bool installed = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    (void)installed;
    notice_->setGeometry(0, 0, 0, 0);
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->hide();
}

void Announcer::say(const QString& text) {
    // The window owns the label, so the pointer turns null when the window goes first.
    if (!notice_) return;
    // Hidden and shown again, so that the same text twice is said twice.
    notice_->hide();
    notice_->setText(text);
    if (!text.isEmpty()) notice_->show();
}

QString Announcer::said() const {
    return notice_ && notice_->isVisibleTo(notice_->parentWidget()) ? notice_->text() : QString();
}

}  // namespace velmora
