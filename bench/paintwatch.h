// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace velmora {

// Counts the paint events of every widget, by its top-level window, so that a benchmark can
// wait for a step's repaint and tell that it happened.
class PaintWatch : public QObject {
public:
    PaintWatch();
    ~PaintWatch() override;

    // Paint events received so far by `window` and its children.
    qint64 paints(const QWidget* window) const;
    // Processes events until `window` has painted since the last settle() or drain() (a
    // button paints itself at once when clicked, so the paint may have come during the step),
    // then once more so that a repaint the paint itself asked for is included. False when no
    // paint came within 5 s.
    bool settle(const QWidget* window);
    // Processes the pending events, without a paint being required: for a step that hides
    // its window, and after set-up steps.
    void drain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QWidget*, qint64> paints_;
    // paints_ as the last settle() or drain() left it.
    QHash<const QWidget*, qint64> settled_;
};

}  // namespace velmora
