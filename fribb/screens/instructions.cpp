/*
 * Shows the instructions as three fixed pages, one after another. Each page is a table of labels
 * with its own positions, and showPage clears the screen, draws the table and the prompt, and
 * waits before the next page may follow.
 */
#include "fribb/screens/instructions.h"

#include <array>

#include "fribb/screens/input.h"

namespace fribb {
namespace {

constexpr int margin = 2;

// Nothing here wraps the text, so a changed line must be fitted by hand. Lines are 10 pixels apart
// and paragraphs 20. The last line is at 172 because the prompt takes 182. The number of levels is
// plain text and does not follow the level table.
constexpr std::array firstPage{
    Label{{margin, 2}, "Objective of the game", headingColour},
    Label{{margin, 22}, "Levels - When playing the levels game"},
    Label{{margin, 32}, "your goal is to complete each of the"},
    Label{{margin, 42}, "30 levels by destroying a certain color"},
    Label{{margin, 52}, "and shape of bricks a certain number"},
    Label{{margin, 62}, "of times"},
    Label{{margin, 82}, "Never Ending - When playing Never"},
    Label{{margin, 92}, "Ending you keep playing a never ending"},
    Label{{margin, 102}, "level until you lose or the power"},
    Label{{margin, 112}, "company shuts off your electricity..."},
    Label{{margin, 132}, "  During the play of the game the"},
    Label{{margin, 142}, "bricks on the board will move up"},
    Label{{margin, 152}, "towards the top of the screen at a"},
    Label{{margin, 162}, "rate set using the Difficulty setting."},
    Label{{margin, 172}, "If one of the bricks moves past the"},
};

// The first line finishes the sentence that the first page breaks off, so the two pages must be
// changed together.
constexpr std::array secondPage{
    Label{{margin, 2}, "top of the screen, the game is over."},
    Label{{margin, 12}, "You can keep this from happening by"},
    Label{{margin, 22}, "destroying the bricks.  Bricks are"},
    Label{{margin, 32}, "destroyed when a row or column of"},
    Label{{margin, 42}, "3, 4, or 5 bricks of the same color"},
    Label{{margin, 52}, "are lined up.  The tool you have to"},
    Label{{margin, 62}, "line these bricks up to be destroyed"},
    Label{{margin, 72}, "is the flipper.  You move this white"},
    Label{{margin, 82}, "cursor around the playing field using"},
    Label{{margin, 92}, "the arrow keys.  Press the space bar"},
    Label{{margin, 102}, "and the two bricks underneath the"},
    Label{{margin, 112}, "flipper will switch positions."},
    Label{{margin, 122}, "Note - You can flip a brick with an"},
    Label{{margin, 132}, "empty space if you like."},
};

constexpr std::array thirdPage{
    Label{{margin, 2}, "Q - Returns you to the main menu"},
    Label{{margin, 22}, "Press space during the"},
    Label{{margin, 32}, "intermissions to skip them."},
    Label{{margin, 42}, "P - Pauses the game"},
    Label{{margin, 52}, "You can save and restore one game"},
    Label{{margin, 62}, "using the Save and Restore commands"},
    Label{{margin, 72}, "from the main menu."},
    Label{{margin, 82}, "B - Returns you to the game"},
    Label{{margin, 92}, "in progress"},
};

// The pages differ in length, hence the span. Without the fill, the lower lines of a longer page
// would remain under a shorter one.
void showPage(Display& display, std::span<const Label> lines) {
    display.fill(wholeScreen);
    display.drawLabels(lines);
    display.drawShadowText({margin, 182}, "           (Press Space)", headingColour);
    display.presentFrame();
    waitKeyOrClick();
}

}  // namespace

// Any key or a click turns the page. Escape does no more than that, so all three pages have to be
// passed.
void showInstructions(Display& display) {
    showPage(display, firstPage);
    showPage(display, secondPage);
    showPage(display, thirdPage);
}

}  // namespace fribb
