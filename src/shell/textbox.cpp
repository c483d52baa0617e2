// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/textbox.h"

#include "access/lineeditaccessible.h"
#include "access/quiettext.h"
#include "shell/colours.h"
#include "shell/event.h"
#include "shell/keys.h"
#include "shell/pressqueue.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>

namespace velmora {

namespace {

// A one-line or several-line box whose character keys reach the owner's KeyPress first.
template <class Base>
class KeyedWidget : public Base {
public:
    explicit KeyedWidget(TextBox* owner) : owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (const int k = keyAsciiOf(e)) runEvent([&] { owner_->userKey(k); });
        Base::keyPressEvent(e);
    }

private:
    TextBox* owner_;
};

QWidget* makeWidget(TextBox* owner, bool multiLine) {
    if (multiLine) {
        auto* a = new KeyedWidget<QTextEdit>(owner);
        a->setAcceptRichText(false);
        a->setTabChangesFocus(true);
        a->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return a;
    }
    return new KeyedWidget<QLineEdit>(owner);
}

// The part of a text a box shows.
QString shownPart(const QString& text) {
    qsizetype n = TextBox::ShownLength;
    if (text[n - 1].isHighSurrogate()) --n;
    return text.left(n) + QChar(0x2026);
}

}  // namespace

TextBox::TextBox(bool multiLine)
    : Control(makeWidget(this, multiLine), Colours::windowBackground()) {
    installLineEditAccessible();
    if (multiLine) {
        area_ = static_cast<QTextEdit*>(w_.data());
        QObject::connect(area_, &QTextEdit::textChanged, area_, [this] {
            if (area_->toPlainText() != last_) runEvent([this] { userChanged(); });
        });
    } else {
        line_ = static_cast<QLineEdit*>(w_.data());
        QObject::connect(line_, &QLineEdit::textChanged, line_,
                         [this](const QString&) { runEvent([this] { userChanged(); }); });
    }
    paintColours();
}

QString TextBox::text() const {
    return last_;
}

void TextBox::setText(const QString& text) {
    if (!w_ || text == last_) return;
    if (const bool cut = text.size() > ShownLength; cut != cut_) {
        cut_ = cut;
        applyReadOnly();
    }
    last_ = text;
    // During an automatic run a box's text changes many times before the screen shows it;
    // it is laid out once, for the text it has then.
    showWhenPressesPause(this, 0, [this] { showText(); });
    if (Change) Change();
}

void TextBox::showText() {
    if (!w_) return;
    const QSignalBlocker block(w_);
    const QuietText quiet(w_);
    const QString shown = cut_ ? shownPart(last_) : last_;
    if (line_) {
        if (line_->text() != shown) line_->setText(shown);
    } else if (area_->toPlainText() != shown) {
        // The alignment is the document's own (see applyLook), so the text is laid out once,
        // not once for the text and again for its alignment.
        area_->setPlainText(shown);
    }
}

void TextBox::userChanged() {
    last_ = line_ ? line_->text() : area_->toPlainText();
    if (Change) Change();
}

void TextBox::userKey(int keyAscii) {
    if (KeyPress) KeyPress(keyAscii);
}

bool TextBox::locked() const {
    return locked_;
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    applyReadOnly();
}

void TextBox::applyReadOnly() {
    const bool readOnly = locked_ || cut_;
    if (line_) {
        line_->setReadOnly(readOnly);
    } else {
        area_->setReadOnly(readOnly);
    }
}

void TextBox::applyLook(unsigned look) {
    if (look & ButtonFaceBack) back_ = Colours::buttonFace();
    if (line_) {
        line_->setAlignment(look & Centred ? Qt::AlignHCenter : Qt::AlignLeft);
    } else {
        QTextOption option = area_->document()->defaultTextOption();
        option.setAlignment(look & Centred ? Qt::AlignHCenter : Qt::AlignLeft);
        area_->document()->setDefaultTextOption(option);
    }
    paintColours();
}

void TextBox::paintColours() {
    if (!w_) return;
    QPalette p = w_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, back_);
        p.setColor(group, QPalette::Text, fore_);
    }
    p.setColor(QPalette::Disabled, QPalette::Base, back_);
    w_->setPalette(p);
}

}  // namespace velmora
