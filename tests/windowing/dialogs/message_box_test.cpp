/*
 * Asks questions in message boxes and checks the answers, the layout and the screen left behind.
 * An answer joins the list only when its box closes, so an empty list means that a box is still
 * waiting. Nested boxes therefore answer from the inside out.
 */
#include "sample_application.h"

namespace windowing::sample {
namespace {

using MessageBox = ApplicationTest;

constexpr Flags<ButtonKind> allButtons =
    ButtonKind::yes | ButtonKind::no | ButtonKind::ok | ButtonKind::cancel;

TEST_F(MessageBox, EveryWayOfAnsweringLeavesTheScreenAsItWas) {
    openWindow();
    const platform::Page before = screen();
    const std::vector<std::pair<std::function<void()>, Command>> cases{
        {[&] { press(key::enter); }, Command::yes},
        {[&] { type("n"); }, Command::no},
        {[&] { clickOn("Ok"); }, Command::ok},
        {[&] { press(key::escape); }, Command::cancel},
        {[&] { press(key::shiftTab), type(" "); }, Command::cancel},
    };
    for (const auto& [answer, expected] : cases) {
        answers.clear();
        ask("Well?", allButtons);
        answer();
        EXPECT_THAT(answers, ElementsAre(expected));
        EXPECT_TRUE(screenIs(before));
    }
}

TEST_F(MessageBox, IsCentredAndGrowsWithItsText) {
    ask("Short?");
    // The box covers 161 to 479 across and 181 to 299 down, so its middle is at 320, 240.
    EXPECT_EQ(pixelsIn({160, 180, 161, 181}), "33 39");
    EXPECT_EQ(pixelsIn({479, 299, 480, 300}), "83 33");
    EXPECT_TRUE(showsAt(173, 216, "Short?"));
    EXPECT_TRUE(showsAt(245, 261, "Yes"));
    EXPECT_TRUE(showsAt(373, 261, "No"));
    EXPECT_TRUE(shows("Confirmation"));
    press(key::escape);

    ask("This question is too long for a line of the box.");
    // The word "of" would need 39 cells and goes to the next line. The extra 16 pixels are shared
    // above and below, so the first line rises by 8, from 216 to 208.
    EXPECT_TRUE(showsAt(173, 208, "This question is too long for a line"));
    EXPECT_TRUE(showsAt(173, 224, "of the box."));
}

TEST_F(MessageBox, NestsAndKeepsClicksFromWhatLiesBehind) {
    ask("Outer?");
    const platform::Page outer = screen();
    perform([&] { answers.push_back(messageBox("Inner", MessageKind::customTitle, {}, "Own title")); });
    EXPECT_TRUE(shows("Own title"));
    clickOn("File");
    // These keys would answer the outer question; the inner box has no buttons and must swallow
    // them.
    type("y\n");
    EXPECT_THAT(answers, IsEmpty());

    press(key::escape);
    EXPECT_TRUE(screenIs(outer));
    type("y");
    EXPECT_THAT(answers, ElementsAre(Command::cancel, Command::yes));
}

TEST_F(MessageBox, TextThatCannotBeShownAnswersCancel) {
    // Neither call waits for a key: 301 characters and nine carriage returns are both turned down
    // at once.
    ask(std::string(301, 'x'));
    ask(std::string(9, '\r'));
    EXPECT_THAT(answers, ElementsAre(Command::cancel, Command::cancel));
}

}  // namespace
}  // namespace windowing::sample
