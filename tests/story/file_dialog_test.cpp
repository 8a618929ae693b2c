/*
 * Drives the dialog that opens a story, by keys and by mouse, and reads the result off the screen.
 * SetUp makes 25 stories, S10.STT to S34.STT, and opens the dialog on their folder. The file list
 * shows ten rows at a time, so topFileIs tells how far it is scrolled, while showsName tells which
 * file fills the name box. One press on a row selects it and another on the selected row opens it,
 * so the order of presses matters throughout.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/dos/directories.h"
#include "story_test.h"

namespace story {
namespace {

std::string fileNumbered(int number) {
    return std::string("S").append(std::to_string(number)).append(".STT");
}

class FileChooser : public StoryTest {
protected:
    static constexpr int filesLeft = 290;
    static constexpr int firstRowTop = 226;
    static constexpr int rowHeight = 17;

    void SetUp() override {
        for (int number = 10; number < 35; ++number) {
            put(fileNumbered(number), "Story " + std::to_string(number) + "\n0\n");
        }
        // Must not be listed: it would sort before S10.STT and take the first row.
        put("NOTES.TXT", "");
        put("INNER/DEEP.TLR", "");
        launch();
        press(key::ctrl('o'));
    }

    bool topFileIs(int number) const { return showsAt(filesLeft, firstRowTop, fileNumbered(number)); }

    // Aims at the middle of a row, 8 pixels into its 17.
    void clickRow(int row) { click(filesLeft + 20, firstRowTop + row * rowHeight + 8); }

    // The letters of the buttons whose diamonds are filled.
    std::string drivesOn() const {
        std::string on;
        int x = 192;
        for (const char letter : {'A', 'C', 'D', 'H'}) {
            // A filled diamond differs in colour from the background, which is sampled 10 pixels
            // to the left and 8 up.
            on += pixel(x, 120) != pixel(x - 10, 112) ? std::string(1, letter) : "";
            x += 45;
        }
        return on;
    }
};

TEST_F(FileChooser, KeysMoveThroughTheFilesAndFillInTheName) {
    struct Step {
        platform::KeyCode key;
        int selected;
        int top;
    };
    EXPECT_TRUE(shows("Select file to open"));
    // Page Down first goes to the bottom row, 11 to 19, and from a bottom row on by nine, 20 to
    // 29, but not past 34. The top ends at 25, because 25 to 34 fill the ten rows.
    for (const Step& step :
         {Step{key::up, 10, 10}, Step{key::down, 11, 10}, Step{key::pageDown, 19, 10},
          Step{key::down, 20, 11}, Step{key::pageDown, 29, 20}, Step{key::pageDown, 34, 25},
          Step{key::down, 34, 25}, Step{key::pageUp, 25, 25}, Step{key::up, 24, 24},
          Step{key::pageUp, 15, 15}, Step{key::end, 34, 25}, Step{key::home, 10, 10}}) {
        press(step.key);
        EXPECT_TRUE(showsName(fileNumbered(step.selected))) << step.selected;
        EXPECT_TRUE(topFileIs(step.top)) << step.selected;
    }
    press(key::enter);
    EXPECT_TRUE(shows("Story 10"));
}

TEST_F(FileChooser, ScrollBarMovesTheRowsAndASecondPressOpens) {
    // The lower end of the scroll bar moves the rows alone; S10 stays selected although it is out
    // of view.
    click(405, 390);
    EXPECT_TRUE(topFileIs(11));
    EXPECT_TRUE(showsName("S10.STT"));
    // Rows count from the new top, so this is 11 + 2 = 13.
    clickRow(2);
    EXPECT_TRUE(showsName("S13.STT"));
    clickRow(2);
    EXPECT_TRUE(shows("Story 13"));
}

TEST_F(FileChooser, SelectionThatTheScrollBarMovedAwayComesBackAtTheNearEdge) {
    struct Step {
        int barSteps;  // down when positive
        platform::KeyCode key;
        int selected;
        int top;
    };
    // In the fourth step ten clicks up bring 15 to 24 into view, and the selected 33 lies below
    // them. The key first fetches 33 back to the bottom row, which puts 24 on top, and Page Up
    // then picks 24. A selection above the view, as in the first step, comes back at the top
    // instead.
    for (const Step& step : {Step{2, key::down, 11, 10}, Step{0, key::end, 34, 25}, Step{-3, key::up, 33, 25},
                             Step{-10, key::pageUp, 24, 24}, Step{1, key::pageDown, 33, 24}}) {
        for (int count = 0; count < std::abs(step.barSteps); ++count) {
            click(405, step.barSteps > 0 ? 390 : 230);
        }
        press(step.key);
        EXPECT_TRUE(showsName(fileNumbered(step.selected))) << step.selected;
        EXPECT_TRUE(topFileIs(step.top)) << step.selected;
    }
}

TEST_F(FileChooser, APressPicksTheRowDrawnUnderIt) {
    // A row is drawn from one pixel above its text, so y 225 to 241 belong to S10 and 242 begins
    // S11.
    const int firstRowDrawn = firstRowTop - 1;
    struct Press {
        int y;
        int selected;
    };
    // No two presses in succession pick the same file, and the first avoids S10, which is selected
    // from the start, because pressing a selected file opens it.
    for (const auto& [y, selected] : {Press{firstRowDrawn + rowHeight, 11}, Press{firstRowDrawn, 10},
                                      Press{firstRowDrawn + 2 * rowHeight, 12}, Press{firstRowDrawn + 16, 10},
                                      Press{firstRowDrawn + 2 * rowHeight - 1, 11}}) {
        click(filesLeft + 20, y);
        EXPECT_TRUE(showsName(fileNumbered(selected))) << y;
    }
    EXPECT_TRUE(shows("Load Story File"));
}

TEST_F(FileChooser, PressThatGivesAListTheFocusNeverChooses) {
    // Takes the focus away from the files. The next press lands on S10, already selected, and
    // still must not open it.
    press(key::shiftTab);
    clickRow(0);
    EXPECT_TRUE(shows("Load Story File"));
    clickRow(0);
    EXPECT_TRUE(shows("Story 10"));
}

TEST_F(FileChooser, ASecondPressOnTheSelectedFileFlashesItTwiceAndOpensIt) {
    // Each time that the bar behind the first file goes (false) or comes back (true), as the user sees it.
    std::vector<bool> barChanges;
    // The colour is taken here, before the press, while the bar is still behind the first file.
    const auto barShown = [this, bar = pixel(filesLeft + 90, firstRowTop + 8)] {
        return pixel(filesLeft + 90, firstRowTop + 8) == bar;
    };
    host.onFrame = [&barChanges, barShown, shown = true]() mutable {
        if (barShown() != shown) {
            shown = !shown;
            barChanges.push_back(shown);
        }
    };
    clickRow(0);
    // The handler refers to barChanges, a local, so it must not outlive this test.
    host.onFrame = nullptr;
    // Guards the four reads below. More changes may follow when the story takes over the screen,
    // so the count is a minimum.
    ASSERT_GE(barChanges.size(), 4U);
    EXPECT_THAT(std::vector(barChanges.begin(), barChanges.begin() + 4),
                testing::ElementsAre(false, true, false, true));
    EXPECT_TRUE(shows("Story 10"));
}

TEST_F(FileChooser, DirectoriesAreEnteredAndLeftThroughTheirList) {
    // Scrolls to the end, so that S10 on top after the return shows that the list was built anew.
    press(key::end);
    clickOn("INNER");
    press(key::enter);
    EXPECT_TRUE(showsPath("C:\\QUARNELL\\MABRELLE\\INNER\\"));
    EXPECT_TRUE(showsName("DEEP.TLR"));
    press(key::shiftTab);
    press(key::down);
    press(key::enter);
    EXPECT_TRUE(showsPath("C:\\QUARNELL\\MABRELLE\\"));
    EXPECT_TRUE(topFileIs(10));
}

TEST_F(FileChooser, DriveButtonFollowsThePathWithoutChangingIt) {
    std::filesystem::create_directory(drive('H') / "tales");
    EXPECT_EQ(drivesOn(), "C");
    enterPath("h:\\tales");
    EXPECT_TRUE(showsPath("H:\\TALES\\"));
    EXPECT_EQ(drivesOn(), "H");

    clickOn("A:");
    // A drive that cannot be read must leave both the path and the button as they were.
    dismiss("Drive not ready (15h) - Drive A");
    EXPECT_TRUE(showsPath("H:\\TALES\\"));
    EXPECT_EQ(drivesOn(), "H");

    clickOn("Reset Path");
    EXPECT_TRUE(showsPath("D:\\"));
    EXPECT_EQ(drivesOn(), "D");
}

TEST_F(FileChooser, DirectoryThatDoesNotExistBeepsAndChangesNothing) {
    for (const std::string_view path : {"c:\\nowhere", "q:\\"}) {
        // The tones of the round before must go, since exactly one is expected per path.
        host.tones.clear();
        enterPath(path);
        EXPECT_EQ(host.tones.size(), 1U) << path;
        EXPECT_TRUE(showsPath("C:\\QUARNELL\\MABRELLE\\"));
        EXPECT_TRUE(topFileIs(10));
    }
}

TEST_F(FileChooser, InvalidNamesAreRefusedAndHelpReturnsToTheDialog) {
    enterPath("c:/a");
    dismiss("Invalid characters in directory name.");
    enterName("a b");
    dismiss("Invalid characters in file name.");
    press(key::alt('h'));
    EXPECT_TRUE(shows("Mabrelle Help"));
    press(key::escape);
    // The refused name is kept for correction, in capitals.
    EXPECT_TRUE(showsName("A B"));
}

TEST_F(FileChooser, EmptyListsHaveNothingToChoose) {
    clickOn("H:");
    EXPECT_TRUE(showsPath("H:\\"));
    // With no files on H: neither a press, Enter nor Alt-O may choose anything or raise an error.
    clickRow(0);
    press(key::enter);
    press(key::alt('o'));
    clickOn("D:");
    enterPath("h:");
    press(key::enter);
    EXPECT_TRUE(shows("Load Story File"));
    EXPECT_FALSE(shows("Error"));
}

TEST_F(FileChooser, RememberedRootStaysTheRootWhateverTheDrivesCurrentDirectory) {
    support::writeBytes(drive('C') / "ROOT.STT", "Rooted\n0\n");
    enterPath("c:\\");
    // Opening ROOT.STT makes the program remember C:\, and Alt-X then ends it so that launch
    // starts from what was stored.
    press(key::enter);
    press(key::alt('x'));
    launch();
    // The configuration stores a root without its backslash, and to DOS a bare C: means the
    // current directory of that drive. Taken literally it would now lead to C:\QUARNELL.
    ASSERT_TRUE(platform::changeDirectory("C:\\QUARNELL"));
    press(key::ctrl('o'));
    EXPECT_TRUE(showsPath("C:\\"));
    EXPECT_TRUE(showsName("ROOT.STT"));
}

}  // namespace
}  // namespace story
