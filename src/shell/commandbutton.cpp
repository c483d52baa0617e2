#include "shell/commandbutton.h"

#include "shell/colours.h"
#include "shell/event.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace {

class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

}  // namespace

CommandButton::CommandButton() : Control(new ButtonWidget, Colours::buttonFace()) {
    button()->setAutoDefault(false);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] { runEvent(Click); });
    paintColours();
}

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(w_.data());
}

QString CommandButton::caption() const {
    return w_ ? w_->property("caption").toString() : QString();
}

void CommandButton::setCaption(const QString& text) {
    if (!w_) return;
    w_->setProperty("caption", text);
    // An ampersand in a caption is a character, not an access key.
    QString shown = text;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    button()->setText(shown);
    if (!text.isEmpty()) w_->setAccessibleName(text);
}

void CommandButton::setValue(bool pressed) {
    if (pressed && Click) Click();
}

void CommandButton::pressLater() {
    if (!w_) return;
    QTimer::singleShot(0, w_, [this] {
        if (enabled() && visible()) runEvent(Click);
    });
}

void CommandButton::paintColours() {
    if (!w_) return;
    QPalette p = w_->palette();
    p.setColor(QPalette::Button, back_);
    p.setColor(QPalette::ButtonText, fore_);
    w_->setPalette(p);
}
