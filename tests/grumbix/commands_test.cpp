/*
 * Drives the program by keys and clicks and judges it by its screen, tones, score file and exit
 * status. keys() and tap() give the program time after each input, while the queue helpers hand
 * input over without a pause, for the tests about haste. Several tests keep the screen from before
 * a detour and expect the same one afterwards, which also catches leftovers of panels, flashes and
 * questions.
 */
#include "grumbix/commands.h"

#include <gmock/gmock.h>

#include "grumbix/hall_of_fame/score_file.h"
#include "grumbix/program.h"
#include "player.h"
#include "support/random_trials.h"

namespace grumbix {
namespace {

using namespace std::chrono_literals;
namespace key = platform::key;
using platform::Tone;
using testing::ElementsAre;

class Commands : public Player {
protected:
    bool asksToAbort() const { return reads({15, 34}, "Abort the game?", 7); }

    void queueKeys(std::string_view text) {
        for (const char character : text) {
            queueKey(key::typing(character));
        }
    }

    void queueTap(Point pixel) { queueClick(pixel.x, pixel.y); }

    // The input that sounds the tone must be queued beforehand. The clock moves 1 ms at a time
    // until a new tone is recorded, so the text arrives while that tone lasts. The two pauses let
    // the program work through it.
    void typeDuringTone(std::string_view text) {
        const std::size_t heard = host.tones.size();
        for (int waitedMs = 0; host.tones.size() == heard; ++waitedMs) {
            ASSERT_LT(waitedMs, 1000) << "no tone began";
            wait(1ms);
        }
        queueKeys(text);
        pause();
        pause();
    }
};

TEST(HitAreas, LieOnePixelRightOfAndBelowTheOutlines) {
    using enum CommandCode;
    // Neighbouring areas touch: x = 220 still belongs to newGame and x = 221 to restart, and y =
    // 367 ends one row of buttons where 368 begins the next. An empty optional stands for a pixel
    // without a command.
    const std::vector<std::pair<Point, std::optional<CommandCode>>> cases{
        {{162, 352}, newGame}, {{220, 367}, newGame},    {{161, 360}, {}},     {{200, 351}, about},
        {{250, 351}, sound},   {{221, 352}, restart},    {{340, 367}, undo},   {{300, 351}, {}},
        {{162, 368}, exit},    {{280, 381}, help},       {{281, 368}, scores}, {{341, 370}, {}},
        {{300, 382}, {}},      {{220, 335}, mouseOrKey}, {{200, 319}, {}},     {{221, 335}, {}},
    };
    for (const auto& [pixel, command] : cases) {
        EXPECT_EQ(commandAt(pixel), command) << pixel.x << ", " << pixel.y;
    }
}

TEST_F(Commands, UndoRedoesAndUndoesInTurn) {
    startGame();
    const platform::Page dealt = screen();
    removeAnyGroup();
    const platform::Page played = screen();
    ASSERT_NE(played, dealt);

    // Undoing an undo brings the move back, so two keys and a click on the button end at the deal
    // again.
    keys("u");
    EXPECT_EQ(screen(), dealt);
    keys("Z");
    EXPECT_EQ(screen(), played);
    tap({300, 360});
    EXPECT_EQ(screen(), dealt);
}

TEST_F(Commands, AnUntouchedGameIsGivenUpWithoutAQuestion) {
    startGame();
    const Playfield first = board();
    const int frames = host.frameCount;
    // Nothing has been played, so there is nothing to undo or restart, and not one frame may be
    // drawn.
    keys("ur\n 5m");
    EXPECT_EQ(host.frameCount, frames);

    keys("n");
    EXPECT_NE(board(), first);
    keys("x");
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(Commands, ADeclinedQuestionLeavesTheGameAsItWas) {
    startGame();
    removeAnyGroup();
    // The selection is part of the screen that must come back after the question.
    tap(centreOf(playableCells(board()).at(0)));
    const platform::Page before = screen();
    for (const std::string_view command : {"n", "r", "q"}) {
        for (const auto& decline :
             std::vector<std::function<void()>>{[&] { keys("N"); }, [&] { keys("\x1B"); },
                                                [&] {
                                                    tap({336, 240});
                                                }}) {
            keys(command);
            // None of these is an answer: a space, a key code made from Y that is not the typed
            // letter, and clicks just outside the Yes area, which a later test still hits at y =
            // 253.
            keys(" ");
            press(platform::makeKeyCode('Y'));
            tap({268, 245});
            tap({280, 254});
            ASSERT_TRUE(asksToAbort());
            decline();
            ASSERT_EQ(screen(), before);
        }
    }
}

TEST_F(Commands, RestartNewAndExitGoAheadOnYes) {
    startGame();
    const platform::Page dealt = screen();
    removeAnyGroup();
    // Enter, a click on Yes and the control code 3 are three ways to agree.
    keys("r\n");
    EXPECT_EQ(screen(), dealt);

    removeAnyGroup();
    keys("un");
    tap({297, 253});
    EXPECT_EQ(board().countBlocks(), 128);
    EXPECT_NE(screen(), dealt);

    removeAnyGroup();
    keys("q\x03");
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(Commands, EveryPanelShowsThePointerAndGivesTheGameBack) {
    startGame();
    tap(centreOf(playableCells(board()).at(0)));
    const platform::Page before = screen();
    struct Step {
        std::string_view keys;
        Label shown;
    };
    // Each step goes on from the panel the step before left open, so their order matters. The
    // first x turns the help page, and the next one leaves help.
    for (const auto& [typed, shown] : {
             Step{"?", {{21, 21}, "over to fill it."}},
             Step{"x", {{20, 21}, "  Good luck!"}},
             Step{"xa", {{22, 40}, "OK"}},
             Step{"xc", {{20, 23}, "10     0"}},
             Step{"xe", {{15, 33}, "Erase Hi-Scores?"}},
             Step{"no", {{7, 49}, "Score"}},
         }) {
        keys(typed);
        EXPECT_TRUE(reads(shown.at, shown.text, 7)) << shown.text;
        EXPECT_TRUE(host.pointer) << shown.text;
    }
    EXPECT_EQ(screen(), before);
}

TEST_F(Commands, ErasingTheHallOfFameNeedsAYes) {
    // 12345 is too wide for a field of four, so it is shown with a percent sign in front, and the
    // name begins where its last digit would stand.
    const std::string scores = scoreText({R"( 12345 "Ann")", R"( 250 "Bob")"});
    support::writeBytes(scoreFile(), scores);
    startGame();
    keys("cen");
    EXPECT_TRUE(reads({11, 23}, " 1  %1234Ann", 7));
    EXPECT_TRUE(reads({12, 23}, " 2   250 Bob", 7));
    EXPECT_EQ(storedScores(), scores);

    tap({366, 350});
    keys("y");
    EXPECT_TRUE(reads({12, 23}, " 2     0    ", 7));
    EXPECT_EQ(storedScores(), scoreText());
    tap({274, 368});
    EXPECT_TRUE(showsGame());
}

TEST_F(Commands, InKeyboardModeTheArrowsSteerAndTheMouseOnlyAnswersQuestions) {
    startGame();
    const Playfield dealt = board();
    keys("kk");
    EXPECT_FALSE(host.pointer);
    // From cell (1, 1) the first two presses run into the edge, and the others end at (2, 2). Its
    // centre is x = 20 * 2 + 150 = 190 and y = 20 * 2 + 10 * 2 + 65 = 125, where colour 15 is the
    // pointer.
    for (const auto arrow :
         {key::left, key::up, key::right, key::right, key::down, key::down, key::left, key::up}) {
        press(arrow);
    }
    EXPECT_EQ(pixel(190, 125), 15);

    const Cell move = playableCells(dealt).back();
    // A click on the board does nothing in this mode, yet the click on Yes further down is taken.
    tap(centreOf(move));
    EXPECT_EQ(board(), dealt);
    steerTo(move);
    keys(" \nq");
    tap({280, 245});
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(Commands, WithoutAMouseThereIsOnlyKeyboardMode) {
    equipment().hasMouse = false;
    start(run);
    keys(" m");
    // This is the centre of cell (1, 1): the keyboard pointer is out from the start, and m could
    // not put it away.
    EXPECT_EQ(pixel(170, 95), 15);
    EXPECT_EQ(pixel(161, 319), 0);
    EXPECT_TRUE(reads({21, 22}, "     ", 7));
    EXPECT_FALSE(host.pointer);
}

TEST_F(Commands, SoundsPlayOnlyWhileSwitchedOn) {
    startGame();
    removeAnyGroup();
    keys("s");
    removeAnyGroup();
    keys("suu");
    const platform::Duration tick = platform::tickLength;
    // Switching on gives the first tone, and the removal after it gives 74 and then 37 Hz. The
    // earlier removal and the undos after switching off are silent.
    EXPECT_THAT(host.tones, ElementsAre(Tone{74, tick}, Tone{74, tick}, Tone{37, 2 * tick}));
}

// A key typed during the tone of a click may wait behind that click's release.
TEST_F(Commands, OfTheKeysTypedDuringASoundOnlyTheFirstCounts) {
    startGame();
    const Playfield dealt = board();
    const auto showsFirstHelpPage = [&] { return reads({21, 21}, "over to fill it.", 7); };
    queueKeys("s");
    // If the x counted as well, help would have moved on to its second page.
    typeDuringTone("hx");
    EXPECT_TRUE(showsFirstHelpPage());

    keys("xx");
    tap(centreOf(playableCells(dealt).at(0)));
    queueTap(centreOf(playableCells(dealt).at(0)));
    // The first u takes the removal back. A second one would repeat the removal, and the board
    // would differ from the deal.
    typeDuringTone("uu");
    EXPECT_EQ(board(), dealt);

    queueTap(centreOf(loneCells(dealt).at(0)));
    typeDuringTone("hx");
    EXPECT_TRUE(showsFirstHelpPage());
}

TEST_F(Commands, AFlashAndAKeyedButtonStayLongEnoughToBeSeen) {
    startGame();
    const platform::Page before = screen();
    const Cell lone = loneCells(board()).at(0);
    queueTap(centreOf(lone));
    wait(30ms);
    // A flashing block has a dark corner, which board() reports as a negative colour.
    EXPECT_LT(board()[lone], 0);
    wait(70ms);
    EXPECT_EQ(screen(), before);

    queueKeys("h");
    wait(30ms);
    EXPECT_EQ(pixel(221, 367), 8);
    wait(70ms);
    EXPECT_FALSE(showsGame());
}

// Every click of the burst counts, and of its keys only the first, which throws the others away.
TEST_F(Commands, ABurstOfInputIsNeitherLostNorHeldUp) {
    startGame();
    const Point lone = centreOf(loneCells(board()).at(0));
    const Point group = centreOf(playableCells(board()).at(0));
    removeAnyGroup();
    const platform::Page played = screen();
    keys("ry");

    // Two clicks remove the group, one on undo brings it back and another removes it again, so the
    // screen ends as it was in played. The clock must stand still, which means that no flash is
    // held while more input waits.
    const platform::Duration started = host.time;
    queueTap(lone);
    queueTap(lone);
    queueKeys("ax");
    queueTap({250, 375});
    queueTap({0, 0});
    queueKeys("xceno");
    queueTap(group);
    queueTap(group);
    queueKeys("qnu");
    queueTap({300, 360});
    queueTap({0, 0});
    queueTap({300, 360});
    queueTap({0, 0});
    settle();
    EXPECT_EQ(screen(), played);
    EXPECT_EQ(host.time, started);
}

TEST_F(Commands, WithoutADisplayTheProgramSaysSo) {
    host.displayPresent = false;
    // The capture has to begin first, because the message is written while the program starts.
    testing::internal::CaptureStderr();
    startProgram();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("no display"));
    EXPECT_EQ(exitStatus(), 1);
}

TEST_F(Commands, RandomInputBreaksNothing) {
    std::vector favourites{key::left, key::right, key::up, key::down, key::escape, key::backspace};
    for (const char character : std::string_view("   \r\r\rkmmmmuusnnrcehay")) {
        favourites.push_back(key::typing(character));
    }
    // Blind play seldom finishes a game, so it takes over in the name entry.
    startGame();
    playToEnd();
    support::playRandomly(
        *this, {.favouriteKeys = favourites, .favouriteArea = {154, 79, 332, 322}, .program = run});
    EXPECT_TRUE(parseScoreFile(storedScores()));
}

}  // namespace
}  // namespace grumbix
