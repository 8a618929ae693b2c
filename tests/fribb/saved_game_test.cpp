/*
 * Restores, plays and saves games by typed keys and compares the screen and the files with what is
 * expected. savedGame() builds the bytes of a save from a sketched board and chosen fields, and
 * serves both as input and as expected output. Where a load or a save fails, the tests check that
 * the running game or the old file is unchanged.
 */
#include "fribb_test.h"

namespace fribb {
namespace {

using SavedGame = FribbTest;

TEST_F(SavedGame, RestoredGameIsShownPlayedAndSavedToTheByte) {
    Fields fields{{field::flipperCol, 2},  {field::difficulty, 3}, {field::periods + 3, 77},
                  {field::score, 12'345},  {field::level, 6},      {field::counts + 3, 4},
                  {field::counts + 19, 5}, {field::total, 4},      {field::shapeColour + 99, 6}};
    play(savedGame({"4", "5521", "6556"}, fields));
    EXPECT_EQ(shownBoard(), boardOf({"4", "5521", "6556"}));
    EXPECT_TRUE(flipperIsAt(19, 2));
    EXPECT_TRUE(says(256, 122, "12345"));
    EXPECT_TRUE(says(52, 122, " 6"));

    // The flip swaps columns 2 and 3 of the bottom row, 6556 to 6565. That makes no match, so
    // nothing else in the file may differ.
    type(" s");
    EXPECT_TRUE(says(90, 90, "Game Saved"));
    EXPECT_EQ(stored("BRICK.SAV"), savedGame({"4", "5521", "6565"}, fields));
    type(" ");
    EXPECT_TRUE(inGame());
}

TEST_F(SavedGame, FirstSaveMakesItsDirectoryAndSurvivesARestart) {
    openMenu();
    type("n ");
    const platform::Page game = screen();
    type("qs ");
    EXPECT_TRUE(inMenu());
    openMenu();
    type("r");
    EXPECT_TRUE(says(90, 90, "Game Restored"));
    type("  ");
    EXPECT_EQ(screen(), game);
}

TEST_F(SavedGame, SavingLeavesTheHighScoresAlone) {
    store("HIGH.SAV", "900 800");
    store("HIGHCHAR.SAV", "Ada");
    openMenu();
    type("l s q");
    type("q");
    EXPECT_EQ(stored("HIGH.SAV"), "900 800");
    EXPECT_EQ(stored("HIGHCHAR.SAV"), "Ada");
}

TEST_F(SavedGame, MissingFileLeavesThePlayerInTheMenu) {
    openMenu();
    type("r");
    EXPECT_TRUE(says(90, 90, "No Saved Game"));
    type(" ");
    EXPECT_TRUE(inMenu());
    EXPECT_FALSE(shows("B - Back"));
}

TEST_F(SavedGame, DamagedFileLeavesTheRunningGameAlone) {
    const std::string running = savedGame({"123"}, {{field::counts, 3}, {field::total, 3}});
    std::vector<std::string> damaged{"", running.substr(0, running.size() - 2), "x" + running};
    // A cell holds colours up to 6, and 299 is the last of 20 * 15 cells. The flipper covers two
    // columns, so it can start no further right than 13. The score is one more than 32 bits with a
    // sign can hold. Each value gets a file of its own, so one bad field has to be enough for a
    // refusal.
    const std::vector<Fields::value_type> outOfRange{
        {0, -1},
        {299, 7},
        {field::flipperRow, 20},
        {field::flipperCol, 14},
        {field::difficulty, 4},
        {field::periods, -1},
        {field::score, 1LL << 31},
        {field::level, -1},
        {field::level, 30},
        {field::level, 99},
        {field::shapeColour, -1},
        {field::counts, 32'768},
        {field::total, -1},
        {field::mode, 3},
    };
    for (const auto& value : outOfRange) {
        damaged.push_back(savedGame({}, {value}));
    }
    play(running);
    const platform::Page game = screen();
    for (const std::string& file : damaged) {
        store("BRICK.SAV", file);
        type("r");
        EXPECT_TRUE(says(90, 90, "Bad Saved Game")) << file;
        type(" ");
        EXPECT_EQ(screen(), game);
    }
    // BRICK.SAV holds the last damaged file by now, so matching bytes can come only from the game
    // in memory.
    type("s");
    EXPECT_EQ(stored("BRICK.SAV"), running);
}

TEST_F(SavedGame, FullDiskIsReportedAndKeepsTheOldSave) {
    play(savedGame({"12"}));
    {
        // The disk is full until this block ends, and the old save is read after that.
        const support::FullDisk full(100);
        type(" s");
    }
    EXPECT_TRUE(says(90, 90, "Save Failed"));
    EXPECT_EQ(stored("BRICK.SAV"), savedGame({"12"}));
}

}  // namespace
}  // namespace fribb
