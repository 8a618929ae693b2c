/*
 * Checks that a scroll bar and a text scroller stay in step. SetUp links the two in one window,
 * the tests work the bar by keys or mouse, or change the scroller, and expectTopLine compares both
 * the visible rows and the place of the thumb. With 58 lines and 8 visible rows the top line runs
 * from 0 to 50. The thumb has 100 pixels for those 50 steps, so one line moves it by two.
 */
#include <array>

#include "sample_application.h"

namespace windowing::sample {
namespace {

// The bar is 138 pixels tall, which leaves its thumb a way of 100.
constexpr Point barCorner = clientCorner + Point{200, 0};
constexpr Point upArrow = barCorner + Point{6, 6};
constexpr Point downArrow = barCorner + Point{6, 131};

// Eight rows of a text of 58 lines.
class Scrolling : public ApplicationTest {
protected:
    void SetUp() override {
        restart();
        openWindow([&](Window& window) {
            // The bar is made first because the scroller is given its pointer. The scroller takes
            // a sideways bar and then an upright one, so nullptr here means no sideways scrolling.
            bar = &window.add<ScrollBar>({200, 0, 14, 138}, paper, barColours);
            bar->takeKeys();
            scroller = &window.add<TextScroller>({0, 0, 190, 138}, paper, textColours, lines.table(), nullptr,
                                                 bar, 3);
        });
    }

    void expectTopLine(int number) {
        for (int row = 0; row < 8; ++row) {
            EXPECT_TRUE(
                showsAt(clientCorner.x + 3, clientCorner.y + 4 + 16 * row, lines.table()[number + row]))
                << number;
        }
        EXPECT_EQ(pixelAt(barCorner + Point{6, 13 + 2 * number}), light) << "the thumb at " << number;
    }

