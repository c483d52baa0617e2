// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/velmora.h"

#include "shell/colours.h"

namespace velmora {

// Opens the start button once a name, an order and a test are all present. Each handler here
// changes one condition and ends in CheckReady, as File1_Click does, so the three may come in any
// sequence.
bool Velmora::isReady() const {
    return !Text1[0].text().isEmpty() && state_.OrderChosen.isSet() && state_.TestLoaded.isSet();
}

void Velmora::CheckReady() {
    if (!isReady()) return;
    Text1[0].setBackColor(Colours::windowBackground());
    Label3.setBackColor(Colours::buttonFace());
    Label4.setBackColor(Colours::buttonFace());
    StartNext.setBackColor(Colours::buttonFace());
    //: The tall, narrow button that starts the test.
    StartNext.setCaption(tr("START"));
    StartNext.setEnabled(true);
    Text1[0].setTabStop(false);
}

void Velmora::Text1_Change(int) {
    Text1[0].setBackColor(state_.NameBoxColor);
    if (Text1[0].text().isEmpty()) {
        StartNext.setCaption(QString());
        StartNext.setEnabled(false);
        // A locked name box stays out of the tab order even when empty.
        if (!Text1[0].locked()) Text1[0].setTabStop(true);
    }
    CheckReady();
}

void Velmora::Option5_Click() {
    chooseOrder(Option5, Option6);
}

void Velmora::Option6_Click() {
    chooseOrder(Option6, Option5);
}

void Velmora::chooseOrder(OptionButton& chosen, OptionButton& other) {
    chosen.setValue(true);
    other.setValue(false);
    // Takes away the green of waitForName, using the colour hideQuestionArea saved.
    Label3.setBackColor(state_.OrderLabelColor);
    Label4.setBackColor(state_.OrderLabelColor);
    state_.OrderChosen.set();
    CheckReady();
}

}  // namespace velmora
