/*
 * Ends games with chosen scores, goes through the name entry and compares the two score files.
 * HIGH.SAV and HIGHCHAR.SAV are checked as a pair, because a name belongs to the score at the same
 * position. After a loss, one space closes the Game Over box and a second the box with the place;
 * then the name is typed. Several tests change or block the files while the program runs, to see
 * when it reads and writes them.
 */
#include <functional>

#include "fribb_test.h"

namespace fribb {
namespace {

struct HighScores : FribbTest {
    void storeFullTable() {
        store("HIGH.SAV", fullScores);
        store("HIGHCHAR.SAV", fullNames);
    }

    void expectStored(const std::string& scores, const std::string& names) {
        EXPECT_EQ(stored("HIGH.SAV"), scores);
        EXPECT_EQ(stored("HIGHCHAR.SAV"), names);
    }

    // Removes the player's folder afterwards, so the next round of a loop starts from an empty
    // table.
    void expectOnlyEntry(const std::string& score, const std::string& name) {
        expectStored(score + " 0 0 0 0 0 0 0 0 0 ", storedNames({name}));
        std::filesystem::remove_all(drive('C') / "QUARNELL");
    }

    const std::string fullScores = "100 90 80 70 60 50 40 30 20 10 ";
    const std::string fullNames = storedNames({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
};

TEST_F(HighScores, LostGameGoesAboveAnEqualScoreAndPushesTheLastOut) {
    storeFullTable();
    // 80 is already third, so the new entry takes third place and the old one moves to fourth.
    loseWith(80);
    type(" ");
    EXPECT_TRUE(says(138, 64, "3"));
    type(" Ada\n");
    EXPECT_TRUE(says(80, 60, "80") && says(120, 60, "Ada"));
    EXPECT_TRUE(says(14, 130, "10") && says(120, 130, "i"));
    expectStored("100 90 80 80 70 60 50 40 30 20 ",
                 storedNames({"a", "b", "Ada", "c", "d", "e", "f", "g", "h", "i"}));
}

TEST_F(HighScores, ScoreBelowTheTableGoesStraightToTheMenu) {
    storeFullTable();
    loseWith(9);
    type(" ");
    EXPECT_TRUE(inMenu());
    type("q");
    expectStored(fullScores, fullNames);
}

TEST_F(HighScores, NameTakesTwelvePlainCharactersAndEscKeepsIt) {
    loseWith(0);
    type("  ");
    // None of these may add a character or end the entry, not even a backspace in an empty name.
    for (const auto code : {key::backspace, key::up, key::function(7), key::del, key::alt('x'), key::tab}) {
        press(code);
    }
    // The hyphen, comma and brace are dropped. "Ab_. 9ghijkl" is then twelve characters long, so m
    // and n find no room, and the backspace takes the l.
    type("A-b_,. 9{ghijklmn");
    press(key::backspace);
    EXPECT_TRUE(says(72, 80, "Ab_. 9ghijk  "));
    press(key::escape);
    expectOnlyEntry("0", "Ab_. 9ghijk");
}

TEST_F(HighScores, OnlyClicksInTheTwoAreasEndTheName) {
    for (const auto& [x, y] : {std::pair{25, 35}, {65, 54}}) {
        loseWith(5);
        type("  A");
        // These clicks fall just outside or between the two areas. The B typed after them shows
        // that the entry is still open.
        click(24, 35);
        click(45, 40);
        click(66, 54);
        click(30, 55);
        type("B");
        click(x, y);
        expectOnlyEntry("5", "AB");
    }
}

TEST_F(HighScores, ClearingNeedsAYAndIsWrittenOnLeaving) {
    storeFullTable();
    openMenu();
    type("hc");
    EXPECT_TRUE(says(86, 74, "Are you sure?"));
    // Enter is not a y, so the table stays as it was.
    type("\n ");
    expectStored(fullScores, fullNames);
    type("hcy");
    EXPECT_FALSE(shows("100"));
    type("q");
    expectStored("0 0 0 0 0 0 0 0 0 0 ", storedNames({}));
}

TEST_F(HighScores, ClosingTheWindowStoresAFinishedGameOnce) {
    // The keys stop at the Game Over box, the place box, a half-typed name and the finished entry.
    // The score must be stored once in all four cases, with whatever name there is.
    for (const auto& [keys, name] : {std::pair{"", ""}, {" ", ""}, {"  Ad", "Ad"}, {"  Ada\n", "Ada"}}) {
        loseWith(700);
        type(keys);
        closeWindow();
        EXPECT_EQ(exitStatus(), 0);
        expectOnlyEntry("700", name);
    }
    // Level 29 is the last, so its game is already won at both moments, though no name could be
    // entered.
    for (const auto time : {1s, 20s}) {
        makeLastMatchOf(29);
        wait(time);
        closeWindow();
        expectOnlyEntry("1100", "");
    }
    // Level 28 leads on to another level, so closing the window here stores no score.
    makeLastMatchOf(28);
    closeWindow();
    EXPECT_EQ(exitStatus(), 0);
    expectStored("", "");
}

TEST_F(HighScores, DamagedFilesShowWhatCanBeRead) {
    // The second number is too large and shows as 0, but the third is still read; the missing ones
    // count as 0.
    store("HIGH.SAV", "900 99999999999 700");
    // Only 15 of the first name's 20 characters may appear, and the third name breaks off early.
    store("HIGHCHAR.SAV", std::string(20, 'W') + std::string(20, '\xFF') + "Ad");
    openMenu();
    type("h");
    EXPECT_TRUE(says(72, 40, "900") && says(120, 40, std::string(15, 'W') + "  "));
    EXPECT_TRUE(says(72, 50, "  0"));
    EXPECT_TRUE(says(72, 60, "700") && says(120, 60, "Ad  "));
    EXPECT_TRUE(says(72, 70, "  0"));
}

TEST_F(HighScores, ScoresStoredMeanwhileByAnotherCopyAreKept) {
    loseWith(95);
    type("  Ada");
    // The table changes while the name is being typed. The 95 must go into the new one, between
    // 100 and 90.
    storeFullTable();
    type("\n");
    EXPECT_EQ(stored("HIGH.SAV"), "100 95 90 80 70 60 50 40 30 20 ");
    storeFullTable();
    // Leaving the screen has nothing left to store, so the table put back meanwhile must survive.
    type(" ");
    expectStored(fullScores, fullNames);
}

TEST_F(HighScores, FailedSaveIsReportedAndTheScoreGoesInWithTheNext) {
    const std::vector<std::function<void()>> ways{[&] { type("\n"); }, [&] { click(30, 40); }};
    for (const auto& accept : ways) {
        storeFullTable();
        loseWith(500);
        type("  Ada");
        {
            // The disk is full only within these braces, so the later attempt finds room.
            const support::FullDisk full(100);
            accept();
        }
        EXPECT_TRUE(says(90, 90, "Save Failed"));
        expectStored(fullScores, fullNames);
        // The first space closes the message. The second leaves the table, which tries the save
        // again.
        type("  ");
        expectStored("500 100 90 80 70 60 50 40 30 20 ",
                     storedNames({"Ada", "a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    }
}

TEST_F(HighScores, NamesStayBesideTheirScoresWhenOnlyOneFileCanBeWritten) {
    storeFullTable();
    // Only the scores are write-protected. Clearing the names alone would leave scores without
    // their owners.
    std::filesystem::permissions(playerFile("HIGH.SAV"), std::filesystem::perms::owner_read);
    openMenu();
    type("hcy ");
    EXPECT_TRUE(says(90, 90, "Save Failed"));
    expectStored(fullScores, fullNames);
}

TEST_F(HighScores, TableThatCannotBeReadIsNotWrittenOver) {
    store("HIGH.SAV", fullScores);
    // Had the unreadable names been taken for an empty table, the new entry would have wiped out
    // the stored scores.
    support::makeUnreadableFile(playerFile("HIGHCHAR.SAV"));
    loseWith(500);
    type("  Ada\n");
    EXPECT_TRUE(says(90, 90, "Save Failed"));
    EXPECT_EQ(stored("HIGH.SAV"), fullScores);
    // Still a link, so the file was not replaced either.
    EXPECT_TRUE(std::filesystem::is_symlink(playerFile("HIGHCHAR.SAV")));
}

}  // namespace
}  // namespace fribb
