/*
 * Checks what is drawn and how keys and clicks lead from one page to the next. Screens are brought
 * up from a saved game or from the menu and judged by their text, by single pixels and by the
 * number of pixels in one ink.
 */
#include "fribb/drawing/digits.h"
#include "fribb_test.h"

namespace fribb {
namespace {

using Screens = FribbTest;

TEST(Digits, NumbersAreRightAlignedInSevenPlaces) {
    // A negative number leaves the places blank. 12'003'456 has eight digits, so the millions
    // place stays blank while the zeros after it are kept. The smallest int is written as a
    // subtraction because 2'147'483'648 does not fit an int.
    const std::map<int, std::string> cases{
        {0, "      0"},  {7, "      7"},          {1'050'000, "1050000"},
        {-5, "       "}, {12'003'456, " 003456"}, {-2'147'483'647 - 1, "       "},
    };
    for (const auto& [number, cells] : cases) {
        EXPECT_EQ(splitDigits(number), cells);
    }
}

TEST_F(Screens, GoalPanelPicturesTheColourAndTheShape) {
    play(savedGame({}, {{field::level, 17}}));
    EXPECT_EQ(pixel(0, 0), dustInk);
    // The board is empty, so no brick in play adds to these 704 pixels.
    EXPECT_EQ(pixelsOf(inkOf(3)), (6 + 5) * 64);
    EXPECT_EQ(pixel(75, 44), inkOf(3));
    EXPECT_EQ(pixel(18, 65), inkOf(3));
    EXPECT_FALSE(shows("Any"));

    play(savedGame({}, {{field::level, 13}}));
    EXPECT_TRUE(says(12, 32, "Any"));
    EXPECT_EQ(pixelsOf(inkOf(1)), 4 * 64);
    EXPECT_EQ(pixel(49, 74), inkOf(1));
}

TEST_F(Screens, PauseShowsEachTallyAndGivesTheGameBack) {
    Fields fields{{field::score, 4200}};
    for (int counter = 0; counter < 12; ++counter) {
        // Each counter gets a number of its own, so swapped tallies would show: 0 to 5 read 21 to
        // 26 from y = 100 down, 6 to 11 read 27 to 32 from y = 30 down.
        fields[field::counts + counter] = 21 + counter;
    }
    play(savedGame({"123"}, fields));
    const platform::Page game = screen();
    type("p");
    int tally = 21;
    for (const int y : {100, 110, 120, 160, 170, 180, 30, 40, 50, 60, 70, 80}) {
        EXPECT_TRUE(says(140, y, std::to_string(tally++))) << y;
    }
    EXPECT_TRUE(says(274, 30, "4200"));
    type("q");
    EXPECT_EQ(screen(), game);
}

TEST_F(Screens, OneClickTurnsOnePageHoweverLongItIsHeld) {
    openMenu();
    type("i");
    EXPECT_EQ(find("Objective of the game"), (support::TextSpot{3, 1, 51}));
    click(9, 9, platform::MouseButton::right);
    mouseDown(9, 9);
    // If a held button repeated, two seconds would skip pages.
    wait(2s);
    mouseUp(9, 9);
    EXPECT_TRUE(says(2, 2, "top of the screen, the game is over."));
    click(9, 9);
    EXPECT_TRUE(says(2, 2, "Q - Returns you to the main menu"));
    click(9, 9);
    EXPECT_TRUE(inMenu());
}

TEST_F(Screens, StoryBringsOnTheFriendsAndThenTheirCages) {
    openMenu();
    type("p");
    EXPECT_EQ(pixel(140, 50), inkOf(14));
    EXPECT_EQ(pixel(80, 80), 117);
    type(" ");
    EXPECT_EQ(pixel(80, 80), inkOf(21));
    EXPECT_EQ(pixel(200, 80), inkOf(20));
    type(" ");
    EXPECT_EQ(pixel(78, 78), inkOf(52));
    EXPECT_EQ(pixelsOf(inkOf(52)), 8 * 256);
    type(" ");
    EXPECT_TRUE(says(100, 160, "GOOD LUCK!!!"));
    EXPECT_FALSE(shows("save them"));
    type(" ");
    EXPECT_TRUE(inMenu());
}

}  // namespace
}  // namespace fribb
