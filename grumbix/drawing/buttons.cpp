/*
 * Holds the place and label of each command button and draws buttons in two parts, text and bevel.
 * The parts can be called apart, so that a caller with touching buttons can print all the labels
 * before it draws the outlines.
 */
#include "grumbix/drawing/buttons.h"

#include <array>

#include "grumbix/drawing/bevel_box.h"
#include "grumbix/drawing/palette.h"

namespace grumbix {
namespace {

// In the order of CommandCode.
constexpr std::array commandButtons{
    Button{{161, 351, 220, 366}, {{23, 23}, "~New"}},   Button{{221, 351, 280, 366}, {{23, 29}, "~Restart"}},
    Button{{281, 351, 340, 366}, {{23, 38}, "~Undo"}},  Button{{161, 367, 220, 382}, {{24, 23}, "E~xit"}},
    Button{{221, 367, 280, 382}, {{24, 30}, "~Help"}},  Button{{281, 367, 340, 382}, {{24, 37}, "S~cores"}},
    Button{{161, 335, 220, 350}, {{22, 22}, "~About"}}, Button{{221, 335, 280, 350}, {{22, 30}, "~Sound"}},
    Button{{161, 319, 220, 334}, {{21, 22}, " ~Key "}},
};

}  // namespace

void drawButtonLabel(const Label& label) {
    TextPosition at = label.at;
    bool isHot = false;
    for (const char character : label.text) {
        if (character != '~') {
            print(at, {&character, 1}, isHot ? colour::darkGrey : colour::black);
            ++at.column;
        }
        // Only the character right after a tilde is hot. In "E~xit" the E is black, the tilde
        // takes no column, the x is dark grey and the rest is black again.
        isHot = character == '~';
    }
}

void drawButton(const Button& button) {
    drawButtonLabel(button.label);
    drawBevelBox(button.outline);
}

Button commandButton(CommandCode command, bool keyMode) {
    Button button = commandButtons.at(static_cast<std::size_t>(command));
    if (command == CommandCode::mouseOrKey && keyMode) {
        // This prints five characters, as " ~Key " does with its spaces, so either label fully
        // covers the other.
        button.label.text = "~Mouse";
    }
    return button;
}

}  // namespace grumbix
