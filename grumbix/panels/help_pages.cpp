/*
 * Shows two pages of help in turn on the same panel. A page returns as soon as there is a key or
 * click, with its button still raised, and the next call draws the press: showHelpPage2 pushes the
 * button of page one, and closeHelp that of page two. The calls therefore belong in the order page
 * one, page two, close.
 */
#include "grumbix/panels/help_pages.h"

#include <array>
#include <span>
#include <string_view>

#include "grumbix/drawing/bevel_box.h"
#include "grumbix/drawing/buttons.h"
#include "grumbix/drawing/palette.h"

namespace grumbix {
namespace {

constexpr Label heading{{7, 35}, "Grumbix Help"};
constexpr TextPosition firstLine{9, 21};
// Both pages use the same outline, so More gives way to OK in the same place.
constexpr Box buttonOutline{274, 364, 365, 384};
constexpr Button moreButton{buttonOutline, {{24, 39}, "More"}};
constexpr Button okButton{buttonOutline, {{24, 40}, "OK"}};

// Each string is one row of the screen, so the text is broken by hand. These 13 lines fill rows 9
// to 21, and the button's label is on row 24.
constexpr auto page1 = std::to_array<std::string_view>({
    "  The object of this game is to get best",
    "score by removing blocks. You can remove",
    "blocks of the same color which are",
    "connected vertically or diagonally. You",
    "can't remove a single isolated block.",
    "  Click on a block to select it. Click",
    "on it once more to remove the selected",
    "blocks. To de-select, click on an empty",
    "space or an unselected block.",
    "  The blocks above the removed blocks",
    "fall down to fill any spaces. If a whole",
    "column is removed, the left columns move",
    "over to fill it.",
});

constexpr auto page2 = std::to_array<std::string_view>({
    "  The game ends when no more blocks can",
    "be removed. You get (n-2)x(n-2) points",
    "for the n blocks in the removed area.",
    "The final score is the current score",
    "minus the blocks left. 200 bonus points",
    "are awarded if all the blocks are",
    "removed.",
    "  To get better scores, try to",
    "consolidate small areas into large",
    "ones before removing them.",
    "",
    "  Good luck!",
});

void showPage(Controls& controls, std::span<const std::string_view> lines, const Button& button) {
    // Drawn again for each page, since page two has one line fewer and would not cover all of page
    // one.
    drawPanel();
    print(heading, colour::white);
    TextPosition at = firstLine;
    for (const std::string_view line : lines) {
        print(at, line, colour::black);
        ++at.row;
    }
    drawButton(button);
    controls.waitForKeyOrClick();
}

}  // namespace

void showHelpPage1(Controls& controls) { showPage(controls, page1, moreButton); }

void showHelpPage2(Controls& controls) {
    drawPressed(moreButton.outline);
    controls.holdButton();
    showPage(controls, page2, okButton);
}

void closeHelp(Controls& controls) {
    drawPressed(okButton.outline);
    controls.holdButton();
}

}  // namespace grumbix
