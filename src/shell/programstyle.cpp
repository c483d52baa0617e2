// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programstyle.h"

#include "shell/lightpalette.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// An icon of the base style, fetched from it the first time anything asks about the icon.
// The layout direction is taken when the icon is asked for, since the bar's option may be gone
// by the time it is drawn.
class DeferredStyleIcon : public QIconEngine {
public:
    DeferredStyleIcon(QStyle* base, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : base_(base), which_(which), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Asking whether the icon is empty would read it; the base style's extension icons are
    // built into Qt and never are.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("velmora-deferred-style-icon"); }
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

private:
    const QIcon& icon() {
        if (!read_) {
            QStyleOption option;
            option.direction = direction_;
            if (base_) icon_ = base_->standardIcon(which_, &option);
            read_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> base_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    bool read_ = false;
    QIcon icon_;
};

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direction =
            option ? option->direction
                   : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
        return QIcon(new DeferredStyleIcon(baseStyle(), icon, direction));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const {
    QSize out = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type != CT_MenuItem) return out;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item || item->menuItemType == QStyleOptionMenuItem::Separator) return out;
    // The check-mark column Fusion draws is about four fifths of the item's height, at least
    // the fixed one it asks for; the text is measured in whole pixels but drawn in fractions.
    const int column = int(std::ceil(out.height() * 0.8));
    QString text = item->text.left(item->text.indexOf(QLatin1Char('\t')));
    text.remove(QLatin1Char('&'));
    const int fraction = int(std::ceil(QFontMetricsF(item->font).horizontalAdvance(text))) -
                         QFontMetrics(item->font).horizontalAdvance(text);
    out.rwidth() += std::max(0, column - 20) + std::max(0, fraction) + 2;
    return out;
}

void installProgramPalette() {
    QApplication::setPalette(lightPalette());
}

}  // namespace velmora
