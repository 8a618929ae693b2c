/*
 * Checks the way of a picture from the drawing pages to the window. Drawing changes a Page in
 * memory, waitForInput sends the host the part of the visible page that changed, and a Viewport
 * places the frame in a window of another size. The window is open only while a graphics mode is
 * set.
 */
#include <gmock/gmock.h>

#include "platform/viewport.h"
#include "platform/waiting.h"
#include "support/machine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Video = support::MachineTest;

TEST_F(Video, AWindowIsOpenOnlyInAGraphicsMode) {
    EXPECT_TRUE(hasVgaAdapter());
    EXPECT_FALSE(host.windowOpen);
    EXPECT_TRUE(setVideoMode(VideoMode::vga320x200));
    EXPECT_TRUE(host.windowOpen);
    EXPECT_TRUE(setVideoMode(VideoMode::text));
    EXPECT_FALSE(host.windowOpen);

    host.displayPresent = false;
    EXPECT_FALSE(setVideoMode(VideoMode::vga640x480));
    EXPECT_EQ(videoMode(), VideoMode::text);
}

TEST_F(Video, OnlyWhatChangedIsSent) {
    setVideoMode(VideoMode::vga640x480);
    waitForInput();
    // Page 0 already holds colour 0 and page 1 is not shown, so the next wait has nothing to send.
    videoPage(0).fill(0, 0, 640, 480, 0);
    videoPage(1).fill(0, 0, 640, 480, 9);
    waitForInput();
    EXPECT_EQ(host.frameCount, 1);

    videoPage().setPixel(30, 10, 1);
    videoPage().setPixel(20, 11, 1);
    videoPage().setPixel(39, 14, 1);
    waitForInput();
    // The smallest box around the three pixels: x from 20 to 39 and y from 10 to 14.
    EXPECT_EQ(host.lastChange, (Area{20, 10, 20, 5}));
    EXPECT_EQ(screen(), videoPage());

    setPalette(std::array{Rgb{63, 40, 255}}, 1);
    waitForInput();
    // A new colour can alter pixels anywhere, so the whole frame goes out.
    EXPECT_EQ(host.lastChange, (Area{0, 0, 640, 480}));
    // Levels have six bits: 63 becomes FF, and 40 becomes 40 * 255 / 63, about 162 or A2. The 255
    // ends up as FF too.
    EXPECT_EQ(toTrueColour(host.palette[1]), 0xFFA2FFU);

    setVisualPage(1);
    waitForInput();
    EXPECT_EQ(pixel(0, 0), 9);
}

TEST(Page, DrawingIsCutAtTheEdgesAndABlockMayOverlapItself) {
    Page page(3, 3);
    page.fill(-5, -5, 7, 6, 1);
    page.fill(2, 1, 100, 1, 2);
    page.setPixel(3, 0, 7);
    // The first fill leaves x 0 and 1 of row 0, the second x 2 of row 1. The pixel at x 3 must not
    // wrap round to the start of row 1.
    EXPECT_THAT(page.pixels(), ElementsAre(1, 1, 0, 0, 0, 2, 0, 0, 0));

    page.copy(page, -1, 0, 9, 9, -1, 1);
    // The rows move down by one. Copying row 0 first would overwrite row 1 before it is read and
    // put 1, 1, 0 into the last row as well.
    EXPECT_THAT(page.pixels(), ElementsAre(1, 1, 0, 1, 1, 0, 0, 0, 2));
}

TEST(Viewport, ThePictureIsCentredAtFourToThree) {
    // A height of 600 allows a width of 800 at 4:3, which leaves 100 on either side.
    EXPECT_EQ(Viewport({1000, 600}, {320, 200}).picture(), (Area{100, 0, 800, 600}));
    EXPECT_EQ(Viewport({640, 1000}, {640, 480}).picture(), (Area{0, 260, 640, 480}));
    EXPECT_EQ(Viewport({1000, 600}, {320, 200}).frameX(99), -1);
}

TEST(Viewport, AChangeCoversExactlyTheWindowPixelsThatShowIt) {
    // The picture is 740 pixels wide, so a column takes 2.3125 of them, and rounding must agree in
    // both directions.
    const Viewport view({777, 555}, {320, 200});
    for (int x = 0; x < 320; ++x) {
        const Area area = view.toWindow({x, 0, 1, 1});
        EXPECT_EQ(view.frameX(area.x - 1), x - 1);
        EXPECT_EQ(view.frameX(area.x), x);
        EXPECT_EQ(view.frameX(area.x + area.width - 1), x);
        // Beside the picture frameX gives -1 on the left and 320 on the right, so the outermost
        // columns fit the same rule.
        EXPECT_EQ(view.frameX(area.x + area.width), x + 1);
    }
}

}  // namespace
}  // namespace platform
