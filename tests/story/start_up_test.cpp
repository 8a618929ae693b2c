/*
 * Checks how the program starts and ends: the About box of the first run, the switches, the
 * demands on display and DOS, and what is possible before a story is open. Tests that need the
 * exit status or printed text read them after launch or call run directly; the others look at the
 * screen.
 */
#include <gmock/gmock.h>

#include "story/app/run.h"
#include "story_test.h"

namespace story {
namespace {

using StartUp = StoryTest;
using testing::HasSubstr;
using testing::StartsWith;

const std::string noVga = "This program requires a VGA video card and monitor to run\n\n";

TEST_F(StartUp, OnlyTheFirstRunShowsTheAboutBoxOverAGreyMenuBar) {
    start([this] { return run({}, output); });
    EXPECT_TRUE(shows("About Mabrelle"));
    EXPECT_EQ(find("File")->colour, 10);
    EXPECT_EQ(pixel(5, 40), 11);
    press(key::enter);
    EXPECT_TRUE(shows(intro));
    const platform::Page firstRun = screen();

    // The next run finds what the first left on the disk, so it goes straight to the screen that
    // the first reached only after its About box was closed.
    reboot();
    start([this] { return run({}, output); });
    EXPECT_TRUE(screen() == firstRun);
    EXPECT_EQ(find("MABRELLE"), (support::TextSpot{286, 180, 1}));
    EXPECT_EQ(host.palette[1], (platform::Rgb{47, 1, 12}));
    EXPECT_TRUE(host.pointer);

    press(key::alt('x'));
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(output.str(), "");
    EXPECT_FALSE(host.windowOpen);
}

TEST_F(StartUp, SwitchesThatOnlyPrintNeedNoDisplay) {
    host.displayPresent = false;
    const std::string version = "Mabrelle\nVersion 2.01     (Rev 1)\nProgrammed by Brennick and Tallowby\n";
    const std::string usage = "Mabrelle v2.01\nby Brennick and Tallowby\nCopyright";
    // Case does not matter, and the first switch that prints something decides. /Ver wins over the
    // /? behind it, whereas /VERSION is not taken for /VER, so there the /? gives the usage.
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"/nomouse", "/Ver", "/?"}, version + "Copyright"},
        {{"/QAVVER"}, version + "QAV VGA Library Version 1.54 (Rev 2)\n"},
        {{"/VERSION", "/?"}, usage},
        {{"/h"}, usage},
    };
    for (const auto& [arguments, text] : cases) {
        launch(arguments);
        EXPECT_EQ(exitStatus(), 0);
        EXPECT_THAT(output.str(), StartsWith(text));
    }
    EXPECT_THAT(output.str(),
                HasSubstr("reserved.\nSyntax:\nMABRELLE [/<switch>]\n\nSwitch      What it does\n"));
}

TEST_F(StartUp, WithoutADisplayItEndsWithItsMessageEvenWhenVgaIsForced) {
    host.displayPresent = false;
    // Both signs introduce a switch, and forcing VGA does not help where there is no display at
    // all.
    for (const std::string_view argument : {"-V", "/V"}) {
        launch({argument});
        EXPECT_EQ(exitStatus(), 1);
        EXPECT_EQ(output.str(), noVga);
    }
}

TEST_F(StartUp, OldDosIsRefusedBeforeAnySwitchIsLookedAt) {
    equipment().dosVersion = {3, 20};
    // With a recent enough DOS the same call prints the version and returns 0, so the 1 shows that
    // the check comes first. The minor version counts in hundredths: 3.3 is {3, 30}.
    EXPECT_EQ(run({"/VER"}, output), 1);
    EXPECT_EQ(output.str(), "This program requires DOS 3.3 or higher\n");
    equipment().dosVersion = {3, 30};
    EXPECT_EQ(run({"/VER"}, output), 0);
}

TEST_F(StartUp, NoMouseSwitchLeavesThePointerHiddenAndClicksUnheard) {
    launch({"/NOMOUSE"});
    clickOn("File");
    EXPECT_FALSE(host.pointer);
    // Ctrl-N stands in the File menu, so its absence means that the click did not open the menu.
    EXPECT_FALSE(shows("Ctrl-N"));
}

TEST_F(StartUp, RunsWithoutDriveC) {
    // The home directory, with the settings file, is on this drive, so the program must start and
    // end without either.
    std::filesystem::remove_all(drive('C'));
    launch();
    EXPECT_TRUE(shows(intro));
    closeWindow();
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(StartUp, CommandsThatNeedAStoryDoNothingWithoutOne) {
    launch();
    const platform::Page before = screen();
    for (const auto code : {key::ctrl('s'), key::ctrl('a'), key::ctrl('c'), key::ctrl('e'), key::ctrl('p'),
                            key::function(2), key::function(5)}) {
        press(code);
        EXPECT_TRUE(screen() == before) << code;
    }
    press(key::function(10));
    EXPECT_TRUE(shows("Makes new stories, opens old stories, etc..."));
    press(key::down);
    EXPECT_TRUE(shows("Opens a new story."));
    // An item that needs a story is drawn in colour 10 while none is open.
    EXPECT_EQ(find("Save as Text")->colour, 10);
}

}  // namespace
}  // namespace story
