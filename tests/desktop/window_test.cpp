/*
 * Checks the window, the keyboard and the mouse with a probe that draws a simple card and prints
 * each key and click. The tests send real input to a virtual screen, then compare single pixels
 * and the whole output so far.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "desktop_test.h"

namespace desktop {
namespace {

using platform::Area;

// Blue, green, red and white are how the probe's colours 1, 2, 4 and 15 appear on the screen;
// black is what surrounds the picture.
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t blue = 0x0000AA;
constexpr std::uint32_t green = 0x00AA00;
constexpr std::uint32_t red = 0xAA0000;
constexpr std::uint32_t white = 0xFFFFFF;

class RealWindow : public DesktopTest {
protected:
    RealWindow() : DesktopTest({1400, 1000}) {}

    // At scale 1 and in the screen's corner, so that the window's positions are the screen's.
    void launchProbe(const std::vector<std::string>& command = {INPUT_PROBE}) {
        launch(command, {"QUARNELL_SCALE=1"});
        // Centred on the screen: (1400 - 640) / 2 is 380 and (1000 - 480) / 2 is 260.
        EXPECT_EQ(window(), (Area{380, 260, 640, 480}));
        expectPixel(380 + 639, 260 + 479, red);
        screen.placeWindow(title, {0, 0, 640, 480});
        // Some tests press the button without moving first and count on this position.
        screen.moveMouse(100, 100);
    }

    void expectPixel(int x, int y, std::uint32_t colour) {
        EXPECT_TRUE(eventually([&] {
            return screen.capture({x, y, 1, 1}).at(0, 0) == colour;
        })) << x
            << ", " << y;
    }

    // Each call expects what the probe has reported since the last one.
    void expectReport(const std::string& news) {
        reported += news;
        // The result is not needed, because the comparison below shows what is missing. An empty
        // report does not wait at all, so a stray one may only turn up at the next call.
        eventually([&] { return program->output().size() >= reported.size(); });
        ASSERT_EQ(program->output(), reported);
    }

    void expectKeys(const std::vector<std::pair<const char*, const char*>>& codes) {
        for (const auto& [keys, report] : codes) {
            screen.press(keys);
            expectReport(report);
        }
    }

private:
    std::string reported;
};

TEST_F(RealWindow, OpensAsLargeAsFitsAndClosesWithStatus0) {
    launch({INPUT_PROBE});
    // Twice the size is the most that fits, since three times 640 would be 1920. The margins are
    // 120 / 2 and 40 / 2.
    EXPECT_EQ(window(), (Area{60, 20, 1280, 960}));
    // At scale 2 the red last pixel covers 1278 and 1279, so 1277 must still be blue.
    expectPixel(60 + 1278, 20 + 958, red);
    expectPixel(60 + 1277, 20 + 958, blue);

    closeWindow();
    EXPECT_EQ(program->waitForExit(), 0);
    EXPECT_EQ(program->errors(), "");
}

TEST_F(RealWindow, ARequestToTerminateCountsAsTheCloseButton) {
    launchProbe();
    kill(program->id(), SIGTERM);
    // An unhandled signal would end the process without an exit status of 0.
    EXPECT_EQ(program->waitForExit(), 0);
}

TEST_F(RealWindow, KeysArriveWithTheirCodes) {
    launchProbe();
    // The first two digits are the scan code and the last two the character: 10 and 71 for q, 10
    // and 51 for Q. With Alt the character is 00.
    expectKeys({{"q", "1071 "},
                {"Shift_L+q", "1051 "},
                {"Alt_L+f", "2100 "},
                {"Alt_R+x", "2D00 "},
                {"Control_L+s", "1F13 "},
                {"Shift_R+Tab", "0F00 "},
                {"F10", "4400 "},
                {"KP_Left", "4B00 "},
                {"Num_Lock", ""},
                {"KP_Left", "4B34 "},
                {"Control_R", ""},
                {"Left", "4B00 "}});

    // Quick strokes of the same key must all arrive, with none merged or lost.
    for (int stroke = 0; stroke < 4; ++stroke) {
        screen.press("Return");
    }
    expectReport("1C0D 1C0D 1C0D 1C0D ");
}

TEST_F(RealWindow, CharactersFollowTheLayout) {
    screen.setKeyboardLayout("de");
    launchProbe();
    // 2C is the scan code of Z on a US keyboard, although the German layout has that letter on
    // another key. 94 and 82 are ö and é in code page 437, and the dead key reports nothing until
    // the e completes it.
    expectKeys({{"z", "2C7A "},
                {"odiaeresis", "0094 "},
                {"ISO_Level3_Shift+q", "0340 "},
                {"dead_acute", ""},
                {"e", "0082 "}});
}

TEST_F(RealWindow, ATapArrivesAndWhatItDrawsReachesTheScreen) {
    launchProbe();
    screen.click(321, 123);
    expectReport("down:321,123 up:321,123 ");
    // The probe paints the clicked pixel white, and its neighbour must keep the blue of the card.
    expectPixel(321, 123, white);
    expectPixel(322, 123, blue);
}

TEST_F(RealWindow, AClickSentByAnotherProgramCountsOnce) {
    launchProbe();
    screen.click(100, 100);
    expectReport("down:100,100 up:100,100 ");

    screen.sendLeftButton(title, 100, 100, true);
    expectReport("down:100,100 ");
    screen.sendLeftButton(title, 100, 100, false);
    expectReport("up:100,100 ");
    // A key afterwards shows that no second report of the click was still on its way.
    expectKeys({{"q", "1071 "}});
}

TEST_F(RealWindow, AReleaseOutsideOrLostWithTheFocusStillArrives) {
    launchProbe();
    screen.setLeftButton(true);
    screen.moveMouse(900, 100);
    screen.setLeftButton(false);
    // The release at 900 is outside the window and is reported at 639, its last column.
    expectReport("down:100,100 up:639,100 ");

    screen.moveMouse(50, 60);
    screen.setLeftButton(true);
    expectReport("down:50,60 ");
    screen.takeFocusAway();
    expectReport("up:50,60 ");
}

TEST_F(RealWindow, RepaintsWhenUncoveredAndKeepsItsShapeWhenResized) {
    // The probe only looks at whether there is an argument, not at what it says.
    launchProbe({INPUT_PROBE, "320x200"});
    screen.coverAndUncover();
    expectPixel(639, 479, red);

    screen.placeWindow(title, {0, 0, 1000, 600});
    // The picture keeps the shape 4 to 3, so 600 rows allow 800 columns. That leaves 100 black
    // ones on either side and puts the picture at 100 to 899.
    expectPixel(899, 599, red);
    expectPixel(900, 599, black);
    expectPixel(99, 300, black);
    expectPixel(100, 300, green);

    screen.click(500, 300);
    // A pixel is now 2.5 wide and 3 high, so the click falls on 400 / 2.5 = 160 and 300 / 3 = 100.
    // The column is reported doubled, as DOS mouse drivers do in this mode.
    expectReport("down:320,100 up:320,100 ");
}

}  // namespace
}  // namespace desktop
