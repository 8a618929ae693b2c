#include "grumbix/panels/name_entry.h"

#include "grumbix/drawing/buttons.h"
#include "grumbix/drawing/palette.h"
#include "grumbix/panels/choice.h"
#include "grumbix/panels/hall_of_fame_panel.h"

namespace grumbix {
namespace {

constexpr Button okButton{{290, 349, 350, 369}, {{23, 40}, "OK"}};
constexpr int typingColour = colour::darkGrey;

void showNameEntry(const HallOfFame& table, std::size_t place) {
    drawScoreTable(table);
    drawRankAndScore(place, table.entries[place].score, typingColour);
    drawButton(okButton);
}

void drawNameField(std::size_t place, const std::string& name) {
    print(namePosition(place), name + '_' + std::string(longestName - name.size(), ' '), typingColour);
}

bool isControlCharacter(char character) { return static_cast<unsigned char>(character) < ' '; }

}  // namespace

void NameEntry::takeWinnerName(HallOfFame table, std::size_t place, int finalScore) {
    table.insert({finalScore, newName});
    showNameEntry(table, place);
    drawNameField(place, newName);

    // Enter is a play key, and OK lies where Undo was: what was meant for the game must not accept the name.
    controls.dropAllInput();
    controls.waitForRelease();

    nameEntryLoop(place);
    pushButton(controls, okButton.outline);
}

void NameEntry::nameEntryLoop(std::size_t place) {
    while (true) {
        switch (const char character = nextCharacter()) {
        case ascii::enter:
        case ascii::ctrlC:
            return;
        case ascii::escape:
            newName.clear();
            break;
        case ascii::backspace:
        case ascii::del:
            if (!newName.empty()) {
                newName.pop_back();
            }
            break;
        default:
            appendNameChar(character);
        }
        drawNameField(place, newName);
    }
}

// A click on OK counts as Enter.
char NameEntry::nextCharacter() {
    while (true) {
        const MouseStatus mouse = controls.mouseStatus();
        if (mouse.buttonDown && okButton.outline.inside().contains(mouse.position)) {
            return ascii::enter;
        }
        const std::optional<KeyText> key = controls.readKey();
        if (!key) {
            controls.waitForInput();
        } else if (!key->isExtended) {
            return key->character;
        }
    }
}

// In the score file a double quote would end the name, and a control character could end the line.
void NameEntry::appendNameChar(char character) {
    if (newName.size() < longestName && !isControlCharacter(character)) {
        newName += character == '"' ? '\'' : character;
    }
}

}  // namespace grumbix
