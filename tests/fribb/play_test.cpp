/*
 * Plays through the program from the title to the end of a game, using only keys, clicks, the
 * clock and the screen. Most tests start from a saved game that is a step away from the event they
 * check, others from the menu. Timed tests look shortly before and shortly after the expected
 * moment, so that an event that comes too early fails as well as one that comes too late.
 */
#include <algorithm>

#include "fribb_test.h"

namespace fribb {
namespace {

struct Play : FribbTest {
    // Counts the rows with a brick in the last column, relying on a risen row having one there.
    int heightOfStack() const {
        return static_cast<int>(
            std::ranges::count_if(shownBoard(), [](const auto& row) { return row[14] != 0; }));
    }
};

TEST_F(Play, TitleLeadsToTheMenuAndQuitClosesTheWindow) {
    launch();
    EXPECT_EQ(pixelsOf(titleInk), 64'000);
    click(5, 5);
    EXPECT_TRUE(inMenu());
    // Without a current game the b has nothing to return to, and the x means nothing here.
    type("bx");
    EXPECT_TRUE(inMenu());
    type("Q");
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_FALSE(host.windowOpen);
    // Quitting without having played leaves no files behind.
    EXPECT_TRUE(support::namesIn(drive('C')).empty());
}

TEST_F(Play, NewGamesOpenWithTheirLevelBox) {
    openMenu();
    type("l");
    EXPECT_TRUE(says(160, 82, "1"));
    // Sprite 14 is 16 pixels square, so 256 pixels mean it is drawn once and nothing covers it.
    EXPECT_EQ(pixelsOf(inkOf(14)), 256);
    type(" ");
    EXPECT_TRUE(says(52, 122, "10"));
    EXPECT_TRUE(flipperIsAt(0, 0));
    type("qn");
    EXPECT_TRUE(says(144, 82, "100"));
    EXPECT_TRUE(says(52, 122, " 0"));
}

TEST_F(Play, FlipperStopsAtTheEdges) {
    play(savedGame({}));
    const auto hold = [&](platform::KeyCode arrow) {
        // More presses than the longest way, 19 rows, so the flipper is pushed against the edge.
        for (int repeat = 0; repeat < 25; ++repeat) {
            press(arrow);
        }
    };
    hold(key::right);
    hold(key::down);
    // The flipper covers two cells, so column 13 is the last that fits, over 13 and 14.
    EXPECT_TRUE(flipperIsAt(19, 13));
    hold(key::up);
    hold(key::left);
    EXPECT_TRUE(flipperIsAt(0, 0));
}

TEST_F(Play, MatchFlashesForHalfASecondWithItsPointsShown) {
    play(savedGame({"1211"}));
    queueKey(key::enter);
    wait(490ms);
    // The three matched cells show the flash, sprite 9, while the points and the needed count have
    // already changed.
    EXPECT_EQ(shownBoard(), boardOf({"2999"}));
    EXPECT_TRUE(says(272, 122, "100"));
    EXPECT_TRUE(says(52, 122, " 9"));
    wait(20ms);
    EXPECT_EQ(shownBoard(), boardOf({"2"}));
}

TEST_F(Play, RowsRiseOneSecondAfterTheDifficultysPeriod) {
    // The saved periods are 20, 15, 10 and 6 seconds, and a row takes one more. In "dq" the q
    // keeps Normal, hence 15 + 1; in "dxh" the x is ignored.
    for (const auto& [choice, period] : {std::pair{"de", 21s}, {"dq", 16s}, {"dxh", 11s}, {"di", 7s}}) {
        play(savedGame({}));
        type(choice);
        // Timing starts at the first rise, and 200 ms on either side of the next one are checked.
        ASSERT_TRUE(waitUntil([&] { return heightOfStack() == 1; }));
        wait(period - 200ms);
        EXPECT_EQ(heightOfStack(), 1) << choice;
        wait(400ms);
        EXPECT_EQ(heightOfStack(), 2) << choice;
    }
}

TEST_F(Play, LongPauseRaisesOneRowButTheMenuRestartsTheClock) {
    play(savedGame({}));
    type("p");
    wait(1min);
    type(" ");
    // Several periods of 16 seconds fit into the minute, yet only one row may come.
    EXPECT_EQ(heightOfStack(), 1);
    press(key::escape);
    EXPECT_TRUE(says(40, 130, "B - Back to current game"));
    wait(1min);
    type("b");
    // Less than one full period after returning. Had the minute in the menu counted, a second row
    // would have risen.
    wait(14s);
    EXPECT_EQ(heightOfStack(), 1);
}

TEST_F(Play, CompletedLevelLeadsToTheNextWithTheScoreKept) {
    makeLastMatchOf(0);
    settle();
    EXPECT_TRUE(says(160, 82, "2"));
    type(" ");
    EXPECT_TRUE(inGame());
    EXPECT_EQ(pixel(310, 190), waterInk);
    EXPECT_TRUE(says(52, 122, "20"));
    EXPECT_TRUE(says(256, 122, " 1100"));
}

TEST_F(Play, LastLevelEndsInFreedomAndTheHighScores) {
    makeLastMatchOf(29);
    settle();
    EXPECT_TRUE(says(80, 160, "After much effort..."));
    EXPECT_GT(pixelsOf(inkOf(52)), 0);
    type(" ");
    EXPECT_TRUE(says(96, 170, "and his friends!"));
    EXPECT_EQ(pixelsOf(inkOf(52)), 0);
    type(" ");
    EXPECT_TRUE(says(88, 160, "CONGRATULATIONS!!!"));
    EXPECT_FALSE(shows("and his friends!"));
    // The spaces close the last picture and the place box, Enter ends the name, and the next space
    // leaves the table. The b must then do nothing, as the game is over.
    type("  Ada\n b");
    EXPECT_TRUE(inMenu());
    EXPECT_FALSE(shows("B - Back"));
    EXPECT_EQ(stored("HIGH.SAV"), "1100 0 0 0 0 0 0 0 0 0 ");
    EXPECT_EQ(stored("HIGHCHAR.SAV"), storedNames({"Ada"}));
}

TEST_F(Play, LostGameCanBeNeitherResumedNorSaved) {
    loseWith(700);
    const std::string before = stored("BRICK.SAV");
    // Closes both boxes, accepts an empty name and leaves the table before trying b and s.
    type("  \n bs");
    EXPECT_TRUE(says(90, 90, "No Game To Save"));
    EXPECT_EQ(stored("BRICK.SAV"), before);
    type(" l ");
    EXPECT_TRUE(inGame());
    EXPECT_TRUE(says(272, 122, "  0"));
}

TEST_F(Play, KeysTypedAheadCloseTheLevelBoxButNotGameOverOrTheNameEntry) {
    store("BRICK.SAV", savedGame(tower()));
    openMenu();
    queueKey(key::typing('l'));
    // Queued before the level box exists, and still allowed to close it.
    queueKey(key::space);
    settle();
    EXPECT_TRUE(inGame());

    type("r  p");
    wait(1min);
    // After the minute's pause a row is due. The first Enter ends the pause and the game is lost;
    // the rest must not close the box that appears.
    for (int typed = 0; typed < 6; ++typed) {
        queueKey(key::enter);
    }
    settle();
    EXPECT_TRUE(says(112, 93, "Game Over"));
    // Fresh keys do close the boxes, but those left over must not accept an empty name.
    for (int typed = 0; typed < 6; ++typed) {
        queueKey(key::enter);
    }
    settle();
    EXPECT_TRUE(says(70, 60, "Enter your name"));
}

}  // namespace
}  // namespace fribb
