/*
 * Checks drawing at the level of pixels: the first screen, shapes, clipping, copies between pages,
 * saved images and PCX pictures. Drawing runs inside the application through perform, and the
 * result is then read from the screen. A ScreenDrawing makes coordinates relative to its view; the
 * desktop begins at row 30 of the screen, so its row 0 is read back at 30. Colour 3 is the empty
 * desktop.
 */
#include <array>

#include "sample_application.h"
#include "support/random_trials.h"
#include "windowing/graphics/images.h"
#include "windowing/views/view_drawing.h"

namespace windowing::sample {
namespace {

using Graphics = ApplicationTest;

// Builds the 128 bytes that come before the picture data. The far corner is stored, not the size,
// hence the minus one. Only the low byte of each number is written, so sizes must stay within 256
// and bytesPerLine within 255.
std::string pcxHeader(int width, int height, int bitsPerPixel, int planes, int bytesPerLine) {
    std::string header(128, '\0');
    header[0] = 0x0A;
    header[2] = 1;
    header[3] = static_cast<char>(bitsPerPixel);
    header[8] = static_cast<char>(width - 1);
    header[10] = static_cast<char>(height - 1);
    header[65] = static_cast<char>(planes);
    header[66] = static_cast<char>(bytesPerLine);
    return header;
}

// Two rows: colours 1, 2, 4, 8, and then 15 four times.
const std::string planarPcx = pcxHeader(4, 2, 1, 4, 1) + "\x80\x40\x20\x10\xC4\xFF";

TEST_F(Graphics, FirstScreenIsRightThoughTheScratchPageWasActive) {
    EXPECT_EQ(pixelsIn({0, 27, 2, 31}), "991 988 888 333 333");
    EXPECT_EQ(pixelsIn({637, 448, 639, 452}), "333 333 999 998 188");
    EXPECT_TRUE(showsAt(16, 7, "File"));
    EXPECT_TRUE(showsAt(299, 457, "Ready"));
    EXPECT_TRUE(host.pointer.has_value());
}

TEST_F(Graphics, EndingPutsTheVideoModeBackAndLeavesNoGlobalDangling) {
    press(key::alt('x'));
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_FALSE(host.windowOpen);
    // All four globals must be cleared when the application ends, or later code would follow
    // pointers to destroyed views.
    EXPECT_TRUE(application == nullptr && desktop == nullptr && menuBar == nullptr && statusLine == nullptr);
}

TEST_F(Graphics, ShapesHaveExactPixels) {
    const std::array<std::pair<std::function<void()>, std::string>, 6> cases{{
        {[] {
             drawBevel(1, 2, BevelStyle::raised, {0, 0, 4, 4}, 2);
         },
         "11111 11112 11322 12222 22222"},
        {[] {
             drawBevel(1, 2, BevelStyle::sunken, {0, 0, 4, 4}, 1);
         },
         "22222 23331 23331 23331 11111"},
        {[] {
             drawLine({4, 0}, {0, 4}, 1);
         },
         "33331 33313 33133 31333 13333"},
        {[] {
             // The pattern is read from its highest bit: 1100 and again 1100, so two pixels are
             // drawn, two skipped, and the fifth is drawn.
             drawDashedLine({0, 0}, {4, 0}, 0xCCCC, 1);
         },
         "11331 33333 33333 33333 33333"},
        {[] {
             fillPolygon({{0, 2}, {2, 0}, {4, 2}}, 1);
         },
         "33133 31113 11111 33333 33333"},
        {[] {
             // Runs fill from the bottom left. Four pixels of 1 take the lowest row and one more,
             // the run of length 0 draws nothing, the 255 are cut to the five pixels left, and the
             // lone 9 has no length and is ignored.
             drawPixelRuns(std::array<std::uint8_t, 7>{1, 4, 5, 0, 2, 255, 9}, {1, 1, 3, 3});
         },
         "33333 32223 31223 31113 33333"},
    }};
    for (const auto& shape : cases) {
        perform([&] {
            // Wipes the previous shape, since all of them are read from the same corner.
            desktop->draw();
            const ScreenDrawing drawing(*desktop);
            shape.first();
        });
        EXPECT_EQ(pixelsIn({0, 30, 4, 34}), shape.second);
    }
}

TEST_F(Graphics, OnlyTheUnclippedFillLeavesTheView) {
    perform([] {
        const ScreenDrawing drawing(*desktop);
        // Rows -2 and -1 lie above the desktop: the first fill leaves them at 8, the second
        // overwrites them.
        fillRect({10, -2, 10, 0}, 5);
        fillRectUnclipped({11, -2, 11, 0}, 5);
    });
    EXPECT_EQ(pixelsIn({10, 28, 11, 30}), "85 85 55");
}

TEST_F(Graphics, PageCopyTakesExactlyWhatIsOnThePageAndInTheClip) {
    perform([] {
        kit::page(scratchPage).fill(0, 0, 640, 480, 5);
        desktop->updateClip();
        // Columns -2 and -1 are not on the page, so only column 0 is copied and lands at 22. Rows
        // 28 and 29 are outside the desktop, which leaves 30 and 31.
        copyFromPage(*desktop, {-2, 0, 0, 3}, {20, 28}, scratchPage, screenPage);
    });
    EXPECT_EQ(pixelsIn({20, 29, 23, 32}), "8888 3353 3353 3333");
}

TEST_F(Graphics, ImagesAndSparePagesBringTheScreenBack) {
    const platform::Page before = screen();
    const Rect title{15, 7, 45, 22};
    perform([&] {
        std::vector<std::uint8_t> image(imageSize(title.width(), title.height()));
        getImage(title, image);
        fillRect(title, 0);
        putImage(title, image);
    });
    EXPECT_TRUE(screenIs(before));

    // Without XMS the first request must fail, and the same page can then still be had from EMS.
    equipment().hasXms = false;
    perform([&] {
        const int spare = kit::findFreePage();
        EXPECT_FALSE(kit::allocateExtendedPage(spare, kit::ExtendedMemory::xms));
        EXPECT_TRUE(kit::allocateExtendedPage(spare, kit::ExtendedMemory::ems));
        // The copy has to be made before the fill, as it is what the title is restored from.
        kit::copyPage(screenPage, spare);
        kit::setHiddenPage(spare);
        fillRect(title, 0);
        kit::restoreFromHiddenPage(title);
    });
    EXPECT_TRUE(screenIs(before));
}

TEST_F(Graphics, PcxPicturesShowAtTheirOwnSize) {
    perform([] {
        EXPECT_TRUE(showPcx(planarPcx, {.topLeft = Point{10, 40}}));
        // Two pixels share a byte here, so three pixels leave the final 8 as padding that must not
        // be drawn.
        EXPECT_TRUE(showPcx(pcxHeader(3, 1, 4, 1, 2) + "\x56\x78", {.topLeft = Point{10, 42}}));
        EXPECT_TRUE(showPcx(planarPcx, {.topLeft = Point{638, 479}}));
    });
    EXPECT_EQ(pixelsIn({10, 40, 14, 42}), "12483 FFFF3 56733");
    EXPECT_EQ(pixelsIn({638, 479, 639, 479}), "12");
}

TEST_F(Graphics, PcxThatIsRefusedDrawsNothing) {
    // Damaged data may still make a valid picture, so being shown is allowed; being refused after
    // drawing a part is not.
    const auto expectAllOrNothing = [](const std::string& bytes) {
        const platform::Page before = platform::videoPage();
        const bool shown = showPcx(bytes, {.topLeft = Point{600, 470}});
        EXPECT_TRUE(shown || platform::videoPage() == before);
        return shown;
    };
    perform([&] {
        EXPECT_FALSE(expectAllOrNothing(planarPcx.substr(0, planarPcx.size() - 1)));
        EXPECT_FALSE(expectAllOrNothing(pcxHeader(1, 1, 8, 1, 1) + "\x01"));
        // Nine pixels at one bit each need two bytes, but the header allows one for a line.
        EXPECT_FALSE(expectAllOrNothing(pcxHeader(9, 1, 1, 1, 1) + "\x01\x01"));
        EXPECT_FALSE(showPictureFile("C:\\NONE.PCX", {}));
        support::feedDamagedCopies(planarPcx, expectAllOrNothing);
    });
}

}  // namespace
}  // namespace windowing::sample
