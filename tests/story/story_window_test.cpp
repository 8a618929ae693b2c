/*
 * Checks what the story window shows while stories are opened, scrolled, covered by dialogs and
 * closed, and when memory is short. Most tests take a picture of the whole screen, do something
 * that should leave no trace, and compare. The backdrop lies in a file on drive D, so deleting or
 * restoring that file between steps shows whether the program redraws from memory or reads the
 * file again.
 */
#include <filesystem>

#include "short_memory.h"
#include "story/app/run.h"
#include "story/dialogs/about_box.h"
#include "story/dialogs/answer_edit_dialog.h"
#include "story/views/story_window.h"
#include "story_test.h"
#include "windowing/dialogs/helpwindow.h"

namespace story {
namespace {

class Reading : public StoryTest {
protected:
    static constexpr int textLeft = 83;
    static constexpr int textTop = 87;

    bool topLineIs(int number) const {
        return showsAt(textLeft, textTop, "Line " + std::to_string(number) + " ");
    }
};

TEST_F(Reading, TextWrapsAt64ColumnsAndScrollsByKeys) {
    std::string file = "Long\n0\n";
    for (int line = 1; line <= 38; ++line) {
        file += "Line " + std::to_string(line) + "\n";
    }
    // The 62 letters and " a" fill 64 columns exactly, so "b" wraps. That makes 38 + 2 = 40 lines
    // in all.
    launchWithStory(file + std::string(62, 'x') + " a b");
    EXPECT_TRUE(topLineIs(1));
    const std::pair<platform::KeyCode, int> steps[] = {{key::down, 2}, {key::pageDown, 19}, {key::end, 22}};
    for (const auto& [code, top] : steps) {
        press(code);
        EXPECT_TRUE(topLineIs(top)) << top;
    }
    EXPECT_TRUE(showsAt(textLeft, textTop + 17 * 16, std::string(62, 'x') + " a"));
    EXPECT_TRUE(showsAt(textLeft, textTop + 18 * 16, "b "));
}

TEST_F(Reading, ScreenIsTheSameAfterADialogWithOrWithoutExtendedMemory) {
    put("GIVEN.STT", hatStory);
    std::vector<platform::Page> screens;
    for (const std::string_view argument : {"", "/NOXMS", "/NOXMEM"}) {
        launch({argument});
        open("given.stt");
        press(key::tab);
        EXPECT_TRUE(shows("Prints the text in the current window."));
        screens.push_back(screen());
        for (const auto dialogKey : {key::function(1), key::function(9), key::ctrl('a'), key::ctrl('e')}) {
            press(dialogKey);
            press(key::escape);
            // The reference is the picture from the first pass, so the switches may not change the
            // screen either, not just the dialogs.
            EXPECT_TRUE(screen() == screens.front()) << argument << ' ' << dialogKey;
        }
    }
}

TEST_F(Reading, BackdropIsKeptOnlyInExtendedMemoryThatTheMachineHasAndTheSwitchesAllow) {
    struct Case {
        std::string_view argument;
        bool hasXms;
        bool hasEms;
        bool isKept;
    };
    const std::filesystem::path backdrop = drive('D') / "MABRELLE.BGD";
    const std::string picture = support::readBytes(backdrop);
    put("GIVEN.STT", hatStory);
    // Either kind of memory is enough: /NOXMS still keeps the backdrop if there is EMS, and loses
    // it if there is none. /NOEMS mirrors this. The last case also shows that a switch may be in
    // lower case.
    for (const Case& each : {Case{"", true, true, true}, Case{"", false, true, true},
                             Case{"", false, false, false}, Case{"/NOXMS", true, true, true},
                             Case{"/NOXMS", true, false, false}, Case{"/NOEMS", true, false, true},
                             Case{"/NOEMS", false, true, false}, Case{"/noxmem", true, true, false}}) {
        SCOPED_TRACE(std::string(each.argument) + (each.hasXms ? " XMS" : "") + (each.hasEms ? " EMS" : ""));
        // The round before deleted the file, so it has to be put back before the program starts.
        support::writeBytes(backdrop, picture);
        reboot();
        // A reboot builds a new machine, so the equipment must be set after it and before the
        // start. launch() does both in one go and leaves no room for this.
        equipment().hasXms = each.hasXms;
        equipment().hasEms = each.hasEms;
        start([this, argument = each.argument] { return run({argument}, output); });
        if (shows("About Mabrelle")) {
            press(key::escape);
        }
        open("given.stt");
        const platform::Page shown = screen();
        // From here on the backdrop can only come from memory. Opening and leaving a dialog forces
        // the covered part to be drawn again, which differs from the earlier picture if nothing
        // was kept.
        std::filesystem::remove(backdrop);
        press(key::ctrl('a'));
        press(key::escape);
        EXPECT_EQ(screen() == shown, each.isKept);
    }
}

TEST_F(Reading, StoryIsShownWithoutItsBackdropWhenMemoryIsShortButNotWithoutItsWindow) {
    const std::filesystem::path backdrop = drive('D') / "MABRELLE.BGD";
    const std::string picture = support::readBytes(backdrop);
    put("GIVEN.STT", hatStory);
    launch();
    // With the file gone, the first opening gives the picture of a story without a backdrop, to
    // compare with later.
    std::filesystem::remove(backdrop);
    open("given.stt");
    const platform::Page withoutBackdrop = screen();
    press(key::ctrl('c'));
    // The file is back before the second opening, so only the shortage can keep the backdrop away.
    support::writeBytes(backdrop, picture);

    press(key::ctrl('o'));
    {
        // The shortage is limited to this block. hasStruck() proves that it was really met, as
        // otherwise the test could pass for another reason.
        const ShortMemory shortage(sizeof(BackDropView));
        enterName("given.stt");
        EXPECT_TRUE(shortage.hasStruck());
    }
    EXPECT_TRUE(screen() == withoutBackdrop);
    EXPECT_TRUE(shows("A hat for Ed."));

    press(key::ctrl('o'));
    {
        // The backdrop can be spared but the window cannot: here the program ends, with status 0
        // and a message in its output.
        const ShortMemory shortage(sizeof(StoryWindow));
        enterName("given.stt");
        EXPECT_TRUE(shortage.hasStruck());
    }
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_TRUE(output.str().starts_with("Mabrelle has run out of memory.\n"));
}

TEST_F(Reading, WindowsThatMemoryRunsOutForAreDoneWithout) {
    launchWithStory();
    const platform::Page story = screen();
    for (const auto& [bytes, code] : {std::pair{sizeof(windowing::Helpwindow), key::function(1)},
                                      std::pair{sizeof(NewAboutBox), key::function(9)}}) {
        // A new shortage for each window, gone before the next round. The key must then leave the
        // screen as it was.
        const ShortMemory shortage(bytes);
        press(code);
        EXPECT_TRUE(shortage.hasStruck()) << code;
        EXPECT_TRUE(screen() == story) << code;
    }
    {
        // Only the notice is lost. The story is still printed, as the printout below shows.
        const ShortMemory printingNotice(sizeof(windowing::Dialog));
        press(key::function(5));
        EXPECT_TRUE(printingNotice.hasStruck());
    }
    wait(std::chrono::seconds{1});
    EXPECT_EQ(printouts(), std::vector<std::string>{"\r    A hat for Ed.\n\r\f"});
    {
        const ShortMemory shortage(sizeof(AnswerEditDialog));
        press(key::ctrl('e'));
        EXPECT_TRUE(shortage.hasStruck());
    }
    // Unlike the windows above, the answer dialog is not left out silently: a message must be
    // confirmed before the story's screen is back.
    dismiss("Memory allocation error, can't load Edit Mode dialog.");
    EXPECT_TRUE(screen() == story);
}

TEST_F(Reading, CachedBackdropNeedsNoFileAndLeavesTheCurrentHint) {
    launchWithStory();
    const platform::Page before = screen();
    std::filesystem::remove(drive('D') / "MABRELLE.BGD");
    // The printing notice leaves without moving the focus, so the status line has no reason to change.
    press(key::function(5));
    // Waits until the printing notice has gone, since the program takes it away by itself after
    // some time.
    EXPECT_TRUE(waitUntil([this] { return !shows("Press ESC to "); }));
    EXPECT_TRUE(shows("Edits current story."));
    press(key::ctrl('a'));
    enterName("a.b");
    press(key::enter);
    EXPECT_TRUE(shows("Edit filename to save"));
    press(key::escape);
    EXPECT_TRUE(screen() == before);

    // Opening a story again does not use the kept backdrop, so with its file deleted the screen
    // changes, though the text still appears.
    open("given.stt");
    EXPECT_FALSE(screen() == before);
    EXPECT_TRUE(shows("A hat for Ed."));
}

TEST_F(Reading, ClosingBringsBackTheFirstScreen) {
    put("GIVEN.STT", hatStory);
    launch();
    const platform::Page first = screen();
    open("given.stt");
    // The second story takes the place of the first, so a single close must lead back to the empty
    // screen.
    open("given.stt");
    press(key::ctrl('c'));
    EXPECT_TRUE(screen() == first);
}

TEST_F(Reading, HelpAndHintsScrollToTheirEnds) {
    launch();
    press(key::function(1));
    press(key::end);
    EXPECT_TRUE(shows("---End of Help---"));
    press(key::escape);
    chooseFromMenu('h', 'i');
    press(key::end);
    EXPECT_TRUE(shows("--End of Hints--"));
}

TEST_F(Reading, AboutBoxTurnsItsPagesAndRevealsTheRevision) {
    launch();
    press(key::function(9));
    // The last comparison uses this picture, so the revision and every page turned to in between
    // must have been left again by then.
    const platform::Page aboutPage = screen();
    press(key::alt('v'));
    EXPECT_TRUE(shows("(Rev 1)"));
    press(key::alt('v'));

    type("q");
    press(key::end);
    type("w");
    EXPECT_TRUE(shows("LIMITED WARRANTY AND DISCLAIMER"));
    EXPECT_FALSE(shows("Presenting"));
    type("a");
    press(key::down);
    type("p");
    EXPECT_TRUE(screen() == aboutPage);
    // The "p" typed above must not have printed anything.
    EXPECT_TRUE(printouts().empty());
}

}  // namespace
}  // namespace story
