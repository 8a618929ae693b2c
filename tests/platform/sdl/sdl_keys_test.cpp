/*
 * Feeds SDL key presses to keysFor and compares the PC key codes that come back. Each row of the
 * table pairs a position, symbol, modifiers and text with the expected keys. The high byte of a
 * code is the scan code and the low byte the character, zero where there is none.
 */
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SdlKeys, BecomeThePcKeysThatTheUserMeans) {
    struct Case {
        const char* what;
        SDL_Scancode position;
        SDL_Keycode symbol;
        Uint16 modifiers;
        const char* text;
        // Empty when the press gives no key at all.
        std::vector<Key> expected;
        Alphabet alphabet = Alphabet::latin;
    };
    const std::vector<Case> cases{
        {"French q", SDL_SCANCODE_A, 'q', 0, "q", {{0x1071}}},
        {"French comma, where M is", SDL_SCANCODE_M, ',', 0, ",", {{0x332C}}},
        {"Russian, where Q is", SDL_SCANCODE_Q, 0x439, 0, "й", {{0x1071}}},
        {"Russian Ctrl-S", SDL_SCANCODE_S, 0x44B, KMOD_LCTRL, "", {{0x1F13, shift::ctrl}}},
        {"Greek alpha", SDL_SCANCODE_A, 0x3B1, 0, "α", {{0x1EE0}}, Alphabet::other},
        {"Greek, where Q is", SDL_SCANCODE_Q, ';', 0, ";", {{0x103B}}, Alphabet::other},
        {"Alt-F and its text", SDL_SCANCODE_F, 'f', KMOD_LALT, "f", {{0x2100, shift::alt}}},
        {"Alt-F with Caps Lock", SDL_SCANCODE_F, 'f', KMOD_RALT | KMOD_CAPS, "F", {{0x2100, shift::alt}}},
        {"Alt-1", SDL_SCANCODE_1, '1', KMOD_LALT, "1", {{0x7800, shift::alt}}},
        {"AltGr-Q", SDL_SCANCODE_Q, 'q', KMOD_RALT, "@", {{0x0340}}},
        {"Shift-F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_RSHIFT, "", {{0x5400, shift::rightShift}}},
        {"Ctrl-Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_RCTRL, "", {{0x7300, shift::ctrl}}},
        {"Ctrl-2", SDL_SCANCODE_2, '2', KMOD_LCTRL, "", {{0x0300, shift::ctrl}}},
        {"Ctrl-6", SDL_SCANCODE_6, '6', KMOD_LCTRL, "", {{0x071E, shift::ctrl}}},
        {"Ctrl-minus", SDL_SCANCODE_MINUS, '-', KMOD_LCTRL, "", {{0x0C1F, shift::ctrl}}},
        {"Ctrl-1", SDL_SCANCODE_1, '1', KMOD_LCTRL, "", {}},
        {"keypad 8", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, "8", {{0x4838}}},
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, "", {{0x1C0D}}},
        {"bare Alt", SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT, "", {}},
        {"euro sign", SDL_SCANCODE_E, 'e', KMOD_RALT, "€", {}},
    };
    for (const Case& key : cases) {
        const SDL_Keysym pressed{key.position, key.symbol, key.modifiers, 0};
        EXPECT_EQ(keysFor(pressed, key.text, key.alphabet), key.expected) << key.what;
    }
}

}  // namespace
}  // namespace platform
