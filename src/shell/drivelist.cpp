// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/drivelist.h"

#include "shell/colours.h"
#include "shell/event.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace velmora {

namespace {

// Shows the drives of a DriveMap in a combo box and keeps the chosen letter in drive_, which
// decides whether a change is real. A user's pick arrives through the box's activated signal and
// runs Change by runEvent; a set from code goes through setDrive and select and calls Change
// directly. The empty subclass marks these boxes, so that the accessible factory gives its
// interface to them and leaves other combo boxes alone.
class DriveCombo : public QComboBox {};

// On Linux Qt names a combo box by its current text, so the name the list is given would never
// be heard. This one is a combo box with its popup list as its child, as Qt's, named by its
// name and its current drive ("Drive: c: [home]").
class DriveAccessible : public QAccessibleWidget {
public:
    explicit DriveAccessible(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return combo()->currentText();
        if (t == QAccessible::Name) {
            const QString name = combo()->accessibleName();
            return name.isEmpty() ? combo()->currentText()
                                  : name + QLatin1String(": ") + combo()->currentText();
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()};
    }
    void doAction(const QString& name) override {
        // Both actions toggle the popup; other names are ignored.
        if (name != showMenuAction() && name != pressAction()) return;
        if (combo()->view()->isVisible()) {
            combo()->hidePopup();
        } else {
            combo()->showPopup();
        }
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(object()); }
};

// The drive is part of the list's name.
void tellNewName(QComboBox* combo) {
    QAccessibleEvent event(combo, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* driveAccessible(const QString&, QObject* object) {
    // The subclass has no meta-object of its own, so only dynamic_cast can tell it apart.
    // Returning null lets Qt go on to its other factories.
    if (auto* combo = dynamic_cast<DriveCombo*>(object)) return new DriveAccessible(combo);
    return nullptr;
}

}  // namespace

DriveList::DriveList(const DriveMap& drives)
    : Control(new DriveCombo, Colours::buttonFace()), drives_(drives) {
    static const bool installed = [] {
        QAccessible::installFactory(driveAccessible);
        return true;
    }();
    (void)installed;
    for (const DriveMap::Drive& d : drives_.drives()) {
        // Letter "c:" with label "home" shows as "c: [home]"; the bare "c:" goes in as item data,
        // which select and the pick handler look up.
        const QString shown =
            d.label.isEmpty() ? d.letter : d.letter + QStringLiteral(" [%1]").arg(d.label);
        combo()->addItem(shown, d.letter);
    }
    if (!drives_.drives().empty()) select(drives_.drives().front().letter);
    w_->setAccessibleName(QCoreApplication::translate("DriveList", "Drive"));
    QObject::connect(combo(), &QComboBox::activated, combo(), [this](int index) {
        const QString letter = combo()->itemData(index).toString();
        tellNewName(combo());
        // activated also comes when the current entry is picked again, and that must not run
        // Change.
        if (letter == drive_) return;
        // Set before Change runs, so the handler already reads the new drive.
        drive_ = letter;
        runEvent(Change);
    });
}

QComboBox* DriveList::combo() const {
    return static_cast<QComboBox*>(w_.data());
}

void DriveList::select(const QString& letter) {
    drive_ = letter;
    {
        const QSignalBlocker block(combo());
        // setCurrentIndex does not emit activated, so the handler above stays out of sets from
        // code.
        combo()->setCurrentIndex(combo()->findData(letter));
    }
    tellNewName(combo());
}

bool DriveList::setDrive(const QString& text) {
    const QString letter = DriveMap::driveOf(text);
    if (letter.isEmpty() || !drives_.drive(letter)) return false;
    if (letter == drive_) return true;
    select(letter);
    // Not passed through runEvent: a ProgramEnded thrown in here must also unwind the handler that
    // set the drive.
    if (Change) Change();
    return true;
}

}  // namespace velmora
