/*
 * Plays the game with random input and gives it damaged files, checking that it refuses them or
 * carries on. The Abuse tests drive the running program by keys and read the answer from its
 * screen and stored files. The DamagedArt tests never start it: they write a damaged copy over the
 * art file and call the loader directly. Neither a refusal nor an odd value counts as an error,
 * only a half-loaded result or a dead program.
 */
#include <algorithm>

#include "fribb/drawing/art_files.h"
#include "fribb/run.h"
#include "fribb/storage/saved_game.h"
#include "fribb_test.h"
#include "support/random_trials.h"

namespace fribb {
namespace {

using Abuse = FribbTest;

TEST_F(Abuse, RandomPlayerBreaksNothing) {
    std::vector<platform::KeyCode> keys{key::up,    key::down,  key::left,
                                        key::right, key::enter, key::backspace};
    // The list holds four spaces and three r's but one of each other letter; r restores the stored
    // game.
    for (const char letter : std::string_view("    rrrlnbsipdhceyq")) {
        keys.push_back(key::typing(letter));
    }

    // Chance alone would never win and seldom lose, so each start finds a game about to do one or the other.
    std::vector<std::string> games{savedGame(tower(), {{field::periods + 1, 0}})};
    // Levels 0, 3, 6 and 9 end in the four different intermissions, and 29 ends the whole game.
    for (const int level : {0, 3, 6, 9, 29}) {
        Fields fields{{field::level, level}};
        // With the counters this high, the one match that "1211" offers completes the level.
        for (int counter = field::counts; counter < field::total; ++counter) {
            fields[counter] = 32'767;
        }
        games.push_back(savedGame({"1211"}, fields));
    }
    std::size_t starts = 0;
    const auto program = [&] {
        // The six games take turns, so the seventh start gets the tower again.
        store("BRICK.SAV", games[starts++ % games.size()]);
        return run();
    };
    support::playRandomly(*this,
                          {.favouriteKeys = keys, .favouriteArea = {20, 30, 50, 30}, .program = program});
    stop();
    // Whether the lambda or the game's own save wrote BRICK.SAV last, it must still hold a whole
    // game.
    EXPECT_TRUE(std::holds_alternative<GameState>(restoreGame()));
}

TEST_F(Abuse, DamagedSavedGameIsRefusedOrPlayable) {
    const std::string sample = savedGame({"1211", "3456"}, {{field::score, 12'345}, {field::level, 15}});
    play(sample);
    support::feedDamagedCopies(sample, [&](const std::string& damaged) {
        store("BRICK.SAV", damaged);
        // The q leaves a game for the menu, but in the menu it would quit, so a copy must find a
        // game in progress.
        type("qr");
        if (says(90, 90, "Bad Saved Game")) {
            type(" b");
        } else {
            ASSERT_TRUE(says(90, 90, "Game Restored"));
            type("   p ");
        }
        // A damaged game may load and be lost at once. The sample then restores the state that the
        // next copy needs.
        if (!inGame()) {
            ASSERT_TRUE(isRunning());
            play(sample);
        }
    });
}

TEST_F(Abuse, DamagedScoreFilesAreShownAndWrittenBackWhole) {
    openMenu();
    const std::map<std::string, std::string> samples{
        {"HIGH.SAV", "2147483647 90000 800 700 600 500 400 300 0 0 "},
        {"HIGHCHAR.SAV", storedNames({"Ada", "Twelve chars", "", "B. 7"})},
    };
    for (const auto& sample : samples) {
        support::feedDamagedCopies(sample.second, [&](const std::string& damaged) {
            store(sample.first, damaged);
            type("h");
            EXPECT_TRUE(says(14, 14, "High Scores"));
            type(" ");
            // Ten numbers with a space after each, and below ten names of 20 bytes, whatever the
            // damage was.
            EXPECT_EQ(std::ranges::count(stored("HIGH.SAV"), ' '), 10);
            EXPECT_EQ(stored("HIGHCHAR.SAV").size(), 200U);
        });
    }
}

struct DamagedArt : support::MachineTest {
    // MachineTest instead of FribbTest, whose constructor would put plain art over the shipped
    // files.
    DamagedArt() : MachineTest("fribb") {}

    void feed(std::string_view name, const std::function<void()>& read) {
        const std::string sample = support::readBytes(drive('D') / name);
        ASSERT_FALSE(sample.empty());
        support::feedDamagedCopies(sample, [&](const std::string& damaged) {
            support::writeBytes(drive('D') / name, damaged);
            read();
        });
    }
};

TEST_F(DamagedArt, PictureIsRefusedOrFillsTheFrame) {
    feed("aqua2.pcx", [] {
        const auto picture = readPicture("aqua2.pcx");
        EXPECT_TRUE(!picture || picture->pixels().size() == 64'000);
    });
}

TEST_F(DamagedArt, PaletteIsRefusedOrKeepsToSixBits) {
    feed("pal3.pal", [] {
        // A channel of 64 or more keeps its high bit in the combined value: 63|0|7 is 63, but
        // 64|1|2 is 67. A refused file passes through the default palette.
        for (const platform::Rgb colour : loadPaletteFile().value_or(platform::Palette{})) {
            ASSERT_LT(colour.red | colour.green | colour.blue, 64);
        }
    });
}

TEST_F(DamagedArt, SpriteSheetIsRefusedOrWhole) {
    feed("bricks.spt", [] {
        const auto sheet = loadSpriteSheet();
        EXPECT_TRUE(!sheet || sheet->size() == 100);
    });
}

}  // namespace
}  // namespace fribb
