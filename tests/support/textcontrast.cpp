// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/textcontrast.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace velmora {

// Finds the texts a widget paints and works out how well each one stands out from what lies behind
// it. The texts come from rendering a widget into a paint device that keeps each text with its pen
// and place and drops other drawing; the colours behind them come from a picture of the whole
// window. textsDrawn joins the two, moving each place from the widget to the window and then to
// the picture's pixels before it samples the background and takes the ratio.
double contrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    // Larger over smaller, so the order of the colours does not matter: black and white give 1.05
    // / 0.05 = 21, equal colours 1. The 0.05 also keeps the divisor above zero for black.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

namespace {

// A text painted: its place in the widget and its pen.
struct Painted {
    QString text;
    QRectF place;
    QColor colour;
};

// A paint device that keeps the texts painted on it, with the pen and the place of each.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}
    const std::vector<Painted>& painted() const { return engine_.painted; }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatioScaled:
                // The scale factor itself stands for a pixel ratio of 1, so recorded places stay
                // in the widget's own coordinates.
                return int(QPaintDevice::devicePixelRatioFScale());
            default:
                return 1;
        }
    }

private:
    struct Engine : QPaintEngine {
        // PainterPaths is not claimed because the engine has no drawPath; QPainter then turns
        // paths into polygons, which are dropped.
        Engine()
            : QPaintEngine(QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures) &
                           ~QPaintEngine::PaintEngineFeatures(QPaintEngine::PainterPaths)) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& s) override {
            if (s.state() & DirtyPen) pen = s.pen().color();
            if (s.state() & DirtyTransform) transform = s.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // The point is the left end of the baseline, so the box starts one ascent higher:
            // baseline 20, ascent 12 and descent 3 give a box from 8 to 23.
            const QRectF box(p.x(), p.y() - item.ascent(), item.width(),
                             item.ascent() + item.descent());
            // The engine claims to handle transforms, so points arrive untransformed and have to
            // be mapped here.
            painted.push_back({item.text(), transform.mapRect(box), pen});
        }
        Type type() const override { return User; }

        QColor pen;
        QTransform transform;
        std::vector<Painted> painted;
    };
    // Mutable because paintEngine() is const but must hand out an engine that QPainter can change.
    mutable Engine engine_;
    QSize size_;
};

// The commonest colour of the pixels inside the place that are not near the text's own.
QColor behindText(const QImage& shot, const QRect& place, const QColor& text) {
    QHash<QRgb, int> counts;
    // The channel differences are summed: beside black, (8, 8, 7) makes 23 and is skipped, (8, 8,
    // 8) makes 24 and is counted.
    auto near = [&text](const QColor& c) {
        return std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) +
                   std::abs(c.blue() - text.blue()) <
               24;
    };
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (!near(c)) ++counts[c.rgb()];
        }
    }
    if (counts.isEmpty()) return text;  // nothing but the text's colour: it cannot be seen
    return QColor::fromRgb(std::max_element(counts.cbegin(), counts.cend()).key());
}

}  // namespace

QStringList textsPainted(QWidget* widget) {
    TextRecorder recorder(widget->size());
    // Leaving DrawChildren out of the flags keeps the children's texts out.
    widget->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QStringList out;
    for (const Painted& p : recorder.painted()) out << p.text;
    return out;
}

std::vector<DrawnText> textsDrawn(QWidget* window) {
    const QImage shot = window->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    std::vector<DrawnText> out;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // A child that is a window itself, such as a dialog, is not in this window's picture.
        if (!w->isVisible() || !w->isEnabled() || (w != window && w->isWindow())) continue;
        const QRegion seen = w->visibleRegion();
        if (seen.isEmpty()) continue;
        TextRecorder recorder(w->size());
        w->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QPoint at = w->mapTo(window, QPoint());
        for (const Painted& p : recorder.painted()) {
            if (p.text.trimmed().isEmpty()) continue;
            const QRect inWidget = p.place.toAlignedRect() & seen.boundingRect();
            if (inWidget.isEmpty()) continue;
            const QRect inWindow = inWidget.translated(at);
            // QRect's right and bottom are inclusive, hence the + 1 and - 1: at scale 2, columns
            // 10 to 19 become 20 to 39.
            const QRect inShot(QPoint(int(inWindow.left() * scale), int(inWindow.top() * scale)),
                               QPoint(int((inWindow.right() + 1) * scale) - 1,
                                      int((inWindow.bottom() + 1) * scale) - 1));
            const QColor behind = behindText(shot, inShot & shot.rect(), p.colour);
            // A pen that lets the background through (a box's placeholder) is seen mixed.
            const double a = p.colour.alphaF();
            // Black at half alpha over white is seen as mid grey, with a ratio of about 4 instead
            // of 21.
            const QColor seenAs =
                QColor::fromRgbF(float(a * p.colour.redF() + (1 - a) * behind.redF()),
                                 float(a * p.colour.greenF() + (1 - a) * behind.greenF()),
                                 float(a * p.colour.blueF() + (1 - a) * behind.blueF()));
            out.push_back({QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                               w->objectName(),
                           p.text, inWindow, seenAs, behind, contrastRatio(seenAs, behind)});
        }
    }
    return out;
}

}  // namespace velmora
