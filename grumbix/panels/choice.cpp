/*
 * Waits for a key or click that takes one of two buttons, then shows that button pressed. Each
 * pass reads at most one key and sleeps only when there was none, so keys that fit neither choice
 * are used up without a wait.
 */
#include "grumbix/panels/choice.h"

#include "grumbix/drawing/bevel_box.h"
#include "grumbix/drawing/effect_boxes.h"

namespace grumbix {
namespace {

constexpr Choice yes{yesButton, "Y\r\x03"};  // also Enter and Ctrl-C
constexpr Choice no{noButton, "N\x1B"};      // also Esc

bool isTaken(const Choice& choice, const std::optional<KeyText>& key, const MouseStatus& mouse) {
    if (key) {
        // An extended key holds a scan code, which could equal one of the letters.
        return !key->isExtended && choice.keys.find(key->upperCase()) != std::string_view::npos;
    }
    return mouse.buttonDown && choice.outline.inside().contains(mouse.position);
}

}  // namespace

void pushButton(Controls& controls, Box outline) {
    // Taken before the wait for release, so that a long press counts towards the time given to
    // linger.
    const platform::Duration pressedAt = platform::now();
    drawPressed(outline);
    controls.waitUntilIdle();
    controls.linger(pressedAt);
}

bool choose(Controls& controls, const Choice& first, const Choice& second) {
    while (true) {
        const std::optional<KeyText> key = controls.readKey();
        for (const Choice* choice : {&first, &second}) {
            if (isTaken(*choice, key, controls.mouseStatus())) {
                pushButton(controls, choice->outline);
                return choice == &first;
            }
        }
        if (!key) {
            controls.waitForInput();
        }
    }
}

bool askYesNo(Controls& controls, EffectCode question) {
    drawByCode(question);
    return choose(controls, yes, no);
}

}  // namespace grumbix
