/*
 * Drives windows with simulated mouse and key input, then checks both their bounds and the pixels
 * on screen. Bounds are in desktop coordinates, while mouse positions and pixel checks use screen
 * coordinates, which lie 30 lines further down. The tests open a window through the fixture, act
 * on it, and compare the result with fixed values or with a page saved beforehand. A saved page
 * serves wherever an action must leave no trace.
 */
#include "sample_application.h"
#include "windowing/controls/text_view.h"

namespace windowing::sample {
namespace {

constexpr Rect openedAt{100, 70, 399, 269};
constexpr Point titleBar{200, 115};
constexpr Point closeBox{116, 117};
constexpr Point zoomBox{384, 117};
constexpr Point resizeCorner{396, 296};

class Windows : public ApplicationTest {
protected:
    Window& openFullWindow() {
        return openWindow([](Window& window) {
            window.windowFlags =
                WindowFlags::closeBox | WindowFlags::zoomBox | WindowFlags::resizable | WindowFlags::movable;
            window.add<TextView>({0, 0, 100, 16}, ink, paper, "Inside");
        });
    }

    // Redraws the whole application and compares the result with what was there before. False
    // means that an earlier partial repaint left something stale, which a check of the bounds
    // alone would not reveal.
    bool screenIsUpToDate() {
        const platform::Page shown = screen();
        perform([] { application->draw(); });
        return screenIs(shown);
    }
};

TEST_F(Windows, FrameShowsItsBoxesAndColoursOnlyWhileActive) {
    openFullWindow();
    EXPECT_EQ(pixelsIn({100, 117, 132, 117}), "3FFF77777FF7770000077788777788855");
    EXPECT_EQ(pixelsIn({382, 115, 386, 119}), "77077 70007 00000 00000 00000");
    EXPECT_EQ(find("Notes"), (support::TextSpot{230, 112, frameColours.activeTitleText}));
    EXPECT_TRUE(showsAt(107, 133, "Inside"));

    // The new window becomes the active one. It covers only the lower right corner of the first,
    // from 380, 250 to 399, 269, so the first title bar can still be read.
    openWindow([](Window&) {}, {380, 250, 200, 100});
    perform([] { desktop->draw(); });
    EXPECT_EQ(find("Notes"), (support::TextSpot{230, 112, frameColours.inactiveTitle}));
    EXPECT_EQ(pixelAt(closeBox), paper);
    EXPECT_EQ(pixelsIn({200, 129, 200, 132}), "7 6 6 7");
}

TEST_F(Windows, CloseBoxActsOnlyWhenReleasedInside) {
    const platform::Page empty = screen();
    openFullWindow();
    const platform::Page opened = screen();
    mouseDown(closeBox.x, closeBox.y);
    EXPECT_EQ(pixelsIn({109, 110, 112, 113}), "8888 8888 8807 8870");
    moveMouse(300, 200);
    EXPECT_TRUE(screenIs(opened));
    moveMouse(closeBox.x, closeBox.y);
    // The last move was back onto the box, so the position of the release itself has to decide.
    mouseUp(300, 200);
    EXPECT_TRUE(screenIs(opened));

    clickAt(closeBox);
    EXPECT_TRUE(screenIs(empty));
}

TEST_F(Windows, ZoomFillsTheDesktopAndComesBack) {
    const Window& window = openFullWindow();
    const platform::Page before = screen();
    clickAt(zoomBox);
    EXPECT_EQ(window.boundsRect(), Rect(0, 0, 639, 419));
    EXPECT_EQ(window.getClientBounds(), Rect(6, 33, 632, 412));
    // The mark is now upside down. The box keeps its distance from the right edge, 639 - 15 = 624,
    // and its line is 0 + 17 + 30 = 47.
    EXPECT_EQ(pixelsIn({622, 45, 626, 49}), "00000 00000 00000 70007 77077");
    click(624, 47);
    EXPECT_TRUE(screenIs(before));
}

TEST_F(Windows, MouseDragShowsAnOutlineAndThenMovesTheWindow) {
    const Window& window = openFullWindow();
    mouseDown(titleBar.x, titleBar.y);
    moveMouse(titleBar.x - 50, titleBar.y - 20);
    EXPECT_EQ(pixelsIn({52, 81, 61, 81}), "CCC3333CCC");
    EXPECT_TRUE(shows("Release the mouse to stop dragging"));
    mouseUp(titleBar.x - 50, titleBar.y - 20);
    EXPECT_EQ(window.boundsRect(), openedAt.movedBy({-50, -20}));
    EXPECT_TRUE(screenIsUpToDate());

    clickOn("File");
    EXPECT_TRUE(shows("Open")) << "the mouse reaches the whole screen again";
}

TEST_F(Windows, DragThatEndsWhereItBeganLeavesNoTrace) {
    openFullWindow();
    const platform::Page before = screen();
    mouseDown(titleBar.x, titleBar.y);
    moveMouse(250, 200);
    moveMouse(titleBar.x, titleBar.y);
    mouseUp(titleBar.x, titleBar.y);
    EXPECT_TRUE(screenIs(before));
}

TEST_F(Windows, CornerResizesTheWindowWithItsClient) {
    const Window& window = openFullWindow();
    drag(resizeCorner, resizeCorner + Point{40, -30});
    EXPECT_EQ(window.boundsRect(), Rect(100, 70, 439, 239));
    // The extent is one less than the size. The frame takes 13 columns and 40 lines, so a window
    // of 340 by 170 leaves 327 by 130.
    EXPECT_EQ(window.client->extent, (Point{326, 129}));
    EXPECT_TRUE(screenIsUpToDate());
}

TEST_F(Windows, ResizingShowsOnlyAnOutlineUntilTheRelease) {
    const NumberedLines lines(40);
    openWindow([&](Window& window) {
        window.windowFlags = WindowFlags::resizable;
        auto& bar = window.add<ScrollBar>({270, 30, 14, 100}, paper, barColours);
        window.add<TextScroller>({0, 30, 260, 100}, paper, textColours, lines.table(), nullptr, &bar, 2);
    });
    mouseDown(resizeCorner.x, resizeCorner.y);
    moveMouse(resizeCorner.x + 60, resizeCorner.y + 40);
    // The bar starts at 106 + 270 = 376 and follows the right edge by 60 to 436. Until the release
    // this place is still outside the window.
    EXPECT_EQ(pixelsIn({436, 250, 449, 250}), std::string(14, '3')) << "where the bar is going";
    mouseUp(resizeCorner.x + 60, resizeCorner.y + 40);
    EXPECT_EQ(pixelsIn({436, 250, 449, 250}), "8777777777777F");
}

TEST_F(Windows, WindowWithoutFlagsStaysPut) {
    const Window& window = openWindow();
    drag(titleBar, {300, 300});
    drag(resizeCorner, {500, 400});
    clickAt(closeBox);
    press(key::function(5));
    press(key::left);
    EXPECT_EQ(window.boundsRect(), openedAt);
}

TEST_F(Windows, KeysMoveAndResizeUntilEnterPlacesOrEscapeTakesBack) {
    const Window& window = openFullWindow();
    const auto nudge = [&] {
        press(key::function(5));
        press(key::right);
        press(key::ctrlRight, platform::shift::ctrl);
        press(key::pageUp);
        press(key::down, platform::shift::leftShift);
        EXPECT_TRUE(shows("Press Enter to Place, ESC to Cancel"));
    };
    const platform::Page before = screen();
    nudge();
    press(key::escape);
    EXPECT_EQ(window.boundsRect(), openedAt);
    EXPECT_TRUE(screenIs(before));

    nudge();
    press(key::enter);
    // The two rightward keys add up to 6 and page up takes off 5. Shift with down moves only the
    // bottom edge, by 1: 269 - 5 + 1 = 265.
    EXPECT_EQ(window.boundsRect(), Rect(106, 65, 405, 265));
    EXPECT_TRUE(screenIsUpToDate());
}

TEST_F(Windows, MoveBeyondALimitIsIgnoredForThatAxisAlone) {
    Window& window = openWindow();
    // Each pair holds the place asked for and the place reached from 100, 70. At x = 619 or -279
    // the window still shows 21 of its columns on the desktop; one step further and x is refused,
    // while a valid y in the same call is still taken.
    const std::vector<std::pair<Point, Point>> moves{
        {{619, -10}, {619, -10}},   {{620, 0}, {100, 0}},     {{0, -11}, {0, 70}},
        {{-279, 360}, {-279, 360}}, {{-280, 361}, {100, 70}},
    };
    for (const auto& [asked, reached] : moves) {
        // Setting the origin directly gives each case the same start, whatever the previous move
        // did.
        window.origin = openedAt.topLeft();
        window.moveTo(asked.x, asked.y);
        EXPECT_EQ(window.origin, reached) << asked.x << ", " << asked.y;
    }
}

}  // namespace
}  // namespace windowing::sample
