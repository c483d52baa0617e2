#include "shell/optionbutton.h"

#include "shell/colours.h"
#include "shell/event.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace {

class RadioWidget : public QRadioButton {
public:
    explicit RadioWidget(OptionButton* owner) : owner_(owner) { setAutoExclusive(false); }

protected:
    // A click or Space selects; it never clears a selected button.
    void nextCheckState() override {
        if (!isChecked()) runEvent([this] { owner_->setValue(true); });
    }
    void keyPressEvent(QKeyEvent* e) override {
        int k = 0;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            k = 13;
        } else if (!e->text().isEmpty()) {
            k = e->text().at(0).unicode();
        }
        if (k) runEvent([&] { owner_->userKey(k); });
        QRadioButton::keyPressEvent(e);
    }

private:
    OptionButton* owner_;
};

}  // namespace

OptionButton::OptionButton() : Control(new RadioWidget(this), Colours::buttonFace()) {}

QRadioButton* OptionButton::radio() const {
    return static_cast<QRadioButton*>(w_.data());
}

bool OptionButton::value() const {
    return w_ && radio()->isChecked();
}

void OptionButton::setValue(bool on) {
    if (!w_) return;
    if (!on) {
        radio()->setChecked(false);
        return;
    }
    if (radio()->isChecked()) return;
    for (OptionButton* other : group_) {
        if (other != this && other->w_) other->radio()->setChecked(false);
    }
    radio()->setChecked(true);
    if (Click) Click();
}

void OptionButton::setCaption(const QString& text) {
    if (w_) radio()->setText(text);
}

void OptionButton::userKey(int keyAscii) {
    if (KeyPress) KeyPress(keyAscii);
}
