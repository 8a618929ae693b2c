/*
 * Plays short games on hand-drawn boards and checks the matches, scores, tallies, goals and rising
 * rows that follow. A test loads a GameState with resume(), often through cascade(), makes a move
 * and reads the outcome from state, which follows the game as it changes. The view draws nothing
 * and merely counts flashes. The random source starts from a fixed seed, so a deal that fails
 * comes back on the next run.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <span>

#include "board_sketch.h"
#include "fribb/rules/game.h"
#include "fribb/rules/levels.h"

namespace fribb {
namespace {

using enum MatchShape;

struct FlashCounter : GameView {
    void showDeal(const GameState&) override {}
    void showRise(const GameState&) override {}
    void showFlash(const MarkBoard&) override { ++flashes; }
    void redrawBoardAndFlipper(const GameState&) override {}
    void drawCounters(const GameState&) override {}

    int flashes = 0;
};

struct Rules : testing::Test {
    // With the flipper in the empty top row, a flip only sets the cascade going.
    void cascade(GameState from) {
        game.resume(from);
        game.flipBricks();
    }

    // Members are built in the order they are written. The game takes view and random, and state
    // refers into the game, so this order must stay.
    FlashCounter view;
    Random random{1};
    Game game{view, random};
    const GameState& state = game.state();
};

TEST_F(Rules, RunsScoreByTheirLengthAndAreCutAtFive) {
    struct Case {
        Sketch board;
        int score;
        std::array<int, 6> shapes;
        Sketch left;
    };
    // The first six counters stand for rows of 3, 4 and 5, then columns of 3, 4 and 5. Eight in a
    // row count as 5 + 3 and score 1000 + 100. The corner brick of an L belongs to a row and a
    // column, and both pay. In the last case the 1s meet only across the end of one row and the
    // start of the next, which is no match.
    const std::vector<Case> cases{
        {{"11.1...22"}, 0, {}, {"11.1...22"}},
        {{"21111"}, 500, {0, 1}, {"2"}},
        {{"111111"}, 1000, {0, 0, 1}, {".....1"}},
        {{"11111111"}, 1100, {1, 0, 1}, {}},
        {{"333333333333333"}, 3000, {0, 0, 3}, {}},
        {{"............444"}, 100, {1}, {}},
        {{"5", "5", "5", "5"}, 500, {0, 0, 0, 0, 1}, {}},
        {{"2", "6", "6", "6", "6", "6", "6"}, 1000, {0, 0, 0, 0, 0, 1}, {"2", "6"}},
        {{"1", "1", "111"}, 200, {1, 0, 0, 1}, {}},
        {{".............11", "1............23"}, 0, {}, {".............11", "1............23"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.board.back());
        cascade({.board = boardOf(each.board), .counters = {}});
        EXPECT_EQ(state.score, each.score);
        EXPECT_THAT(std::span(state.counters.counts).first(6), testing::ElementsAreArray(each.shapes));
        EXPECT_EQ(state.board, boardOf(each.left));
    }
}

TEST_F(Rules, FallingBricksMatchInTurnAndEachMatchIsTalliedThreeWays) {
    // The 2s in the first column go first and let the 3 drop beside the other two, which makes the
    // second match. Colour 2 is counts[7], because the colours, numbered from 1, follow the six
    // shapes.
    cascade({.board = boardOf({"3", "2", "2", "233"}), .counters = {}});
    MatchCounters expected{.counts = {1, 0, 0, 1, 0, 0, 0, 1, 1}, .total = 2};
    expected.shapeColour[3][2] = 1;
    expected.shapeColour[0][3] = 1;
    EXPECT_EQ(state.counters, expected);
    EXPECT_EQ(view.flashes, 2);
}

TEST_F(Rules, BrickFlippedOverAGapFalls) {
    // The flip moves the 2 one column to the right, over nothing, so it lands beside the 1 and the
    // 3 sinks into its old place.
    cascade({.board = boardOf({"3", "2", "1"}), .flipperRow = 18, .counters = {}});
    EXPECT_EQ(state.board, boardOf({"3", "12"}));
}

TEST_F(Rules, OnlyTheMatchesThatTheGoalNamesBringItNearer) {
    MatchCounters counters;
    for (const Match match :
         {Match{columnOf3, 1}, {columnOf3, 2}, {columnOf3, 2}, {rowOf3, 1}, {rowOf5, 3}}) {
        counters.record(match);
    }
    counters.updateTotal();
    EXPECT_EQ(stillNeeded(levelEntry(0).goal, counters), 5);
    EXPECT_EQ(stillNeeded(levelEntry(3).goal, counters), 8);
    EXPECT_EQ(stillNeeded(levelEntry(6).goal, counters), 7);
    EXPECT_EQ(stillNeeded(levelEntry(15).goal, counters), 9);
    EXPECT_EQ(stillNeeded(levelEntry(99).goal, counters), 0);
}

TEST_F(Rules, LevelIsCompleteWhenTheGoalIsReachedAndOnlyInLevelsMode) {
    const auto completes = [&](int earlier, GameMode mode) {
        // The cascade adds one row of three: 8 + 1 falls short of the goal, 9 + 1 reaches it.
        cascade({.board = boardOf({"111"}), .counters = {.counts = {earlier}}, .gameMode = mode});
        return game.isLevelComplete();
    };
    EXPECT_FALSE(completes(8, GameMode::levels));
    EXPECT_TRUE(completes(9, GameMode::levels));
    EXPECT_FALSE(completes(9, GameMode::neverEnding));
}

TEST_F(Rules, ScoreAndCountersStopAtWhatTheSavedGameCanHold) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    // The row is worth 100 points, but the score has room for one. The counts add up to 32772, so
    // the total has to stop too.
    cascade({.board = boardOf({"111"}), .score = most - 1, .counters = {.counts = {32767, 5}}});
    EXPECT_EQ(state.score, most);
    EXPECT_EQ(state.counters.counts[0], 32767);
    EXPECT_EQ(state.counters.total, 32767);
}

TEST_F(Rules, RowsRiseWithoutLikeNeighboursUntilOneFindsTheTopRowTaken) {
    game.resume({});
    for (int rise = 1; rise <= 21; ++rise) {
        const Board before = state.board;
        game.riseRow();
        // Even the rise that loses the game moves the rows up. Twenty rises fill the twenty rows,
        // so the 21st is the first to find the top one taken.
        EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), state.board.begin()));
        const auto& bottom = state.board[19];
        EXPECT_THAT(bottom, testing::Each(testing::AnyOf(1, 2, 3, 4, 5, 6)));
        EXPECT_THAT(bottom, testing::Pointwise(testing::Ne(), state.board[18]));
        EXPECT_EQ(std::ranges::adjacent_find(bottom), bottom.end());
        EXPECT_EQ(game.isLost(), rise == 21);
        EXPECT_EQ(game.isInProgress(), rise < 21);
    }
}

TEST_F(Rules, NewLevelIsQuietAndItsOpeningMatchesEarnNothing) {
    game.resume(
        {.flipperRow = 7, .score = 1200, .level = 4, .counters = {.total = 9}, .gameMode = GameMode::levels});
    game.startNextLevel();
    // Without a flash there was no opening match, and the unchanged score below would prove
    // nothing.
    ASSERT_GT(view.flashes, 0);
    EXPECT_EQ(state.level, 5);
    EXPECT_EQ(state.score, 1200);
    EXPECT_EQ(state.flipperRow, 7);
    EXPECT_EQ(state.counters, MatchCounters{});
    EXPECT_FALSE(game.isLevelComplete());
    EXPECT_THAT(state.board[3], testing::Each(0));
    EXPECT_THAT(state.board[19], testing::Each(testing::Ne(0)));
    EXPECT_TRUE(scanForMatches(state.board).matches.empty());
}

}  // namespace
}  // namespace fribb
