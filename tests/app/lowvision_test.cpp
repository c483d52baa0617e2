// SPDX-License-Identifier: GPL-3.0-or-later
// The right answer for low vision: View > Dark Green Right Answer, by the keyboard.
#include "accessfixture.h"

#include "shell/colours.h"

#include <QWidget>

#include <cmath>

namespace velmora {

namespace {

double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

class LowVision : public AccessFixture {
protected:
    // The choice box marked as the right answer: its colour, its contrast on the box and
    // whether it is underlined.
    struct Mark {
        QColor colour;
        double ratio;
        bool underlined;
    };
    std::vector<Mark> marks() {
        std::vector<Mark> out;
        for (TextBox& box : main().Text2) {
            if (box.foreColor() == Colours::black() || box.foreColor() == Colours::windowText())
                continue;
            const QWidget* shown = box.widget();
            out.push_back({box.foreColor(),
                           contrast(box.foreColor(), shown->palette().color(QPalette::Base)),
                           shown->font().underline()});
        }
        return out;
    }
    void toggleDarkGreen() {
        key(Qt::Key_V, Qt::AltModifier);
        key(Qt::Key_G);
        activate(main().form());
    }
};

TEST_F(LowVision, TheViewMenuShowsTheRightAnswerInADarkGreenWithAMark) {
    startInOrder();
    answerByKeys(slotOf(false));
    // The green stays the default.
    std::vector<Mark> shown = marks();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].colour, Colours::green());
    EXPECT_FALSE(shown[0].underlined);

    // Chosen while the answer shows: the shown mark changes at once, and so does the next
    // one.
    toggleDarkGreen();
    for (int step = 0; step < 2; ++step) {
        shown = marks();
        ASSERT_EQ(shown.size(), 1u) << "step " << step;
        EXPECT_EQ(shown[0].colour, Colours::darkGreen()) << "step " << step;
        EXPECT_GE(shown[0].ratio, 4.5) << "step " << step;
        EXPECT_TRUE(shown[0].underlined) << "step " << step;
        if (step == 0) {
            key(Qt::Key_Return);  // NEXT
            answerByKeys(slotOf(true));
        }
    }

    // Chosen again: back to the green, without the underline.
    toggleDarkGreen();
    shown = marks();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].colour, Colours::green());
    EXPECT_FALSE(shown[0].underlined);
}

}  // namespace

}  // namespace velmora
