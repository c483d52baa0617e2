// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frame.h"

#include "shell/colours.h"

#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace velmora {

namespace {

// A group box whose frame is drawn by the style once and kept: each change of a control inside
// repaints the box beneath it, and the style draws its frame from nine stretched pieces of an
// image every time. A box with a title is drawn as Qt draws it, since text drawn over a clear
// image may be smoothed differently from text drawn over the window.
class GroupWidget : public QGroupBox {
protected:
    void paintEvent(QPaintEvent* e) override {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        if (!option.text.isEmpty()) {
            QGroupBox::paintEvent(e);
            return;
        }
        if (!drawnAs(option)) {
            drawn_ = QPixmap(size() * devicePixelRatio());
            drawn_.setDevicePixelRatio(devicePixelRatio());
            drawn_.fill(Qt::transparent);
            QStylePainter p(&drawn_, this);
            initPainter(&p);
            p.drawComplexControl(QStyle::CC_GroupBox, option);
            drawnWith_ = option;
            drawnFont_ = font();
        }
        QPainter(this).drawPixmap(0, 0, drawn_);
    }

private:
    bool drawnAs(const QStyleOptionGroupBox& o) const {
        const QStyleOptionGroupBox& d = drawnWith_;
        return !drawn_.isNull() && o.rect == d.rect && o.state == d.state &&
               o.palette == d.palette &&
               o.palette.currentColorGroup() == d.palette.currentColorGroup() &&
               o.features == d.features && o.lineWidth == d.lineWidth &&
               o.midLineWidth == d.midLineWidth && o.subControls == d.subControls &&
               o.direction == d.direction && font() == drawnFont_;
    }
    QPixmap drawn_;
    QStyleOptionGroupBox drawnWith_;
    QFont drawnFont_;
};

}  // namespace

Frame::Frame() : Control(new GroupWidget, Colours::buttonFace()) {}

void Frame::setCaption(const QString& text) {
    if (w_) static_cast<QGroupBox*>(w_.data())->setTitle(text);
}

}  // namespace velmora
