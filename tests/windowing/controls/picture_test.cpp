/*
 * Opens small windows in a running application and compares the screen with exact pixels and text
 * to check the logo, text, error line and box views. The logo tests share the window from openLogo
 * and watch its caption while mouse and keys arrive. In pixel strings a space separates rows and
 * each hex digit is one pixel. View bounds give left, top, width and height, but a Rect gives two
 * corners, both included.
 */
#include <array>

#include "sample_application.h"
#include "windowing/controls/box_view.h"
#include "windowing/controls/error_line.h"
#include "windowing/controls/logo_view.h"
#include "windowing/input/event_queue.h"

namespace windowing::sample {
namespace {

// Twenty by twenty: the lower half in colour 1, the upper in colour 2.
constexpr std::array<std::uint8_t, 4> flag{1, 200, 2, 200};
constexpr Point onLogo = clientCorner + Point{10, 10};

class Pictures : public ApplicationTest {
protected:
    void openLogo() {
        openWindow([](Window& window) {
            // The caption has to exist first, because the logo is built with a reference to it.
            auto& caption = window.add<TextView>({50, 0, 100, 16}, ink, paper, "");
            window.add<LogoView>({0, 0, 22, 22}, paper, BevelColours{light, dark}, flag, caption, "Credits",
                                 key::alt('l'), BevelStyle::sunken, 1);
        });
    }
};

TEST_F(Pictures, RunsFillTheBevelFromTheBottomUp) {
    openLogo();
    // The bevel takes row 0, so the flag fills rows 1 to 20. The first run of 200 covers rows 11
    // to 20, which puts the change from 2 to 1 between rows 10 and 11.
    EXPECT_EQ(pixelsIn({clientCorner + Point{0, 10}, clientCorner + Point{1, 11}}), "82 81");
    EXPECT_EQ(pixelsIn({clientCorner + Point{20, 20}, clientCorner + Point{22, 22}}), "1F7 FF7 777");
}

TEST_F(Pictures, CaptionShowsWhileTheLogoIsHeldOrToggledByItsKey) {
    openLogo();
    mouseDown(onLogo.x, onLogo.y);
    EXPECT_TRUE(shows("Credits"));
    moveMouse(300, 250);
    EXPECT_FALSE(shows("Credits"));
    moveMouse(onLogo.x, onLogo.y);
    EXPECT_TRUE(shows("Credits"));
    mouseUp(onLogo.x, onLogo.y);
    EXPECT_FALSE(shows("Credits"));

    press(key::alt('l'));
    EXPECT_TRUE(shows("Credits"));
    press(key::alt('l'));
    EXPECT_FALSE(shows("Credits"));
}

TEST_F(Pictures, KeysTypedOverAHeldLogoAreKeptAndDoNotHideTheRelease) {
    openLogo();
    mouseDown(onLogo.x, onLogo.y);
    for (int i = 0; i < 50; ++i) {
        press(key::ctrl('o'));
    }
    mouseUp(onLogo.x, onLogo.y);
    EXPECT_FALSE(shows("Credits"));
    EXPECT_EQ(commands.size(), 50U);
}

TEST_F(Pictures, HoldEndsEvenWhenTheReleaseFindsTheQueueFull) {
    openLogo();
    mouseDown(onLogo.x, onLogo.y);
    // Filling the queue directly leaves no slot for the release, so the hold must not depend on a
    // queued event to end.
    for (std::size_t i = 0; i < queueCapacity; ++i) {
        putKeyEvent(key::space, 0);
    }
    mouseUp(onLogo.x, onLogo.y);
    EXPECT_FALSE(shows("Credits"));
}

TEST_F(Pictures, TextIsPlacedByItsMarkAndFontAndCutAtTheEdge) {
    openWindow([](Window& window) {
        window.add<TextView>({0, 0, 101, 20}, ink, light, "\x03Mid");
        window.add<TextView>({0, 30, 33, 16}, ink, paper, "Longer");
        window.add<TextView>({0, 60, 100, 16}, ink, light, "Small", FontHeight::cell8);
        window.add<ErrorLine>({0, 90, 100, 20}, ink, light, 14, dark, "Framed", BevelStyle::raised, 2);
        window.add<BoxView>({150, 0, 4, 4}, 1, 2, 1, BevelStyle::raised);
    });
    // Three cells are 24 pixels wide: (101 - 24) / 2 gives 38, and (20 - 16) / 2 gives 2.
    EXPECT_TRUE(showsAt(clientCorner.x + 38, clientCorner.y + 2, "Mid"));
    // After one pixel of margin, 32 pixels hold four cells; the rest of the word must not spill
    // over.
    EXPECT_TRUE(showsAt(clientCorner.x + 1, clientCorner.y + 30, "Long  "));
    EXPECT_TRUE(support::hasTextAt(screen(), clientCorner.x + 1, clientCorner.y + 64, "Small",
                                   platform::Font::cell8x8));
    EXPECT_TRUE(showsAt(clientCorner.x + 3, clientCorner.y + 92, "Framed"));
    EXPECT_EQ(pixelsIn(Rect{97, 100, 100, 100}.movedBy(clientCorner)), "F887");
    // The top row keeps its right corner and the bottom row its left one, while the paper shows
    // through the middle.
    EXPECT_EQ(pixelsIn(Rect{150, 0, 153, 3}.movedBy(clientCorner)), "1111 1772 1772 2222");
}

}  // namespace
}  // namespace windowing::sample
