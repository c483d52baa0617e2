// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandbutton.h"

#include "shell/colours.h"
#include "shell/event.h"
#include "shell/keys.h"
#include "shell/pressqueue.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <array>

namespace velmora {

namespace {

class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

    // The caption as drawn. It is kept here rather than as the button's text, since every new
    // text would tell a screen reader of a new name besides the name the owner gives.
    QString shown() const { return shown_; }
    void showCaption(const QString& text) {
        if (text == shown_) return;
        shown_ = text;
        update();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (isEnterKey(e)) {
            // The repeats of a held Enter would press every button the focus moves to.
            if (!e->isAutoRepeat()) click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }

    // Drawn as QPushButton draws itself, but with a palette object kept from an earlier paint
    // when its colours are the same. The style keeps the drawn face of a button by the
    // palette's identity, and every change of colour gives the widget a new palette object
    // even when it comes back to colours it had before (NEXT turns green and back at every
    // question); with the kept object the face drawn before is used again.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = shown_;
        // The colour group the button is drawn in (disabled, active) is the option's own.
        const QPalette::ColorGroup group = option.palette.currentColorGroup();
        option.palette = keptPalette(option.palette);
        option.palette.setCurrentColorGroup(group);
        p.drawControl(QStyle::CE_PushButton, option);
    }

private:
    const QPalette& keptPalette(const QPalette& now) {
        for (const QPalette& kept : kept_) {
            if (kept == now) return kept;
        }
        // The oldest gives way: a button takes turns between a few colourings at most.
        next_ = (next_ + 1) % kept_.size();
        kept_[next_] = now;
        return kept_[next_];
    }
    std::array<QPalette, 4> kept_;
    size_t next_ = 0;
    QString shown_;
};

// Breaks a caption into lines that fit the button's width: between words where it can; a word
// wider than the button stands one letter a line, so a tall narrow button shows its caption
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
        // One letter a line, as "S E L E C T" stands: never pieces of two or more letters.
        for (const QChar c : word) lines << QString(c);
    };
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) put(word);
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

// A caption as a screen reader should say it: letters spread out with spaces ("S E L E C T")
// joined into their word, and a word in capitals ("DONE") in ordinary case, so that neither is
// spelt out letter by letter.
QString spoken(const QString& caption) {
    QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool spread = words.size() > 1 && std::all_of(words.cbegin(), words.cend(), [](auto& w) {
                            return w.size() == 1 && w.at(0).isLetter();
                        });
    if (spread) words = QStringList{words.join(QString())};
    for (QString& word : words) {
        if (word.size() > 1 && word == word.toUpper() && word != word.toLower()) {
            word = word.at(0) + word.mid(1).toLower();
        }
    }
    return words.join(QLatin1Char(' '));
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
    // During an automatic run a caption changes several times before the screen shows it.
    showWhenPressesPause(this, 0, [this] { showCaption(); });
}

void CommandButton::showCaption() {
    if (!w_) return;
    // An ampersand in a caption is a character, not an access key.
    QString shown = wrapped(caption(), QFontMetrics(w_->font()), w_->width() - 6);
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    static_cast<ButtonWidget*>(w_.data())->showCaption(shown);
    nameFromCaption();
}

QString CommandButton::shownCaption() const {
    return w_ ? static_cast<ButtonWidget*>(w_.data())->shown() : QString();
}

void CommandButton::setNameWhenEmpty(const QString& name) {
    emptyName_ = name;
    nameFromCaption();
}

void CommandButton::setAccessibleMeaning(const QString& meaning) {
    meaning_ = meaning;
    nameFromCaption();
}

void CommandButton::nameFromCaption() {
    if (!meaning_.isEmpty()) {
        setSpokenName(meaning_);
    } else {
        const QString said = spoken(caption());
        setSpokenName(said.isEmpty() ? emptyName_ : said);
    }
}

void CommandButton::setValue(bool pressed) {
    if (pressed && Click) Click();
}

void CommandButton::pressLater() {
    if (!w_) return;
    pressAfterHandler(w_, [this, ticket = pressTicket_] {
        if (ticket == pressTicket_ && enabled() && visible()) runEvent(Click);
    });
}

void CommandButton::paintColours() {
    if (!w_) return;
    QPalette p = w_->palette();
    p.setColor(QPalette::Button, back_);
    // The caption has the colour the handlers set while the button can be pressed, and the
    // style's disabled text colour while it cannot, so a button that does nothing looks so.
    p.setColor(QPalette::Active, QPalette::ButtonText, fore_);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, fore_);
    p.setColor(QPalette::Disabled, QPalette::ButtonText,
               QApplication::palette(w_).color(QPalette::Disabled, QPalette::ButtonText));
    w_->setPalette(p);
}

}  // namespace velmora