    const NumberedLines lines{58};
    ScrollBar* bar = nullptr;
    TextScroller* scroller = nullptr;
};

TEST_F(Scrolling, KeysStepPageAndJumpWithinTheText) {
    // Each step starts where the one before it ended: a page is 8 lines, so 2 becomes 10, and
    // steps past either end stay at 0 or 50.
    const std::vector<std::pair<KeyCode, int>> steps{
        {key::up, 0},      {key::down, 1}, {key::down, 2},   {key::pageDown, 10},
        {key::up, 9},      {key::end, 50}, {key::down, 50},  {key::pageDown, 50},
        {key::pageUp, 42}, {key::home, 0}, {key::pageUp, 0},
    };
    for (const auto& [code, top] : steps) {
        press(code);
        expectTopLine(top);
    }
}

TEST_F(Scrolling, BarTakesNoKeysUnlessItsMakerSaysSo) {
    openWindow([&](Window& window) {
        bar = &window.add<ScrollBar>({200, 0, 14, 138}, paper, barColours);
        bar->options |= ViewOptions::lateDispatch;
        // A maximum of 5 gives the value room to move, so a 0 after the key means that the bar
        // ignored it.
        bar->setMax(5);
    });
    press(key::down);
    EXPECT_EQ(bar->value, 0);
}

TEST_F(Scrolling, ArrowsHaveExactPixels) {
    EXPECT_EQ(pixelsIn(Rect{0, 2, 13, 11}.movedBy(barCorner)),
              "8F77777777778F 8F77770E77778F 8F777000E7778F 8F7700000E778F 8F70000000E78F "
              "8F777000E7778F 8F777000E7778F 8F777000E7778F 8F777000E7778F 8F77777777778F");
    EXPECT_EQ(pixelsIn(Rect{0, 133, 13, 137}.movedBy(barCorner)),
              "8F777000E7778F 8F77770E77778F 8F77777777778F 8888888888888F FFFFFFFFFFFFFF");
}

TEST_F(Scrolling, HeldArrowPausesThenStepsOnceATickWhileThePointerIsOnIt) {
    mouseDown(downArrow.x, downArrow.y);
    // The top edge of the arrow is dark while it is pressed and light again once the pointer has
    // left it, though the button is still down.
    EXPECT_EQ(pixelAt(barCorner + Point{6, 125}), dark);
    // The press itself makes the first step, and eight ticks later there is still no second. The
    // next five ticks make one step each, from 1 to 6.
    waitTicks(8);
    expectTopLine(1);
    waitTicks(5);
    moveMouse(downArrow.x + 1, downArrow.y);
    expectTopLine(6);

    moveMouse(0, 300);
    waitTicks(5);
    EXPECT_EQ(pixelAt(barCorner + Point{6, 125}), light);
    mouseUp(0, 300);
    expectTopLine(6);
    clickAt(upArrow);
    expectTopLine(5);
}

TEST_F(Scrolling, TrackPagesTowardsThePress) {
    clickAt(barCorner + Point{6, 100});
    clickAt(barCorner + Point{6, 100});
    expectTopLine(16);
    clickAt(barCorner + Point{6, 20});
    expectTopLine(8);
}

TEST_F(Scrolling, ThumbMovesOnlyWhenReleasedOnTheBar) {
    const platform::Page before = screen();
    const Point thumb = barCorner + Point{6, 18};
    mouseDown(thumb.x, thumb.y);
    moveMouse(thumb.x, thumb.y + 40);
    // While dragging, a broken outline moves the 40 pixels from 13 to 53. Releasing off the bar
    // must remove it and leave the text alone.
    EXPECT_EQ(pixelsIn(Rect{3, 53, 8, 53}.movedBy(barCorner)), "778877");
    mouseUp(0, 300);
    EXPECT_TRUE(screenIs(before));

    // The drag covers 51 pixels, which at two pixels a line is 25 whole lines.
    drag(thumb, barCorner + Point{6, 69});
    expectTopLine(25);
}

TEST_F(Scrolling, ShorterTextOrTallerViewShortensTheRange) {
    press(key::end);
    // Sixteen more pixels make a ninth row, so the last top line drops from 50 to 58 - 9 = 49 and
    // the scroller moves back with it.
    perform([&] { scroller->growBy(0, 16); });
    EXPECT_EQ(bar->maximum, 49);
    EXPECT_EQ(scroller->delta.y, 49);

    perform([&] { scroller->setLines(lines.table().first(9)); });
    clickAt(downArrow);
    EXPECT_EQ(bar->maximum, 0);
    EXPECT_EQ(scroller->delta.y, 0);
}

TEST_F(Scrolling, HiddenScrollerFollowsWithoutDrawing) {
    perform([&] { scroller->hide(); });
    press(key::pageDown);
    EXPECT_EQ(scroller->delta.y, 8);
    EXPECT_FALSE(shows("Line 8."));
}

TEST_F(Scrolling, SidewaysScrollingSparesCentredLines) {
    static constexpr std::array<std::string_view, 3> wide{"\x03Title", "ab", "0123456789abcdefghij"};
    openWindow([&](Window& window) {
        bar = &window.add<ScrollBar>({0, 100, 100, 14}, paper, barColours);
        bar->takeKeys();
        window.add<TextScroller>({0, 0, 87, 60}, paper, textColours, wide, bar, nullptr, 3);
    });
    EXPECT_TRUE(showsAt(clientCorner.x + 3, clientCorner.y + 36, "0123456789"));
    press(key::end);
    // Ten cells are 80 pixels and the title takes 40, so it begins 20 pixels after the margin of
    // 3. The long line moves by 20 - 10 = 10 characters, but the title stays.
    EXPECT_TRUE(showsAt(clientCorner.x + 23, clientCorner.y + 4, "Title"));
    EXPECT_TRUE(showsAt(clientCorner.x + 3, clientCorner.y + 36, "abcdefghij"));
}

}  // namespace
}  // namespace windowing::sample
