/*
 * Drives the menu bar with keys, taps and drags, and checks the commands chosen, the layout of the
 * boxes and the picture left behind. Commands that come out of a menu are read from the list that
 * SampleApplication fills. Many tests keep a picture of the screen before the menu opens and
 * compare it after the menu has closed, which shows that the background was put back. Tests that
 * need other menus replace the sample bar through openWithMenu.
 */
#include "sample_application.h"
#include "windowing/menus/menu_bar.h"

namespace windowing::sample {
namespace {

class Menus : public ApplicationTest {
protected:
    // Starts afresh with a window open and this one menu in the bar.
    void openWithMenu(MenuItemPtr menu) {
        // Gives back the sample bar that an earlier round of a loop has replaced.
        restart();
        openWindow();
        perform([&] {
            // The global must be set again in the same action, since it points to the destroyed
            // bar until then.
            destroyView(menuBar);
            menuBar = &application->add<MenuBar>({0, 0, 640, 30}, std::move(menu), barColour,
                                                 MenuColours{.text = light});
        });
    }

    bool isHighlighted(std::string_view label) const {
        const auto spot = find(label);
        // Looks 2 pixels left of the label and 8 below its top, where the row's background shows
        // and no letter can be hit. A label that is not on the screen counts as not highlighted.
        return spot && pixel(spot->x - 2, spot->y + 8) == selectionColour;
    }
};

TEST_F(Menus, KeysChooseACommandAndLeaveTheScreenAsItWas) {
    const KeyCode f10 = key::function(10);
    // Each row holds the keys and the commands they must give. F10, Enter, End, Up, Up, Enter
    // opens File on Open, goes to Exit, up to Recent, then over the separator to Save. In the row
    // that ends in secondFile, the first Down opens the File box, two more reach Recent, Enter
    // opens its box on First and Down moves to Second. Escape closes one box at a time, so after
    // Alt-F, R, Escape the Home key still acts in the File box.
    const std::vector<std::pair<std::vector<KeyCode>, std::vector<Command>>> cases{
        {{key::ctrl('o')}, {open}},
        {{key::function(4)}, {secondFile}},
        {{key::alt('f'), key::enter}, {open}},
        {{key::alt('f'), key::typing('s')}, {save}},
        {{key::alt('f'), key::function(2)}, {save}},
        {{key::alt('e'), key::ctrl('o')}, {open}},
        {{key::alt('f'), key::alt('f'), key::alt('e'), key::enter}, {paste}},
        {{key::alt('f'), key::right, key::enter}, {paste}},
        {{f10, key::typing('e'), key::left, key::enter}, {open}},
        {{f10, key::down, key::down, key::down, key::enter, key::down, key::enter}, {secondFile}},
        {{f10, key::enter, key::end, key::up, key::up, key::enter}, {save}},
        {{key::alt('f'), key::typing('r'), key::escape, key::home, key::enter}, {open}},
        {{key::alt('f'), key::escape}, {}},
        {{key::alt('f'), f10, key::escape}, {}},
        {{key::alt('v'), key::enter, key::down, key::escape}, {}},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        SCOPED_TRACE(row);
        restart();
        commands.clear();
        // Lies directly under the bar, so that the boxes cover parts of a window and not just
        // plain desktop.
        openWindow([](Window&) {}, {0, 0, 300, 200});
        const platform::Page before = screen();
        for (const KeyCode code : cases[row].first) {
            // The whole sequence is queued before the program settles, so later keys already wait
            // while a box opens.
            queueKey(code);
        }
        settle();
        EXPECT_EQ(commands, cases[row].second);
        EXPECT_TRUE(screenIs(before));
    }
}

TEST_F(Menus, BoxesAreLaidOutBelowTheirTitleAndBesideTheirParent) {
    press(key::alt('f'));
    EXPECT_TRUE(shows("Fetches a file"));
    EXPECT_TRUE(showsAt(16, 34, "Open"));
    EXPECT_TRUE(showsAt(63, 34, "Ctrl-O"));
    // Each row is 16 pixels high, the separator included: Open at 34, Save at 50, the separator at
    // 66 and Recent at 82.
    EXPECT_TRUE(showsAt(103, 82, "\x10"));
    EXPECT_EQ(pixelsIn({50, 71, 50, 75}), "1 8 8 9 1") << "the separator";
    // The last column and row of this patch are desktop, so the box ends at column 119 and row
    // 117. At 112 by 88 pixels it starts at (8, 30), right below the bar.
    EXPECT_EQ(pixelsIn({117, 115, 120, 118}), "1883 8883 8883 3333") << "112 by 88 pixels";

    press(key::typing('r'));
    // Text starts 8 pixels right of and 4 below a box's corner, as Open does in the File box. The
    // inner box is thus at (120, 81), touching its parent's right edge.
    EXPECT_TRUE(showsAt(128, 85, "First"));
    EXPECT_TRUE(isHighlighted("First"));
    // First has no hint of its own, so the default one returns.
    EXPECT_TRUE(shows("Ready"));
}

TEST_F(Menus, TapOnATitleOpensItsBoxOnTheItemLastChosen) {
    clickOn("File");
    EXPECT_TRUE(isHighlighted("Open"));
    clickOn("Save");
    clickOn("File");
    EXPECT_TRUE(isHighlighted("Save"));
    clickOn("Edit");
    EXPECT_FALSE(shows("Open"));
    press(key::enter);
    EXPECT_THAT(commands, ElementsAre(save, paste));
}

TEST_F(Menus, TapOutsideClosesTheMenuWithoutPressingTheButtonBelow) {
    openWindow([](Window& window) {
        window.add<Button>({100, 50, 80, 32}, paper, "Go", paste, buttonColours);
    });
    const platform::Page before = screen();
    clickOn("File");
    // The button is at (206, 183), clear of the File box, so the tap hits the button's own pixels.
    clickOn("Go");
    EXPECT_THAT(commands, IsEmpty());
    EXPECT_TRUE(screenIs(before));
}

TEST_F(Menus, DraggingAlongTheBarOpensEachBoxAndReleasingChooses) {
    mouseDown(30, 15);
    // Row 58 belongs to Save, which spans 50 to 65. The button stays down until mouseUp.
    moveMouse(30, 58);
    EXPECT_TRUE(isHighlighted("Save"));
    moveMouse(90, 15);
    EXPECT_FALSE(shows("Save"));
    moveMouse(90, 42);
    mouseUp(90, 42);
    // Releasing outside the box chooses nothing, so paste remains the only command.
    drag({30, 15}, {400, 300});
    EXPECT_THAT(commands, ElementsAre(paste));
    EXPECT_FALSE(shows("Open"));
}

TEST_F(Menus, DisabledItemsAreGreyAndCannotBeChosen) {
    perform([] { application->disableCommand(save); });
    press(key::alt('f'));
    EXPECT_EQ(colourOf("Save"), paper);
    press(key::typing('s'));
    // From Open the highlight passes over both the disabled Save and the separator.
    press(key::down);
    EXPECT_TRUE(isHighlighted("Recent"));
    clickOn("Save");
    EXPECT_THAT(commands, IsEmpty());

    perform([] {
        // The titles carry no command, so this greys them too and keeps their boxes shut.
        application->disableCommand(Command::none);
        menuBar->drawIfVisible();
    });
    press(key::alt('f'));
    EXPECT_EQ(colourOf("File"), paper);
    EXPECT_FALSE(shows("Open"));
}

// A submenu titled with the hot letter, of so many items of so many letters each.
MenuItemPtr filledMenu(std::string_view title, int itemCount, int letters, MenuItemPtr last = {}) {
    MenuItemPtr menu = std::make_unique<SubMenuItem>(title, 0, HintContext::none);
    for (int i = 0; i < itemCount; ++i) {
        // The submenu is moved in and handed back with the item added, so the result must be
        // stored again.
        menu = appendToSubMenu(std::move(menu),
                               std::make_unique<MenuItem>(std::string(letters, 'w'), open, 0, openHint));
    }
    // A null last means no extra item. The explicit moves are needed because a conditional
    // expression would otherwise copy the pointer.
    return last ? appendToSubMenu(std::move(menu), std::move(last)) : std::move(menu);
}

TEST_F(Menus, BoxesTooLargeForTheScratchPageStillPutTheScreenBack) {
    // At 16 pixels a row and 8 more for the box, as in the File menu, these are 232, 408 and 40
    // pixels high. The last is large by its width: 78 letters of 8 pixels take 624 of the screen's
    // 640.
    for (const auto& [itemCount, letters] : {std::pair{14, 60}, std::pair{25, 10}, std::pair{2, 78}}) {
        openWithMenu(filledMenu("~B~ig", itemCount, letters));
        const platform::Page before = screen();
        press(key::alt('b'));
        EXPECT_TRUE(shows("wwwwwwwwww"));
        press(key::escape);
        EXPECT_TRUE(screenIs(before)) << itemCount << " items";
    }
}

// Each box is composed where a wide one that it opens would be composed too.
TEST_F(Menus, WideBoxOpenedFromATallOneStillPutsTheScreenBack) {
    for (const auto& [outerCount, outerLetters, innerCount, innerLetters] :
         {std::array{11, 36, 9, 48}, std::array{11, 30, 8, 60}, std::array{5, 20, 20, 70}}) {
        openWithMenu(
            filledMenu("~B~ig", outerCount, outerLetters, filledMenu("~I~nner", innerCount, innerLetters)));
        const platform::Page before = screen();
        press(key::alt('b'));
        press(key::typing('i'));
        // The inner rows are longer than the outer ones in each case, such as 48 letters against
        // 36, so this run of letters can only come from the inner box.
        EXPECT_TRUE(shows(std::string(innerLetters, 'w')));
        press(key::escape);
        press(key::escape);
        EXPECT_TRUE(screenIs(before)) << innerLetters << " letters";
    }
}

}  // namespace
}  // namespace windowing::sample
