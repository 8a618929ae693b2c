#pragma once

#include <string_view>

#include "platform/code_page.h"
#include "windowing/graphics/text.h"
#include "windowing/input/alt_keys.h"
#include "windowing/views/view.h"

namespace windowing {

// Whether a key presses a labelled control: Space while it has the focus, Alt with its hot letter, or the
// bare letter once the view that has the focus has let it pass.
inline bool pressesControl(KeyCode keyCode, const View& control, std::string_view label) {
    const char typed = platform::upperCase(platform::characterOf(keyCode));
    if (typed == ' ' && control.state.has(ViewState::focused)) {
        return true;
    }
    const char letter = hotLetterOf(label);
    return letter != 0 && (altKeyChar(keyCode) == letter || (typed == letter && control.isInLatePhase()));
}

}  // namespace windowing
