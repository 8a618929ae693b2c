/*
 * Checks the picture itself, as text at character positions and as small patches of pixels where
 * edges and corners meet. Some tests run the whole program with keys and mouse and compare entire
 * pages before and after. Others use show, which draws a chosen board straight through GameScreen,
 * without the title panel or a random deal.
 */
#include "grumbix/drawing/game_screen.h"

#include "player.h"

namespace grumbix {
namespace {

class Screen : public Player {
protected:
    // Each pixel as a hexadecimal digit.
    void expectPixels(Point corner, std::initializer_list<std::string_view> rows) const {
        int y = corner.y;
        for (const std::string_view expected : rows) {
            std::string seen;
            // Reads as many pixels as the row has digits, so the rows of one patch may differ in
            // length.
            for (int x = corner.x; seen.size() < expected.size(); ++x) {
                seen += "0123456789ABCDEF"[pixel(x, y)];
            }
            EXPECT_EQ(seen, expected) << "from " << corner.x << ", " << y;
            ++y;
        }
    }

    // For boards that no deal would give.
    void show(const Playfield& deal, const std::function<void(Game&)>& play) {
        // No program is running here, so the video mode is set by hand. The game must have its
        // deal before the screen is drawn, and present() comes last so that it includes whatever
        // play drew.
        platform::setVideoMode(platform::VideoMode::vga640x480);
        Controls controls;
        const Sound sound;
        GameScreen gameScreen(controls, sound);
        Game game(gameScreen);
        game.start(deal);
        gameScreen.drawGameScreen(game);
        play(game);
        platform::Machine::current().present();
    }
};

// The 128 blocks form a single group, so one click selects them all and a second clears the board.
Playfield boardOfOneColour(int colour) {
    Playfield board;
    for (int cell = 0; cell < 128; ++cell) {
        board[{1 + cell / 8, 1 + cell % 8}] = colour;
    }
    return board;
}

TEST_F(Screen, TheTitlePanelIsRaisedOnBlack) {
    startProgram();
    // Palette parts run from 0 to 63, as on the VGA, and three equal ones make colour 0 a grey.
    EXPECT_EQ(host.palette[0], (platform::Rgb{40, 40, 40}));
    EXPECT_EQ(host.palette[10], (platform::Rgb{63, 40, 0}));
    EXPECT_TRUE(reads({11, 32}, "Welcome to Grumbix.", 15));
    EXPECT_TRUE(reads({12, 38}, "v 1.081", 15));
    EXPECT_TRUE(reads({22, 40}, "OK", 7));
    // The top right and bottom left corners, where the bright F edge along the top and left meets
    // the dark 8 edge along the bottom and right. That is what makes the panel look raised.
    expectPixels({482, 78}, {"77777", "FFFF7", "FFF87", "00887"});
    expectPixels({153, 398}, {"7FF00", "7FF88", "7F888", "77777"});
}

TEST_F(Screen, TheBoardAndTheFieldsAreSunken) {
    show(Playfield{}, [](Game&) {});
    // Here the dark edge is at the top and left, the reverse of the title panel.
    expectPixels({157, 82}, {"00000", "08888", "08888", "08877"});
    expectPixels({178, 82}, {"00000", "88880", "888F0", "77FF0"});
    // The rim follows the stagger: column 2 starts at 180, 95, ten below column 1, so in row 95
    // the surface runs straight across.
    expectPixels({178, 92}, {"77FF00", "77FF88", "77F888", "777777"});
    expectPixels({157, 244}, {"08877", "088FF", "08FFF", "00000"});
    expectPixels({477, 394}, {"777FF0", "FFFFF0", "FFFFF0", "000000"});
    expectPixels({372, 86}, {"00000", "08888", "08888", "08800"});
    expectPixels({471, 148}, {"00FF0", "FFFF0", "FFFF0", "00000"});
}

TEST_F(Screen, SelectingTurnsTheRimOverAndCountsInTheBlocksColour) {
    show(boardOfOneColour(3), [](Game&) {});
    // The bright colour is the block's number plus 8, so 3 goes with B. The light lies along the
    // top and the dark edge on the right widens by a pixel per row.
    expectPixels({160, 85}, {"BBBBBBBBBBBBBBBBBBB3", "BBBBBBBBBBBBBBBBBB33", "BBBBBBBBBBBBBBBBB333",
                             "BBB3B3B3B3B3B3B3B333", "BBBB3B3B3B3B3B3B3333"});
    EXPECT_TRUE(reads({7, 55}, "   0", 11));
    EXPECT_TRUE(reads({8, 55}, " 128", 9));
    EXPECT_TRUE(reads({9, 49}, "Click     ", 7));

    // Pixel 160, 85 is the first one of cell (1, 1).
    show(boardOfOneColour(5), [](Game& game) { game.handleBoardClick({160, 85}); });
    // The last rows of the selected block: now the bright D, 5 plus 8, is at the bottom and right.
    // The count of selected blocks uses the same colour 13.
    expectPixels({160, 101}, {"555D5D5D5D5D5D5D5DDD", "55DDDDDDDDDDDDDDDDDD"});
    EXPECT_TRUE(reads({9, 55}, " 128", 13));
}

TEST_F(Screen, AClearedBoardShowsItsHugeScoresBehindAPercentSign) {
    show(boardOfOneColour(1), [](Game& game) {
        game.handleBoardClick({160, 85});
        game.handleBoardClick({160, 85});
        game.endGame();
    });
    EXPECT_TRUE(reads({15, 36}, "All Cleared", 7));
    // 126 squared is 15876, and clearing adds 500 to make 16376. The field has room for four
    // digits, so a percent sign goes before the number, as with BASIC's PRINT USING. The final
    // score has 200 more.
    EXPECT_TRUE(reads({7, 55}, "%16376", 11));
    EXPECT_TRUE(reads({9, 49}, "Final", 7));
    EXPECT_TRUE(reads({9, 55}, "%16576", 12));
    expectPixels({247, 239}, {"7FF00", "7FF88", "7F888", "77777"});
}

TEST_F(Screen, AHeldButtonLooksPressedAndRisesAgain) {
    startGame();
    const platform::Page before = screen();
    EXPECT_TRUE(reads({24, 23}, "E", 7) && reads({24, 24}, "x", 8) && reads({24, 25}, "it", 7));
    expectPixels({278, 348}, {"088", "888", "888", "FFF"});

    mouseDown(250, 340);
    pause();
    expectPixels({278, 348}, {"0FF", "FFF", "FFF", "FFF"});
    expectPixels({221, 335}, {"888", "888", "880"});

    // The mouse is let go far from the button, which must rise all the same.
    mouseUp(0, 0);
    EXPECT_TRUE(reads({22, 29}, "\x0E", 7));
    keys("s");
    // Compares the whole page, so any trace of the pressed edge would show.
    EXPECT_EQ(screen(), before);
}

TEST_F(Screen, TheKeyboardPointerIsAWhiteArrowThatLeavesNoTrail) {
    startGame();
    const platform::Page before = screen();
    keys("k");
    EXPECT_TRUE(reads({21, 22}, "M", 8) && reads({21, 23}, "ouse", 7));
    // The tip lies at the middle of cell (1, 1), which covers 160 to 179 across and 85 to 104
    // down. The outline in colour 0 keeps the arrow visible on bright blocks.
    expectPixels({169, 94}, {"00", "0F0", "0FF0", "0FFF0", "0FFFF0", "0FFFFF0", "0FFFFFF0", "0FFFFFFF0",
                             "0FFFFFFFF0", "0FFFFF00000", "0FF0FF0", "0F0"});
    expectPixels({174, 107}, {"0FF0", "0FF0"});

    // Takes the arrow across the board to the opposite corner, so that everything it covered on
    // the way must have been put back.
    steerTo({16, 8});
    keys("m");
    EXPECT_EQ(screen(), before);
}

}  // namespace
}  // namespace grumbix
