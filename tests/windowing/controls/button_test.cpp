#include "sample_application.h"
#include "windowing/controls/editor.h"

namespace windowing::sample {
namespace {

constexpr Point openButton = clientCorner + Point{10, 10};
constexpr Point saveButton = clientCorner + Point{100, 10};

// Three buttons, of which Save is the default and Plain has no hot letter, and a view that has the focus.
class Buttons : public ApplicationTest {
protected:
    template <typename Focused, typename... Args>
    void openButtons(Args... args) {
        openWindow([&](Window& window) {
            window.add<Button>({10, 10, 65, 32}, paper, "~O~pen", open, buttonColours).hintContext = openHint;
            window.add<Button>({100, 10, 65, 32}, paper, "S~a~ve", save, buttonColours,
                               ButtonRole::isDefault);
            window.add<Button>({190, 10, 65, 32}, paper, "Plain", paste, buttonColours);
            auto focused = makeView<Focused>(Bounds{10, 60, 100, 21}, light, args...);
            focused->options |= ViewOptions::selectable;
            window.insert(std::move(focused));
        });
    }
};

TEST_F(Buttons, EachKindOfKeyPressesItsButton) {
    const std::vector<std::pair<std::vector<KeyCode>, std::vector<Command>>> cases{
        {{key::enter}, {save}},
        {{key::typing('o'), key::typing('A')}, {open, save}},
        {{key::alt('a')}, {save}},
        {{key::tab, key::enter, key::space}, {open, open}},
        {{key::shiftTab, key::space}, {paste}},
        {{key::space, key::typing('p'), key::function(3), key::home}, {}},
    };
    for (const auto& [keys, expected] : cases) {
        restart();
        commands.clear();
        openButtons<View>();
        for (const KeyCode code : keys) {
            press(code);
        }
        EXPECT_EQ(commands, expected);
    }
}

TEST_F(Buttons, EditorWithTheFocusKeepsBareLettersAndEnter) {
    openButtons<Editor>(EditorColours{}, EditorSettings{.maxLength = 9});
    EXPECT_EQ(pixelAt(saveButton), paper) << "the default button is not marked";
    type("oa\n");
    press(key::alt('o'));
    EXPECT_THAT(commands, ElementsAre(open));
}

TEST_F(Buttons, FramesShowTheFocusAndTheDefault) {
    openButtons<View>();
    const auto leftEdgeOf = [&](Point button) {
        return pixelsIn({button + Point{0, 16}, button + Point{6, 16}});
    };
    EXPECT_EQ(leftEdgeOf(openButton), "79FF777");
    EXPECT_EQ(leftEdgeOf(saveButton), "99FF777");
    EXPECT_EQ(find("Open"), (support::TextSpot{openButton.x + 16, openButton.y + 9, hot}));

    press(key::tab);
    EXPECT_EQ(leftEdgeOf(openButton), "99FF787");
    EXPECT_EQ(leftEdgeOf(saveButton), "79FF777");
    EXPECT_TRUE(shows("Fetches a file")) << "the hint follows without a tick's delay";
}

TEST_F(Buttons, OnlyTheLetterAfterTheFirstTildeIsHot) {
    openWindow([](Window& window) {
        window.add<Button>({10, 10, 65, 32}, paper, "Ed~it", open, buttonColours);
    });
    std::string inks;
    for (int letter = 0; letter < 4; ++letter) {
        const Point cell = openButton + Point{16 + 8 * letter, 9};
        std::string pixels = pixelsIn({cell, cell + Point{7, 15}});
        std::erase_if(pixels, [](char pixel) { return pixel == '7' || pixel == ' '; });
        EXPECT_EQ(pixels.find_first_not_of(pixels.front()), std::string::npos) << "letter " << letter;
        inks += pixels.front();
    }
    EXPECT_EQ(inks, "0040");
}

TEST_F(Buttons, MouseMustBeReleasedOnTheButton) {
    openButtons<View>();
    mouseDown(openButton.x + 20, openButton.y + 20);
    EXPECT_TRUE(showsAt(openButton.x + 18, openButton.y + 10, "Open"));
    moveMouse(0, 300);
    EXPECT_TRUE(showsAt(openButton.x + 16, openButton.y + 9, "Open"));
    mouseUp(0, 300);
    EXPECT_THAT(commands, IsEmpty());

    clickOn("Save");
    EXPECT_THAT(commands, ElementsAre(save));
}

TEST_F(Buttons, KeyShowsTheButtonPressedForThreeTicks) {
    openButtons<View>();
    waitTicks(1);
    queueKey(key::enter);
    waitTicks(2);
    EXPECT_TRUE(showsAt(saveButton.x + 18, saveButton.y + 10, "Save"));
    EXPECT_THAT(commands, IsEmpty());
    waitTicks(2);
    EXPECT_THAT(commands, ElementsAre(save));
}

TEST_F(Buttons, DisabledButtonIsGreyAndGivesTheFocusAway) {
    openButtons<View>();
    press(key::tab);
    perform([] { application->disableCommand(open); });
    EXPECT_EQ(colourOf("Open"), buttonColours.disabledText);
    clickOn("Open");
    type("o ");
    EXPECT_THAT(commands, ElementsAre(save));

    perform([] { application->enableCommand(open); });
    clickOn("Open");
    EXPECT_THAT(commands, ElementsAre(save, open));
}

}  // namespace
}  // namespace windowing::sample
