/*
 * Plays deals to their last move and checks what follows: the sounds, the name entry, the hall of
 * fame and the score file. The playing helpers work out the final score beforehand from the board,
 * so the stored score is compared with a number that was not read from the program. Other tests
 * break the sequence off by closing the window or by an exception, and expect a score to be stored
 * once the last move has been made.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "grumbix/runtime/number_format.h"
#include "grumbix/sound.h"
#include "player.h"

namespace grumbix {
namespace {

using namespace std::chrono_literals;
namespace key = platform::key;
using platform::Tone;

class GameEnd : public Player {
protected:
    static std::string line(int score, const std::string& name) {
        return formatNumber(score) + '"' + name + '"';
    }

    // The field is 27 columns wide. Filling up with spaces makes leftovers of a longer name fail
    // the check. The text must not be longer than 27, or the subtraction wraps around.
    bool nameFieldShows(const std::string& text) const {
        return reads({11, 32}, text + std::string(27 - text.size(), ' '), 8);
    }
};

TEST_F(GameEnd, AWholeGameLeadsFromTheTitleToAStoredScore) {
    startGame();
    const Plan plan = playAllButLastMove();
    // With the sound off there is nothing to wait for, so the name entry appears without the clock
    // moving.
    const platform::Duration beforeLastMove = host.time;
    remove(plan.moves.back());
    EXPECT_EQ(host.time, beforeLastMove);
    ASSERT_TRUE(showsNameEntry());
    EXPECT_TRUE(reads({11, 23}, " 1  " + formatField(plan.finalScore, 4), 8));
    EXPECT_TRUE(host.pointer);

    keys("Ann");
    // x = 290 is one pixel short of the button that accepts the name.
    tap({290, 360});
    EXPECT_TRUE(nameFieldShows("Ann_"));
    tap({291, 360});
    EXPECT_EQ(storedScores(), scoreText({line(plan.finalScore, "Ann")}));
    EXPECT_TRUE(reads({15, 35}, "No More Moves", 7));
    EXPECT_TRUE(reads({9, 55}, formatField(plan.finalScore, 4), 12));

    const platform::Page ended = screen();
    // Undo has no effect after the end, and the two x leave help again.
    keys("uhxx");
    EXPECT_EQ(screen(), ended);
    keys("q");
    EXPECT_EQ(exitStatus(), 0);

    startGame();
    keys("c");
    EXPECT_TRUE(reads({11, 32}, "Ann", 7));
}

TEST_F(GameEnd, TheNextEntryStartsFromTheLastNameAndGoesBelowItsEqual) {
    startGame();
    const int score = playToEnd();
    keys("Ann\nr");
    // Restart brings the same board back, and equal boards give equal plans, so both games end
    // with the same score.
    playToEnd();
    EXPECT_TRUE(reads({11, 32}, "Ann ", 7));
    EXPECT_TRUE(reads({12, 32}, "Ann_", 8));
    keys("e\x03");
    closeWindow();
    EXPECT_EQ(storedScores(), scoreText({line(score, "Ann"), line(score, "Anne")}));
}

TEST_F(GameEnd, ANameIsEditedInPlaceAndCannotBreakTheFile) {
    startGame();
    const int score = playToEnd();
    // The backspace meets an empty name, and the z finds no room after 25 letters.
    type("\babcdefghijklmnopqrstuvwxyz");
    EXPECT_TRUE(nameFieldShows("abcdefghijklmnopqrstuvwxy_"));
    press(key::escape);
    EXPECT_TRUE(nameFieldShows("_"));

    // Names stand between double quotes in the file, so a typed one becomes an apostrophe. Codes 8
    // and 7F each take one character off, first the y and then the x.
    type("O\"Ne\x82xy\b\x7F");
    for (const auto ignored : {key::ctrl('j'), key::ctrl('z'), key::tab, key::left}) {
        press(ignored);
    }
    EXPECT_TRUE(nameFieldShows("O'Ne\x82_"));
    keys("\n");
    EXPECT_EQ(storedScores(), scoreText({line(score, "O'Ne\x82")}));
}

TEST_F(GameEnd, InputMeantForTheGameDoesNotAcceptTheName) {
    startGame();
    const Plan plan = playAllButLastMove();
    keys("k");
    steerTo(plan.moves.back());
    keys("\n");
    // The Enter before this selected the group, and the first of these three removes it. The
    // others, and the clicks on the accepting button, come without a pause and must not count as
    // an answer.
    for (int presses = 0; presses < 3; ++presses) {
        queueKey(key::enter);
    }
    queueClick(300, 360);
    mouseDown(300, 360);
    pause();
    mouseUp(300, 360);
    pause();
    EXPECT_TRUE(showsNameEntry());
    EXPECT_TRUE(nameFieldShows("_"));
}

TEST_F(GameEnd, AScoreWithoutAPlaceAsksForNoNameAndTheKeyboardPointerLeavesNoMark) {
    const std::string best = line(9999, "best");
    const std::string unbeatable = scoreText({best, best, best, best, best, best, best, best, best, best});
    // Ten scores of 9999 leave no place free. The note at the end would be lost if the file were
    // written anew.
    support::writeBytes(scoreFile(), unbeatable + "a note");
    startGame();
    playToEnd();
    const platform::Page endedByMouse = screen();
    EXPECT_TRUE(showsGame());

    keys("r");
    const Plan plan = playAllButLastMove();
    keys("k");
    steerTo(plan.moves.back());
    type(" ");
    tap({0, 0});
    type(" ");
    steerTo({8, 4});
    keys("m");
    EXPECT_EQ(screen(), endedByMouse);
    EXPECT_EQ(storedScores(), unbeatable + "a note");
}

TEST_F(GameEnd, TheKeyboardPointerSurvivesTheNameEntry) {
    startGame();
    const Plan plan = playAllButLastMove();
    keys("k");
    steerTo(plan.moves.back());
    keys("  \n");
    // The spaces made the last move and Enter accepted an empty name. Colour 15 shows that the
    // pointer is drawn at its cell again.
    const auto [x, y] = centreOf(plan.moves.back());
    EXPECT_EQ(pixel(x, y), 15);
    keys("m");
    const platform::Page ended = screen();
    keys("ax");
    EXPECT_EQ(screen(), ended);
}

TEST_F(GameEnd, ASweepAndTheTuneComeBeforeTheName) {
    startGame();
    const Plan plan = playAllButLastMove();
    keys("s");
    host.tones.clear();
    remove(plan.moves.back());

    std::vector<Tone> expected{{74, platform::tickLength}, {37, 2 * platform::tickLength}};
    // These are (136 - 37) / 3 + 1 = 34 tones.
    for (int hertz = 136; hertz >= 37; hertz -= 3) {
        expected.push_back({hertz, platform::tickLength / 10});
    }
    // Each note sounds for seven eighths of its time and is silent for the rest: 218'750 + 31'250
    // = 250'000 us.
    expected.insert(
        expected.end(),
        {{523, 218'750us}, {0, 31'250us}, {523, 109'375us}, {0, 15'625us}, {784, 437'500us}, {0, 62'500us}});
    EXPECT_EQ(host.tones, expected);
}

TEST_F(GameEnd, TheSweepOfAClearedBoardRises) {
    Sound sound;
    sound.toggle();
    sound.playEffect(EffectCode::allClearedSweep);
    ASSERT_EQ(host.tones.size(), 34U);
    // There are as many steps of 3 as in the falling sweep, but 1 Hz higher: 38 + 33 * 3 = 137.
    EXPECT_EQ(host.tones.front().hertz, 38);
    EXPECT_EQ(host.tones.back().hertz, 137);
}

TEST_F(GameEnd, ClosingTheWindowAtAnyTimeAfterTheLastClickStoresTheScore) {
    // During the removal's tone, the sweep, the tune and the name entry.
    for (const auto delay : {50ms, 200ms, 700ms, 2000ms}) {
        SCOPED_TRACE(delay.count());
        // Neither the entry nor the clock of the round before may carry over into this one.
        std::filesystem::remove(scoreFile());
        host.time = {};
        startGame();
        const Plan plan = playAllButLastMove();
        keys("s");
        const auto [x, y] = centreOf(plan.moves.back());
        click(x, y);
        // The click above selects the group, and this queued one removes it, so the sounds run
        // during wait().
        queueClick(x, y);
        wait(delay);
        // Where the name entry has not been reached, nothing is typed and the score is stored with
        // an empty name.
        const std::string name = showsNameEntry() ? "An" : "";
        type(name);
        closeWindow();
        EXPECT_EQ(exitStatus(), 0);
        EXPECT_EQ(storedScores(), scoreText({line(plan.finalScore, name)}));
    }
}

TEST_F(GameEnd, ClosingTheWindowEarlierStoresNothing) {
    startProgram();
    closeWindow();
    EXPECT_EQ(exitStatus(), 0);

    startGame();
    playAllButLastMove();
    closeWindow();
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_TRUE(support::namesIn(drive('C')).empty());
}

TEST_F(GameEnd, AnUnexpectedFailureIsReportedAndCostsNoScore) {
    startGame();
    const int score = playToEnd();
    platform::setMouseHandler([](const platform::MouseClick&) { throw std::runtime_error("broken"); });
    // The handler throws during mouseDown(), and the report is written then, so the capture must
    // already be running.
    testing::internal::CaptureStderr();
    mouseDown(0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: 1 (broken)\n");
    EXPECT_TRUE(reads({1, 1}, "Error: 1 ", 15));
    EXPECT_EQ(std::ranges::count(host.tones, 800, &Tone::hertz), 2);
    EXPECT_EQ(exitStatus(), 1);
    EXPECT_EQ(storedScores(), scoreText({line(score, "")}));
}

}  // namespace
}  // namespace grumbix
