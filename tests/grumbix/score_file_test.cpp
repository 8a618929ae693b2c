/*
 * Puts score files on the disk byte by byte, reads them through a ScoreKeeper and compares the
 * table or the file it writes back. The middle tests deal with files that are edited, damaged or
 * cut short. The later ones make saving or reading fail for a while and check that the keeper
 * holds on to its unsaved scores and merges them with whatever the file contains at the next
 * record.
 */
#include "grumbix/hall_of_fame/score_file.h"

#include <gmock/gmock.h>

#include "grumbix/hall_of_fame/score_keeper.h"
#include "player.h"
#include "support/random_trials.h"

namespace grumbix {
namespace {

using support::writeBytes;
using testing::ElementsAre;

// Ten entries at the limits of the format: the highest score, a name of 25 characters, one with a
// comma and outer blanks, an empty one and a negative score. A positive number has a blank where
// the minus would stand. The entry with \x82 is an ordinary string, since a raw one would keep the
// backslash as text.
const std::string fullTable =
    scoreText({R"( 32767 "Ann")", R"( 900 "twenty-five letters long!")", R"( 250 " a, b ")", R"( 70 "")",
               " 60 \"Ren\x82\"", R"( 50 "f")", R"( 40 "g")", R"( 30 "h")", R"( 20 "i")", R"(-5 "j")"});

class ScoreFile : public Player {
protected:
    HallOfFame load() {
        // Starts from a fresh keeper, so that nothing remembered from an earlier load can hide
        // what the file gives.
        scores = {};
        scores.loadHallOfFame();
        return scores.hallOfFame();
    }

    ScoreKeeper scores;
};

TEST_F(ScoreFile, ANewScoreGoesBelowItsEqualAndPushesTheLastOneOut) {
    writeBytes(scoreFile(), fullTable);
    load();
    scores.record({250, "new"});
    EXPECT_EQ(storedScores(), scoreText({R"( 32767 "Ann")", R"( 900 "twenty-five letters long!")",
                                         R"( 250 " a, b ")", R"( 250 "new")", R"( 70 "")", " 60 \"Ren\x82\"",
                                         R"( 50 "f")", R"( 40 "g")", R"( 30 "h")", R"( 20 "i")"}));
    // Places count from 0, so 9 is the last. The table now ends with 20, which 21 beats and
    // another 20 doesn't. A score of 0 gets no place even in an empty table.
    EXPECT_EQ(scores.hallOfFame().placeFor(21), 9U);
    EXPECT_EQ(scores.hallOfFame().placeFor(20), std::nullopt);
    EXPECT_EQ(HallOfFame{}.placeFor(0), std::nullopt);
}

TEST_F(ScoreFile, WhatAnEditorDoesToItIsForgiven) {
    const std::string plain = scoreText({R"( 7 "Ann")"});
    std::string loneLineFeeds = plain;
    std::erase(loneLineFeeds, '\r');
    // In turn: bare line feeds, a Ctrl-Z at the end, the last two bytes missing, and a comma
    // between score and name. Each must load as the same table, which is then written in the plain
    // form.
    for (const std::string& text :
         {loneLineFeeds, plain + "\x1A", plain.substr(0, plain.size() - 2), scoreText({R"(7,"Ann")"})}) {
        writeBytes(scoreFile(), text);
        EXPECT_EQ(formatScoreFile(load()), plain) << text;
    }
}

TEST_F(ScoreFile, DamageGivesAnEmptyTableAndLeavesTheFileAlone) {
    // One bad entry discards the whole table: the good 9 before 32768, one above the highest
    // score, is lost too. The second text stops after nine entries.
    for (const std::string& text :
         {std::string(), fullTable.substr(0, fullTable.find("-5")), scoreText({R"( 9 "a")", R"( 32768 "b")"}),
          scoreText({R"( 9 "a)"}), scoreText({R"( x "a")"}), scoreText({R"( 9.5 "a")"})}) {
        writeBytes(scoreFile(), text);
        EXPECT_EQ(load(), HallOfFame{}) << text;
        EXPECT_EQ(storedScores(), text);
    }
    EXPECT_TRUE(host.tones.empty());
}

TEST_F(ScoreFile, AFailedSaveBeepsKeepsTheOldFileAndIsMadeUpFor) {
    writeBytes(scoreFile(), scoreText({R"( 50 "old")"}));
    load();
    {
        // The disk is full only within this block, so the record after it can save again.
        const support::FullDisk full(20);
        scores.record({60, "unlucky"});
    }
    EXPECT_EQ(host.tones.size(), 1U);
    EXPECT_EQ(storedScores(), scoreText({R"( 50 "old")"}));
    // The failed save must leave no half-written file beside the old one.
    EXPECT_THAT(support::namesIn(scoreFile().parent_path()), ElementsAre("GRUMBIX.HIS"));

    scores.record({40, "next"});
    EXPECT_EQ(storedScores(), scoreText({R"( 60 "unlucky")", R"( 50 "old")", R"( 40 "next")"}));
}

TEST_F(ScoreFile, TwoRunningGamesKeepEachOthersScores) {
    ScoreKeeper other;
    other.loadHallOfFame();
    load();
    {
        const support::FullDisk full;
        scores.record({30, "mine"});
    }
    // This save knows nothing of "mine", which exists only in the other keeper. The next record
    // must therefore read the file again and add both of its own scores, or "theirs" would be
    // lost.
    other.record({20, "theirs"});
    scores.record({10, "mine too"});
    EXPECT_EQ(storedScores(), scoreText({R"( 30 "mine")", R"( 20 "theirs")", R"( 10 "mine too")"}));
}

TEST_F(ScoreFile, AFileThatCannotBeReadForNowIsNotWrittenOver) {
    // The folder has to exist before an unreadable file can be put in it.
    std::filesystem::create_directories(scoreFile().parent_path());
    support::makeUnreadableFile(scoreFile());
    load();
    scores.record({60, "first"});
    EXPECT_EQ(host.tones.size(), 1U);

    std::filesystem::remove(scoreFile());
    writeBytes(scoreFile(), scoreText({R"( 50 "old")"}));
    // The file can be read again, so its old entry is merged with the score that was held back and
    // the new one.
    scores.record({40, "second"});
    EXPECT_EQ(storedScores(), scoreText({R"( 60 "first")", R"( 50 "old")", R"( 40 "second")"}));
}

TEST_F(ScoreFile, WhateverIsReadFromADamagedCopyFitsTheTableAndCanBeStoredAgain) {
    support::feedDamagedCopies(fullTable, [&](const std::string& bytes) {
        writeBytes(scoreFile(), bytes);
        const HallOfFame table = load();
        // Damage may still leave a readable table, so it needn't be empty or equal to the
        // original. It must only survive being written and parsed again.
        EXPECT_EQ(parseScoreFile(formatScoreFile(table)), table);
        for (const Entry& entry : table.entries) {
            EXPECT_LE(entry.name.size(), 25U);
        }
    });
}

}  // namespace
}  // namespace grumbix
