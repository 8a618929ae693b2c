#pragma once

#include <optional>
#include <string>

#include "windowing/controls/control_goup.h"

namespace story {

// A row of radio buttons for the first six drives. Pressing one broadcasts that button's command to the
// application, about this group.
class DriveButtonGroup : public windowing::ControlGoup {
public:
    DriveButtonGroup(windowing::Point position, std::string letters);

    // The drive that the event asks for, if it is this group's broadcast.
    std::optional<char> driveChosenBy(const windowing::Event& event) const;

    // Switches on the drive's button, or none if it has none, and tells nobody.
    void showDrive(char letter);

    void handleEvent(windowing::Event& event) override;
    void draw() override;
    void tearDown() override;

private:
    std::string driveLetters;
};

}  // namespace story
