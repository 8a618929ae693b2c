/*
 * Plays the rules on small boards written as text, with a RecordingView in place of the screen. A
 * click goes to the centre of a cell, and the game answers through its own state and through what
 * the view keeps. Selecting and removing take separate clicks, and the search for a remaining move
 * runs in steps that finishScan drives to an end. Later tests combine these: undo and redo, the
 * end of a game, and random games in which the picture must keep up with the board.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "player.h"
#include "support/random_trials.h"

namespace grumbix {
namespace {

using testing::ElementsAre;

// The rows fill the board's bottom-right corner. A digit is a block, a letter from 'a' on a selected one.
Playfield boardOf(std::initializer_list<std::string_view> rows) {
    Playfield board;
    // With two rows y starts at 6 and is raised before use, so they land in rows 7 and 8.
    int y = boardRows - static_cast<int>(rows.size());
    for (const std::string_view row : rows) {
        ++y;
        int x = boardColumns - static_cast<int>(row.size());
        for (const char mark : row) {
            // A selected block is stored as its colour made negative: 'a' gives -1 and 'b' gives
            // -2.
            board[{++x, y}] = mark == '.' ? emptyCell : mark >= 'a' ? 'a' - mark - 1 : mark - '0';
        }
    }
    return board;
}

class Rules : public testing::Test {
protected:
    void start(const Playfield& board) {
        view = {};
        // The recorded picture begins as the deal, so comparing it with the game's board tests
        // just the cells drawn and erased since.
        view.shown = board;
        game.start(board);
    }

    void click(Cell cell) { game.handleBoardClick(centreOf(cell)); }

    // The first click selects the group and the second removes it, so the cell must not be
    // selected beforehand.
    void remove(Cell cell) {
        click(cell);
        click(cell);
    }

    MoveScanState finishScan() {
        while (game.scanState() == MoveScanState::scanning) {
            game.scanStepForMove();
        }
        return game.scanState();
    }

    RecordingView view;
    // Declared after the view, because members are built in that order and the game is handed the
    // view.
    Game game{view};
};

TEST(Cells, PixelsRoundDownToTheStaggeredCells) {
    // Cells are 20 pixels square and each column hangs 10 lower than the one before, so cell (x,
    // y) starts at 160 + 20(x - 1), 85 + 10(x - 1) + 20(y - 1). Cell (16, 8) starts at 460, 375
    // and ends at 479, 394. Pixels left of or above the board tell rounding down from rounding
    // towards zero: 159 must give column 0, not 1.
    const std::vector<std::pair<Point, Cell>> cases{
        {{160, 85}, {1, 1}},  {{179, 104}, {1, 1}},  {{180, 94}, {2, 0}},   {{159, 100}, {0, 2}},
        {{160, 64}, {1, -1}}, {{139, 100}, {-1, 2}}, {{479, 394}, {16, 8}},
    };
    for (const auto& [pixel, cell] : cases) {
        EXPECT_EQ(pixelToCell(pixel), cell) << pixel.x << ", " << pixel.y;
    }
}

TEST(Deal, FillsTheBoardEvenlyWithSixColours) {
    // Indexed by colour, with slot 0 unused by a proper deal. A value outside 0 to 6 makes at()
    // throw.
    std::array<int, 7> counts{};
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        const Playfield board = dealBoard(seed);
        ASSERT_EQ(board.countBlocks(), 128);
        for (int cell = 0; cell < 128; ++cell) {
            ++counts.at(board[{1 + cell / 8, 1 + cell % 8}]);
        }
    }
    for (int colour = 1; colour <= 6; ++colour) {
        // The 100 deals hold 12800 blocks, about 2133 of each colour. The seeds are fixed, so the
        // counts don't vary between runs.
        EXPECT_NEAR(counts[colour], 12800 / 6.0, 200);
    }
}

// Because of the stagger, a cell touches the one up and to the right, which starts 10 pixels
// higher. The four selected blocks run from (13, 8) up to (16, 5), while the 1 at (13, 5) stays
// out.
TEST_F(Rules, AGroupSpreadsAlongOneDiagonalOnly) {
    start(boardOf({"1231", "3212", "2132", "1323"}));
    click({14, 7});
    EXPECT_EQ(game.board(), boardOf({"123a", "32a2", "2a32", "a323"}));

    // On the other diagonal the next cell starts 30 pixels lower, beyond the 20 of a cell's
    // height, so these two 1s don't touch.
    start(boardOf({"12", "31"}));
    click({16, 8});
    EXPECT_EQ(game.selCount(), 0);
}

TEST_F(Rules, ALoneBlockFlashesAndStaysUnselected) {
    start(boardOf({"112"}));
    click({14, 8});
    click({16, 8});
    // The one flash shows the lone 2 as selected and the pair already deselected, so the old
    // selection is dropped first.
    EXPECT_THAT(view.flashes, ElementsAre(boardOf({"11b"})));
    EXPECT_EQ(view.shown, boardOf({"112"}));
    EXPECT_EQ(game.selCount(), 0);
    EXPECT_THAT(view.heard, ElementsAre(EffectCode::selection, EffectCode::selection));
}

TEST_F(Rules, EmptyAndBorderCellsDeselectButClicksFurtherOutDoNot) {
    // The board spans columns 1 to 16 and rows 1 to 8, and the border is the ring of cells just
    // around it. A click beyond that ring keeps the pair selected, and a click on the three 2s
    // moves the selection to them.
    const std::vector<std::pair<Cell, int>> selectedAfter{
        {{3, 3}, 0},  {{0, 0}, 0},  {{17, 9}, 0}, {{-1, 3}, 2},
        {{18, 3}, 2}, {{3, -1}, 2}, {{3, 10}, 2}, {{12, 8}, 3},
    };
    for (const auto& [cell, selCount] : selectedAfter) {
        start(boardOf({"22211"}));
        click({16, 8});
        click(cell);
        EXPECT_EQ(game.selCount(), selCount) << cell.x << ", " << cell.y;
    }
    EXPECT_EQ(game.board(), boardOf({"bbb11"}));
}

TEST_F(Rules, BlocksFallAndColumnsCloseToTheRight) {
    start(boardOf({".4...", "5613.", "31112", "42125"}));
    click({14, 8});
    // Any cell of the selected group removes it, not just the one first clicked. Column 14 is
    // emptied, so columns 12 and 13 move one to the right.
    click({13, 7});
    EXPECT_EQ(game.board(), boardOf({"54..", "3632", "4225"}));

    // Columns 12, 13 and 15 empty at once, so column 14 has to move by one and column 11 by three.
    start(boardOf({"4.....", "2.13.6", "511112"}));
    remove({12, 8});
    EXPECT_EQ(game.board(), boardOf({"4..", "2.6", "532"}));
}

TEST_F(Rules, AnUndoRewritesOnlyTheCellsThatTheRemovalChanged) {
    start(boardOf({"1", "2", "3", "4", "4", "5", "6", "1"}));
    remove({16, 4});
    EXPECT_EQ(game.board(), boardOf({"1", "2", "3", "5", "6", "1"}));
    view.drawn.clear();
    game.undoOrRedo();
    // Rows 6 to 8 hold 5, 6 and 1 before and after the removal, so they aren't redrawn. The order
    // counts too, with row 5 ahead of row 4.
    EXPECT_THAT(view.drawn, ElementsAre(Cell{16, 1}, Cell{16, 2}, Cell{16, 3}, Cell{16, 5}, Cell{16, 4}));
    EXPECT_EQ(game.board(), boardOf({"1", "2", "3", "4", "4", "5", "6", "1"}));
}

// Ten blocks give 8 squared, 64, and the three left over make it 61. The final score doesn't fall
// below 0. Clearing the board adds 500 to the score and another 200 to the final one: 9 + 500 =
// 509, then 709.
TEST_F(Rules, ScoreIsTheSquareOfTheBlocksBeyondTwoLessTheBlocksLeft) {
    struct Case {
        std::string_view row;
        int score;
        int finalScore;
        GameOverState gameEnd;
    };
    for (const Case& expected : {
             Case{"211", 0, 0, GameOverState::noMoreMoves},
             Case{"32111", 1, 0, GameOverState::noMoreMoves},
             Case{"3231111111111", 64, 61, GameOverState::noMoreMoves},
             Case{"11111", 509, 709, GameOverState::allCleared},
         }) {
        SCOPED_TRACE(expected.row);
        start(boardOf({expected.row}));
        remove({16, 8});
        ASSERT_EQ(finishScan(), MoveScanState::noMoveLeft);
        game.endGame();
        EXPECT_EQ(game.score(), expected.score);
        EXPECT_EQ(game.finalScore(), expected.finalScore);
        EXPECT_EQ(game.gameEnd(), expected.gameEnd);
        EXPECT_EQ(view.heard.back(), expected.gameEnd == GameOverState::allCleared
                                         ? EffectCode::allClearedSweep
                                         : EffectCode::noMoreMovesSweep);
    }
}

TEST_F(Rules, AnEndedGameCanOnlyBeRestarted) {
    start(boardOf({"3211"}));
    remove({16, 8});
    game.endGame();
    // Forgets the sounds so far, so that silence afterwards shows that the undo and the click did
    // nothing.
    view.heard.clear();
    game.undoOrRedo();
    click({16, 8});
    EXPECT_EQ(game.board(), boardOf({"32"}));
    EXPECT_TRUE(view.heard.empty());
    EXPECT_FALSE(game.gameModified());
    EXPECT_TRUE(game.canRestart());

    game.restoreDeal();
    EXPECT_EQ(game.board(), boardOf({"3211"}));
    // The pair is back, and the scan must find it whatever it had concluded about the two blocks
    // left before.
    EXPECT_EQ(finishScan(), MoveScanState::moveExists);
}

// Selected blocks are negative numbers and this pair is the only move, so a scan that passed them
// over would call a playable game finished.
TEST_F(Rules, ASelectedPairStillCountsAsAMove) {
    start(boardOf({"1123"}));
    click({13, 8});
    EXPECT_EQ(finishScan(), MoveScanState::moveExists);
}

TEST_F(Rules, UndoDuringTheScanDoesNotEndALiveGame) {
    start(boardOf({"2311"}));
    remove({16, 8});
    // These steps look at a board without a pair. The undo then brings one back, and what the scan
    // has already passed must not count any more.
    for (int step = 0; step < 6; ++step) {
        game.scanStepForMove();
    }
    game.undoOrRedo();
    EXPECT_EQ(finishScan(), MoveScanState::moveExists);
}

TEST_F(Rules, InRandomGamesUndoAndRedoRestoreEveryRemovalExactly) {
    std::mt19937 random = support::seededRandom();
    // The list must not be empty, as the remainder is taken by its size.
    const auto anyOf = [&](const std::vector<Cell>& cells) { return cells[random() % cells.size()]; };
    // The tuple holds copies, so a state taken earlier doesn't change with the game.
    const auto state = [&] { return std::tuple(game.board(), view.shown, game.score(), game.blocksLeft()); };
    for (int round = 0; round < 200; ++round) {
        start(dealBoard(random()));
        // Ends after 64 removals at the latest, since each takes at least two of the 128 blocks.
        while (finishScan() == MoveScanState::moveExists) {
            const auto before = state();
            remove(anyOf(playableCells(game.board())));
            const auto after = state();
            ASSERT_EQ(view.shown, game.board());
            ASSERT_EQ(game.blocksLeft(), game.board().countBlocks());

            game.undoOrRedo();
            ASSERT_EQ(state(), before);
            // Selects a group before the redo, which must still give exactly the earlier state,
            // with nothing left selected.
            click(anyOf(playableCells(game.board())));
            game.undoOrRedo();
            ASSERT_EQ(state(), after);
        }
        // Checks the scan's verdict against a separate search of the whole board.
        ASSERT_TRUE(playableCells(game.board()).empty());
    }
}

}  // namespace
}  // namespace grumbix
