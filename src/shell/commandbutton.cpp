#include "shell/commandbutton.h"

#include "shell/colours.h"
#include "shell/event.h"
#include "shell/pressqueue.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>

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

// Breaks a caption into lines that fit the button's width: between words where it can, and
// between letters for a word wider than the button, so a tall narrow button shows its caption
// from top to bottom.
QString wrapped(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    auto fits = [&](const QString& t) { return metrics.horizontalAdvance(t) <= width; };
    auto put = [&](const QString& word) {
        if (line.isEmpty() ? fits(word) : fits(line + QLatin1Char(' ') + word)) {
            line = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            return;
        }
        if (!line.isEmpty()) lines << line;
        line.clear();
        if (fits(word)) {
            line = word;
            return;
        }
        for (const QChar c : word) {
            if (!line.isEmpty() && !fits(line + c)) {
                lines << line;
                line.clear();
            }
            line += c;
        }
    };
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) put(word);
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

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
    QString shown = wrapped(text, QFontMetrics(w_->font()), w_->width() - 6);
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    button()->setText(shown);
    if (!text.isEmpty()) w_->setAccessibleName(text);
}

void CommandButton::setValue(bool pressed) {
    if (pressed && Click) Click();
}

void CommandButton::pressLater() {
    if (!w_) return;
    pressAfterHandler(w_, [this] {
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
