// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/fonts.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace velmora {

// Settings of a control's look that the layouts give.
enum Look : unsigned {
    Plain = 0,
    Centred = 1u << 0,
    RightAligned = 1u << 1,
    Border = 1u << 2,
    Transparent = 1u << 3,
    MultiLine = 1u << 4,
    ButtonFaceBack = 1u << 5,
    // A list as tall as one entry: that entry fills it, with no scroll bar.
    OneLine = 1u << 6,
};

// What every control has: Visible, Enabled, colours, font, focus and tab stop. Visible and
// Enabled are the control's own settings, whatever its window or frame is set to.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return w_; }

    bool visible() const;
    virtual void setVisible(bool on);
    bool enabled() const;
    void setEnabled(bool on);
    QColor backColor() const { return back_; }
    virtual void setBackColor(const QColor& c);
    QColor foreColor() const { return fore_; }
    virtual void setForeColor(const QColor& c);
    double fontSize() const;
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontUnderline(bool on);
    void setFontName(const QString& name);
    void setFocus();
    // For tests only: whether the control is the one in its window that has or will get the
    // focus, and whether Tab stops at it.
    bool hasFocus() const;
    bool tabStop() const;
    void setTabStop(bool on);

    // What a screen reader calls the control: by default this name itself; a label or a
    // command button that shows a value keeps it as the fixed meaning of what it shows.
    virtual void setAccessibleMeaning(const QString& meaning);
    // A longer text a screen reader gives with the name; empty: none.
    void setAccessibleDescription(const QString& text);
    // For tests only: the name and the description a screen reader is given.
    QString accessibleName() const;
    QString accessibleDescription() const;

    // Used by the layouts once, when a window is built.
    virtual void setCaption(const QString&) {}
    virtual void applyLook(unsigned look);

protected:
    explicit Control(QWidget* w, QColor back);
    virtual void paintColours();
    // Gives the widget its accessible name only when that changes: every setting tells the
    // screen reader of a change, so setting the same name again would have it said twice.
    void setSpokenName(const QString& name);

    QPointer<QWidget> w_;
    QColor back_;
    QColor fore_;
};

}  // namespace velmora
