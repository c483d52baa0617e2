// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/about.h"

#include "shell/colours.h"
#include "shell/layout.h"

namespace velmora {

// Builds the whole window in the constructor: the form comes first, because the layout table
// places the controls in its client area, and the colours and locks are set once the table has
// been applied. The table holds pointers to this object's own members. QT_TRANSLATE_NOOP only
// marks a text for the translation tools and leaves it a plain literal, with the same context name
// that applyLayout is given; the email address is not marked, as it is the same in every language.
About::About()
    : form_(std::make_unique<FormWindow>(tr("About the Author"), 6000, 3360, TitleButtons::Close)) {
    const FontChoice text = comic(12, false);
    const FontChoice underlined = comic(12, false, true);
    const unsigned label = Centred | Transparent;
    // clang-format off
    applyLayout(form_->client(), "About", {
        // control     frame    left  top   width height caption                          font        look
        {&Author,      nullptr, 960,  120,  3735, 375,  QT_TRANSLATE_NOOP("About", "Author:  The Velmora developers"), underlined, label},
        {&Label1,      nullptr, 360,  720,  5055, 735,  QT_TRANSLATE_NOOP("About", "Welcome to this program!  If you find it useful please consider a donation."), text, label},
        {&Email,       nullptr, 840,  1680, 735,  375,  QT_TRANSLATE_NOOP("About", "Email:"),                         text,       label},
        {&Text1,       nullptr, 1800, 1680, 3975, 375,  "velmora@example.org",            text,       Centred, QT_TRANSLATE_NOOP("About", "Email address")},
        {&SubjectLine, nullptr, 840,  2040, 2775, 375,  QT_TRANSLATE_NOOP("About", "In the subject line put:"),       text,       label},
        {&Text2,       nullptr, 3600, 2040, 1575, 375,  QT_TRANSLATE_NOOP("About", "Donation"),                       text,       Centred, QT_TRANSLATE_NOOP("About", "Subject line")},
        {&Address,     nullptr, 120,  2400, 5535, 375,  QT_TRANSLATE_NOOP("About", "From that email I will respond with an address."), text, label},
        {&Thanks,      nullptr, 120,  2760, 5535, 375,  QT_TRANSLATE_NOOP("About", "Thanks in advance for any support offered!"), text, label},
    });
    // clang-format on
    form_->closeOnEscape();
    // Control starts with the palette's text colour, which changes with the desktop theme; these
    // labels get a fixed black instead.
    for (Label* l : {&Author, &Label1, &Email, &SubjectLine, &Address, &Thanks}) {
        l->setForeColor(Colours::black());
    }
    Text1.setLocked(true);
    Text2.setLocked(true);
}

}  // namespace velmora
