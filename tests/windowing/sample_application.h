#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "support/machine_test.h"
#include "windowing/controls/button.h"
#include "windowing/controls/text_scroller.h"
#include "windowing/dialogs/dialog.h"
#include "windowing/dialogs/message_box.h"
#include "windowing/views/application.h"
#include "windowing/views/desktop.h"

namespace windowing::sample {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Command open{1001};
constexpr Command save{1002};
constexpr Command firstFile{1003};
constexpr Command secondFile{1004};
constexpr Command paste{1005};
constexpr HintContext openHint{1000};

constexpr Colour desktopColour = 3;
constexpr Colour barColour = 1;
constexpr Colour selectionColour = 2;
constexpr Colour paper = 7;
constexpr Colour light = 15;
constexpr Colour dark = 8;
constexpr Colour ink = 0;
constexpr Colour hot = 4;
constexpr FrameColours frameColours{light, dark, 14, 5, 6};
constexpr ButtonColours buttonColours{light, dark, ink, hot, 6, 9};
constexpr ScrollBarColours barColours{light, dark, light, dark, ink, 14};
constexpr TextScrollerColours textColours{light, dark, ink};

// With this a window's corner is at (100, 100) on the screen, and its client's at `clientCorner`.
constexpr Bounds usualBounds{100, 70, 300, 200};
constexpr Point clientCorner{106, 133};

// A user in front of a small program with a menu bar, a desktop and a status line:
//   File: Open (Ctrl-O), Save, a separator, Recent (First, Second), Exit (Alt-X)
//   Edit: Paste
//   Void: nothing
class ApplicationTest : public support::MachineTest {
public:
    // What the program does before its main loop, and before it gives way to Command::quit.
    std::function<void()> beforeMainLoop = [] {};
    std::function<bool()> mayQuit = [] { return true; };

    // The program's own commands that have reached it, and the answers of its modal runs.
    std::vector<Command> commands;
    std::vector<Command> answers;

    std::function<void()> task;

    int runProgram();

protected:
    void SetUp() override { restart(); }
    void restart();

    // Has the program do something when it next takes an event, in whatever loop that is.
    void perform(std::function<void()> action);

    // Both return once the view is showing.
    Window& openWindow(
        const std::function<void(Window&)>& fill = [](Window&) {}, const Bounds& bounds = usualBounds);
    void runDialog(const std::function<ViewPtr<Dialog>()>& make);
    void ask(const std::string& question, Flags<ButtonKind> buttons = ButtonKind::yes | ButtonKind::no);

    void waitTicks(int ticks) { wait(ticks * platform::tickLength); }
    void drag(Point from, Point to);
    void clickAt(Point at) { click(at.x, at.y); }
    int pixelAt(Point at) const { return pixel(at.x, at.y); }
    int colourOf(std::string_view text) const {
        return find(text).value_or(support::TextSpot{.colour = -1}).colour;
    }
    bool screenIs(const platform::Page& picture) const { return screen() == picture; }

    // The colours of a stretch of the screen, as hexadecimal digits with a blank between the rows.
    std::string pixelsIn(const Rect& area) const;
};

// "Line 0.", "Line 1." and so on.
class NumberedLines {
public:
    explicit NumberedLines(int count);
    LineTable table() const { return views; }

private:
    std::vector<std::string> lines;
    std::vector<std::string_view> views;
};

ViewPtr<Dialog> makeHelp(LineTable lines);

}  // namespace windowing::sample
