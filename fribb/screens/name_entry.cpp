#include "fribb/screens/name_entry.h"

#include <string>

#include "fribb/screens/input.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/waiting.h"

namespace fribb {
namespace {

constexpr std::size_t longestName = 12;
constexpr char enter = platform::characterOf(platform::key::enter);
constexpr char escape = platform::characterOf(platform::key::escape);
constexpr char backspace = platform::characterOf(platform::key::backspace);

// In the mouse driver's coordinates. Nothing on the screen marks them.
constexpr Rect acceptArea{50, 35, 40, 20};
constexpr Rect cancelArea{92, 35, 40, 20};

bool isPressedIn(Rect area) {
    const platform::MousePosition mouse = platform::mousePosition();
    return platform::isButtonDown(platform::MouseButton::left) && mouse.x >= area.x &&
           mouse.x < area.x + area.width && mouse.y >= area.y && mouse.y < area.y + area.height;
}

// A click ends the entry as the button goes down, but the release is waited for here, or it would also end
// the screen after this one.
void waitForRelease() {
    while (platform::isButtonDown(platform::MouseButton::left)) {
        platform::waitForInput();
    }
}

// A key without a character, such as an arrow, gives 0.
char waitCharacter() {
    while (!platform::keyWaiting()) {
        if (isPressedIn(acceptArea)) {
            waitForRelease();
            return enter;
        }
        if (isPressedIn(cancelArea)) {
            waitForRelease();
            return escape;
        }
        platform::waitForInput();
    }
    return platform::characterOf(platform::readKey()->code);
}

// The few signs between the two alphabets come along.
bool isNameCharacter(char character) {
    return (character >= 'A' && character <= 'z') || (character >= '0' && character <= '9') ||
           character == '.' || character == ' ';
}

}  // namespace

void enterName(Display& display, const std::function<void(std::string_view)>& onChange) {
    display.drawBox({56, 56, 152, 42});
    display.drawShadowText({70, 60}, "Enter your name");
    display.presentFrame();
    discardInput();

    std::string name;
    for (char typed = waitCharacter(); typed != enter && typed != escape; typed = waitCharacter()) {
        if (typed == backspace && !name.empty()) {
            name.pop_back();
        } else if (isNameCharacter(typed) && name.size() < longestName) {
            name += typed;
        }
        onChange(name);
        display.fill({72, 79, 120, 11});
        display.drawShadowText({72, 80}, name);
        display.presentFrame();
    }
}

}  // namespace fribb
