/*
 * Checks a group of three radio buttons by what is drawn and by what the buttons report. SetUp
 * opens a fresh window for each test, and marks turns the row into a string such as "*--", with a
 * star for the button that is on. The tests then press, disable or destroy buttons and compare
 * that string again.
 */
#include "windowing/controls/radio_button.h"

#include "sample_application.h"
#include "windowing/controls/control_goup.h"

namespace windowing::sample {
namespace {

constexpr ToggleColours toggleColours{barColour, light, dark, 14, 5, ink, hot, 6, 10, 12};

class RadioButtons : public ApplicationTest {
protected:
    void SetUp() override {
        restart();
        openWindow([&](Window& window) {
            auto& group = window.add<ControlGoup>({0, 0, 270, 20}, paper, light, dark, ink, "");
            for (const auto& [label, command] :
                 {std::pair{"~R~ed", open}, {"~G~reen", save}, {"Blue", paste}}) {
                // The number of buttons so far sets the place of the next: 0, 90, then 180.
                const int left = 90 * static_cast<int>(buttons.size());
                buttons.push_back(
                    &group.add<RadioButton>({left, 0, 90, 20}, paper, toggleColours, label, command));
            }
            window.add<Button>({0, 50, 65, 32}, paper, "Done", firstFile, buttonColours);
        });
    }

    // By the filling of each diamond on the screen.
    std::string marks() const {
        std::string shown;
        for (const RadioButton* button : buttons) {
            const int middle = pixelAt(button->toScreen({11, 9}));
            // Two colours count as empty, the paper and the bar colour; another colour in the
            // middle means on. The next line holds the drawing against the button's own state.
            shown += middle == paper || middle == barColour ? '-' : '*';
            EXPECT_EQ(button->isOn(), shown.back() == '*');
        }
        return shown;
    }

    // Kept from left to right, in the order of the characters from marks. A destroyed button must
    // be erased here before marks runs, since it follows every pointer.
    std::vector<RadioButton*> buttons;
};

TEST_F(RadioButtons, ExactlyOneIsOnWhicheverWayItIsPressed) {
    EXPECT_EQ(marks(), "*--");
    type("g");
    EXPECT_EQ(marks(), "-*-");
    press(key::alt('r'));
    press(key::function(3));
    EXPECT_EQ(marks(), "*--");
    clickOn("Blue");
    // The second click shows that pressing a button that is already on does not switch it off.
    clickOn("Blue");
    EXPECT_EQ(marks(), "--*");
    // The third button starts at 180 and its label 24 pixels further in, hence 204.
    EXPECT_EQ(find("Blue"),
              (support::TextSpot{clientCorner.x + 204, clientCorner.y + 2, toggleColours.focusedText}));
    EXPECT_EQ(pixelsIn(Rect{5, 9, 17, 9}.movedBy(clientCorner)), "F777777777778");

    perform([&] { buttons[1]->select(); });
    type(" ");
    EXPECT_EQ(marks(), "-*-");
}

TEST_F(RadioButtons, DisabledOneIsGreyAndDeaf) {
    perform([] { application->disableCommand(save); });
    EXPECT_EQ(colourOf("Green"), toggleColours.disabledText);
    clickOn("Green");
    type("g");
    EXPECT_EQ(marks(), "*--");
    perform([] { application->enableCommand(save); });
    clickOn("Green");
    EXPECT_EQ(marks(), "-*-");
}

TEST_F(RadioButtons, RemovingTheOneThatIsOnSwitchesTheCurrentOneOn) {
    perform([&] { destroyView(buttons.front()); });
    buttons.erase(buttons.begin());
    // Green and Blue remain, and it is Blue, the last one, that takes over.
    EXPECT_EQ(marks(), "-*");
}

}  // namespace
}  // namespace windowing::sample
