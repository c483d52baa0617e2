// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace velmora {

// How the class window asks the teacher: in file and print dialogs and message boxes
// (DialogClassAsk); tests answer from a script. Each question is asked over `window`.
class ClassAsk {
public:
    virtual ~ClassAsk() = default;
    // The file to save into, offering `suggested` (a real path) and `filter` (as Qt's file
    // dialogs take it); empty when the teacher cancels.
    virtual QString saveFileName(QWidget& window, const QString& caption, const QString& suggested,
                                 const QString& filter) = 0;
    // Sets up `printer` for printing; false when the teacher cancels.
    virtual bool choosePrinter(QWidget& window, QPrinter& printer) = 0;
    // A message the teacher closes.
    virtual void tell(QWidget& window, const QString& text) = 0;
};

// The dialogs themselves.
class DialogClassAsk : public ClassAsk {
public:
    QString saveFileName(QWidget& window, const QString& caption, const QString& suggested,
                         const QString& filter) override;
    bool choosePrinter(QWidget& window, QPrinter& printer) override;
    void tell(QWidget& window, const QString& text) override;
};

}  // namespace velmora
