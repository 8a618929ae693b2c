/*
 * Shows a radio button for each of the first drives and turns a press into a message to the
 * application. A letter's index in driveLetters gives the button's place and its command, and
 * driveChosenBy goes back from the command to the letter. showDrive changes the buttons from
 * outside without sending that message.
 */
#include "story/views/drive_button_group.h"

#include <algorithm>
#include <utility>

#include "story/views/colours.h"
#include "windowing/controls/radio_button.h"
#include "windowing/graphics/text.h"
#include "windowing/views/application.h"

namespace story {

using namespace windowing;

namespace {

constexpr int mostButtons = 6;
constexpr int buttonWidth = 45;
constexpr int buttonHeight = 20;
// With six buttons at most, their commands run from 3324 to 3329.
constexpr int firstDriveCommand = 3324;

constexpr ToggleColours driveColours{.focusedBackground = crimson,
                                     .markFirst = white,
                                     .markSecond = darkGrey,
                                     .focusedMarkFirst = yellow,
                                     .focusedMarkSecond = black,
                                     .text = purple,
                                     .hotLetter = navy,
                                     .disabledText = black,
                                     .focusedText = green,
                                     .focusedHotLetter = orange};

Command driveCommand(int index) { return static_cast<Command>(firstDriveCommand + index); }

}  // namespace

DriveButtonGroup::DriveButtonGroup(Point position, std::string letters)
    : ControlGoup({position.x, position.y, lengthOf(letters) * buttonWidth, buttonHeight}, grey, white,
                  darkGrey, white, "Trash"),
      driveLetters(std::move(letters)) {
    setName("DriveButtonGroup");
    // Reads driveLetters, since letters has been moved from; the base class took its width before
    // that. With "ACD", D gets x 90 and command 3326.
    for (int index = 0; index < std::min(lengthOf(driveLetters), mostButtons); ++index) {
        const std::string label{hotLetterMarker, driveLetters[index], hotLetterMarker, ':'};
        add<RadioButton>({index * buttonWidth, 0, buttonWidth, buttonHeight}, grey, driveColours, label,
                         driveCommand(index));
    }
}

std::optional<char> DriveButtonGroup::driveChosenBy(const Event& event) const {
    // Undoes driveCommand: 3326 gives 2. Other commands give an index outside the letters, and
    // once closing is set nothing is accepted.
    const int index = static_cast<int>(event.command) - firstDriveCommand;
    const bool isOurs = event.kind == EventKind::broadcast && event.info.view() == this &&
                        !state.has(ViewState::closing) && index >= 0 && index < lengthOf(driveLetters);
    return isOurs ? std::optional(driveLetters[index]) : std::nullopt;
}

void DriveButtonGroup::showDrive(char letter) {
    // An unknown letter gives npos, which is not below mostButtons, so no child matches and button
    // stays null.
    const std::size_t index = driveLetters.find(letter);
    auto* button = dynamic_cast<RadioButton*>(findChild([&](const View& child) {
        return index < mostButtons &&
               dynamic_cast<const RadioButton&>(child).command == driveCommand(static_cast<int>(index));
    }));
    Event othersOff = broadcastEvent(Command::radioSelected, button);
    // Goes past this class's own handleEvent, which would tell the application and would
    // dereference button even when it is null.
    Group::handleEvent(othersOff);
    if (button != nullptr) {
        button->setOn(Redraw::yes);
        button->select();
    }
}

void DriveButtonGroup::handleEvent(Event& event) {
    Group::handleEvent(event);
    if (event.isKey(key::left) || event.isKey(key::right)) {
        selectAdjacent(event.keyCode == key::right ? Direction::forward : Direction::backward);
        markHandled(event);
    } else if (event.isBroadcast(Command::radioSelected) && owner != nullptr) {
        select();
        sendEvent(application, EventKind::broadcast, dynamic_cast<RadioButton&>(*event.info.view()).command,
                  this);
    }
}

void DriveButtonGroup::draw() {
    View::draw();
    Group::draw();
}

void DriveButtonGroup::tearDown() {
    // Set before the base class tears the group down, so that driveChosenBy turns down broadcasts
    // sent meanwhile.
    setState(ViewState::closing, true, Redraw::no);
    ControlGoup::tearDown();
}

}  // namespace story
