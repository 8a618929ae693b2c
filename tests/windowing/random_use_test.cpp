/*
 * Throws random input at a crowded program to find crashes and hangs. Two overlapping windows full
 * of controls are opened before the main loop, and a help dialog runs modally on top of them. The
 * test compares no results itself: it passes the keys, an area and a way to run the program to
 * playRandomly.
 */
#include <array>

#include "sample_application.h"
#include "support/random_trials.h"
#include "windowing/controls/message_text.h"

namespace windowing::sample {
namespace {

using RandomUse = ApplicationTest;

void addBusyWindow(const Bounds& bounds, LineTable lines) {
    auto window = makeView<Window>(bounds, paper, "Busy", frameColours);
    window->windowFlags =
        WindowFlags::closeBox | WindowFlags::zoomBox | WindowFlags::resizable | WindowFlags::movable;
    // Added before the scroller, which is given its address.
    auto& bar = window->add<ScrollBar>({270, 60, 14, 100}, paper, barColours);
    bar.takeKeys();
    window->add<TextScroller>({0, 60, 260, 100}, paper, textColours, lines, nullptr, &bar, 2);
    window->add<Button>({200, 10, 65, 32}, paper, "~G~o", open, buttonColours, ButtonRole::isDefault);
    window->add<MessageText>({0, 0, 100, 54}, light, MessageColours{{ink, hot, 5}, light, dark},
                             EditorSettings{3, 30}, 2);
    desktop->insert(std::move(window));
}

TEST_F(RandomUse, NeitherCrashesNorHangs) {
    // P is the hot letter of the help window's Print button and R that of Recent in the File menu.
    // SampleApplication binds F5, F6, F7 and F10 to window and menu commands.
    static constexpr std::array keys{
        key::enter,       key::escape,       key::tab,         key::space,       key::up,
        key::down,        key::left,         key::right,       key::end,         key::pageDown,
        key::backspace,   key::del,          key::insert,      key::ctrl('y'),   key::typing('r'),
        key::typing('p'), key::alt('f'),     key::function(5), key::function(6), key::function(7),
        key::ctrlLeft,    key::function(10),
    };
    const NumberedLines lines(40);
    beforeMainLoop = [&] {
        addBusyWindow({0, 0, 300, 200}, lines.table());
        addBusyWindow({60, 40, 300, 200}, lines.table());
        desktop->runModal(*makeHelp(lines.table()));
    };
    // The program started by SetUp ran with an empty beforeMainLoop, so a new start is needed for
    // the windows to appear.
    restart();
    // The area takes in both windows: the second one ends at column 359 and row 269 of the screen.
    support::playRandomly(*this, {keys, {0, 0, 370, 280}, [&] { return runProgram(); }});
    // The program must end while the lines that its views show still exist.
    stop();
}

}  // namespace
}  // namespace windowing::sample
