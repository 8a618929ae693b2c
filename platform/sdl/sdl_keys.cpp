/*
 * Turns one SDL key press, with the text it typed, into PC key codes and shift flags. `keysFor`
 * first takes AltGr out of the modifiers, then tries three routes in order: the codes fixed for a
 * key, a Ctrl or Alt combination, and the typed characters. A route that has no code for the press
 * yields `noKey`, which is dropped at the end. Nothing is remembered between calls, so the caller
 * passes the alphabet of the layout in each time.
 */
#include "platform/sdl/sdl_keys.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>

#include "platform/code_page.h"

namespace platform {
namespace {

// Marks a press that yields nothing. `keysFor` erases entries with this code, so no real key may
// use 0.
constexpr KeyCode noKey = 0;

// A key whose codes do not depend on the layout.
struct FixedKey {
    SDL_Keycode symbol;
    KeyCode plain;
    KeyCode shifted;
    KeyCode withCtrl;
    KeyCode withAlt;
};

// Tab shows how the columns differ: Shift gives `key::shiftTab`, Ctrl gives 0x9400, and Alt gives
// `noKey`, so that Alt+Tab produces no key at all.
constexpr std::array fixedKeys{
    FixedKey{SDLK_ESCAPE, key::escape, key::escape, key::escape, 0x0100},
    FixedKey{SDLK_BACKSPACE, key::backspace, key::backspace, 0x0E7F, 0x0E00},
    FixedKey{SDLK_TAB, key::tab, key::shiftTab, 0x9400, noKey},
    FixedKey{SDLK_RETURN, key::enter, key::enter, 0x1C0A, 0x1C00},
    FixedKey{SDLK_KP_ENTER, key::enter, key::enter, 0x1C0A, 0xA600},
    FixedKey{SDLK_HOME, key::home, key::home, 0x7700, 0x9700},
    FixedKey{SDLK_UP, key::up, key::up, 0x8D00, 0x9800},
    FixedKey{SDLK_PAGEUP, key::pageUp, key::pageUp, 0x8400, 0x9900},
    FixedKey{SDLK_LEFT, key::left, key::left, key::ctrlLeft, 0x9B00},
    FixedKey{SDLK_RIGHT, key::right, key::right, key::ctrlRight, 0x9D00},
    FixedKey{SDLK_END, key::end, key::end, 0x7500, 0x9F00},
    FixedKey{SDLK_DOWN, key::down, key::down, 0x9100, 0xA000},
    FixedKey{SDLK_PAGEDOWN, key::pageDown, key::pageDown, 0x7600, 0xA100},
    FixedKey{SDLK_INSERT, key::insert, key::insert, 0x9200, 0xA200},
    FixedKey{SDLK_DELETE, key::del, key::del, 0x9300, 0xA300},
    FixedKey{SDLK_KP_DIVIDE, 0x352F, 0x352F, 0x9500, 0xA400},
    FixedKey{SDLK_KP_MULTIPLY, 0x372A, 0x372A, 0x9600, 0x3700},
    FixedKey{SDLK_KP_MINUS, 0x4A2D, 0x4A2D, 0x8E00, 0x4A00},
    FixedKey{SDLK_KP_PLUS, 0x4E2B, 0x4E2B, 0x9000, 0x4E00},
    FixedKey{SDLK_KP_5, 0x4C00, 0x4C00, 0x8F00, noKey},
    FixedKey{SDLK_F11, 0x8500, 0x8700, 0x8900, 0x8B00},
    FixedKey{SDLK_F12, 0x8600, 0x8800, 0x8A00, 0x8C00},
};

// The keypad's digits are the cursor keys, with a character added when they type one.
struct KeypadKey {
    SDL_Keycode symbol;
    SDL_Keycode cursorKey;
};

// The 5 has no cursor key to stand for, so it maps to itself and is found under its own symbol in
// `fixedKeys`.
constexpr std::array keypadKeys{
    KeypadKey{SDLK_KP_0, SDLK_INSERT},      KeypadKey{SDLK_KP_1, SDLK_END},
    KeypadKey{SDLK_KP_2, SDLK_DOWN},        KeypadKey{SDLK_KP_3, SDLK_PAGEDOWN},
    KeypadKey{SDLK_KP_4, SDLK_LEFT},        KeypadKey{SDLK_KP_5, SDLK_KP_5},
    KeypadKey{SDLK_KP_6, SDLK_RIGHT},       KeypadKey{SDLK_KP_7, SDLK_HOME},
    KeypadKey{SDLK_KP_8, SDLK_UP},          KeypadKey{SDLK_KP_9, SDLK_PAGEUP},
    KeypadKey{SDLK_KP_PERIOD, SDLK_DELETE},
};

// With Ctrl, three keys of the top row type the control characters of the signs above them: @, ^ and _.
struct ControlSign {
    char key;
    char control;
};

constexpr std::array controlSigns{ControlSign{'2', '\x00'}, ControlSign{'6', '\x1E'},
                                  ControlSign{'-', '\x1F'}};

bool isLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

// The two Shift keys keep separate flags, while Ctrl and Alt are each one flag for both sides.
std::uint8_t shiftFlagsOf(unsigned modifiers) {
    return static_cast<std::uint8_t>(((modifiers & KMOD_RSHIFT) != 0 ? shift::rightShift : 0) |
                                     ((modifiers & KMOD_LSHIFT) != 0 ? shift::leftShift : 0) |
                                     ((modifiers & KMOD_CTRL) != 0 ? shift::ctrl : 0) |
                                     ((modifiers & KMOD_ALT) != 0 ? shift::alt : 0));
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    for (const char character : text) {
        const auto byte = static_cast<std::uint8_t>(character);
        // A byte of the form 10xxxxxx continues the character before it; any other byte starts a
        // new one. A continuation with nothing before it is dropped.
        if ((byte & 0xC0) != 0x80) {
            // The shift binds tighter than the `&`, so the mask loses one bit for each leading
            // one. For C3 A9, C3 has two, leaving 0xC3 & 0x3F = 3; the next byte makes it 3 << 6 |
            // 0x29 = 0xE9.
            result += static_cast<char32_t>(byte & 0xFF >> std::countl_one(byte));
        } else if (!result.empty()) {
            result.back() = result.back() << 6 | (byte & 0x3F);
        }
    }
    return result;
}

std::optional<FixedKey> fixedKeyFor(SDL_Keycode symbol) {
    // F1 to F10 have consecutive symbols and codes, so they are computed. F3 has index 2 and gets
    // 0x56 with Shift, 0x60 with Ctrl and 0x6A with Alt. F11 and F12 do not continue these runs
    // and stand in the table.
    if (symbol >= SDLK_F1 && symbol <= SDLK_F10) {
        const int index = symbol - SDLK_F1;
        return FixedKey{symbol, key::function(index + 1), makeKeyCode(0x54 + index),
                        makeKeyCode(0x5E + index), makeKeyCode(0x68 + index)};
    }
    const auto* found = std::ranges::find(fixedKeys, symbol, &FixedKey::symbol);
    return found != fixedKeys.end() ? std::optional(*found) : std::nullopt;
}

// An empty result means that the key is not a fixed one and the other routes should be tried. A
// result holding `noKey` is different: the key is known, but this combination yields nothing, and
// the search ends there.
std::optional<KeyCode> fixedCode(SDL_Keycode symbol, unsigned modifiers, std::string_view text) {
    const auto* keypad = std::ranges::find(keypadKeys, symbol, &KeypadKey::symbol);
    const bool onKeypad = keypad != keypadKeys.end();
    const auto fixed = fixedKeyFor(onKeypad ? keypad->cursorKey : symbol);
    if (!fixed) {
        return std::nullopt;
    }
    // Alt is tested before Ctrl, and Ctrl before Shift, so with several held the first of these
    // decides the code.
    if ((modifiers & KMOD_ALT) != 0) {
        return fixed->withAlt;
    }
    if ((modifiers & KMOD_CTRL) != 0) {
        return fixed->withCtrl;
    }
    // A keypad key that typed a character keeps the scan code of its cursor key: 7 becomes the
    // scan code of `key::home` with the character '7'. Without text the same key is plain Home.
    if (onKeypad && text.size() == 1) {
        return makeKeyCode(scanCodeOf(fixed->plain), text.front());
    }
    return (modifiers & KMOD_SHIFT) != 0 ? fixed->shifted : fixed->plain;
}

bool isOfAnotherScript(char32_t character) {
    constexpr char32_t firstGreek = 0x370;
    constexpr char32_t firstPunctuation = 0x2000;
    // Accented Latin letters lie below this range and signs such as the euro above it, so neither
    // counts as another script.
    return character >= firstGreek && character < firstPunctuation;
}

// On a layout for another script, a letter key stands for the Latin letter in its position. So does one that
// types a sign there, as Q does in Greek and Hebrew.
std::optional<char> letterByPosition(const SDL_Keysym& pressed, char32_t typed, Alphabet alphabet) {
    // A sign counts only when the whole layout is of another script. On a French layout the key in
    // the position of M types a comma, and that has to remain a comma.
    const bool standsIn = isOfAnotherScript(typed) || (alphabet == Alphabet::other && !isLetter(typed));
    if (!standsIn || pressed.scancode < SDL_SCANCODE_A || pressed.scancode > SDL_SCANCODE_Z) {
        return std::nullopt;
    }
    // SDL numbers the scancodes A to Z in a row, by position on a US keyboard. The key that types
    // a Greek alpha is at A and gives 'a'. The result is lower case, so callers add capitals
    // themselves.
    return static_cast<char>('a' + (pressed.scancode - SDL_SCANCODE_A));
}

KeyCode combinationCode(const SDL_Keysym& pressed, unsigned modifiers, Alphabet alphabet) {
    const auto symbol = static_cast<char32_t>(pressed.sym);
    // Works from the key's own symbol and not from typed text, since a combination may type none.
    // A symbol that the code page lacks becomes '\0'.
    const char character =
        letterByPosition(pressed, symbol, alphabet).value_or(toCodePage(symbol).value_or('\0'));
    if (character == ' ') {
        return key::space;
    }
    if ((modifiers & KMOD_ALT) != 0) {
        return key::alt(character);
    }
    // The range from '[' to ']' takes in the backslash between them.
    const bool hasControlCharacter = isLetter(character) || (character >= '[' && character <= ']');
    if (hasControlCharacter) {
        return key::ctrl(character);
    }
    // Ctrl+2 is found here and becomes the scan code of '2' with character 0. A character without
    // an entry, such as '3', yields `noKey`.
    const auto* sign = std::ranges::find(controlSigns, character, &ControlSign::key);
    return sign != controlSigns.end() ? makeKeyCode(scanCodeOf(key::typing(character)), sign->control)
                                      : noKey;
}

KeyCode typedCode(const SDL_Keysym& pressed, char32_t typed, Alphabet alphabet) {
    const auto character = toCodePage(typed);
    // The letter in the key's position supplies the scan code, while the typed character is kept
    // if the code page has it. If not, the Latin letter is typed instead: a Cyrillic letter on the
    // A key would then give 'a' or 'A'.
    if (const auto letter = letterByPosition(pressed, typed, alphabet)) {
        // Shift and Caps Lock cancel each other, so exactly one of them makes a capital.
        const bool isCapital = ((pressed.mod & KMOD_SHIFT) != 0) != ((pressed.mod & KMOD_CAPS) != 0);
        return makeKeyCode(scanCodeOf(key::typing(*letter)),
                           character.value_or(isCapital ? upperCase(*letter) : *letter));
    }
    return character ? key::typing(*character) : noKey;
}

// The right Alt key is AltGr when it makes a key type something other than its own character.
unsigned withoutAltGr(const SDL_Keysym& pressed, std::u32string_view typed) {
    // Without text there is no sign of AltGr, and right Alt stays an ordinary Alt.
    if (typed.empty()) {
        return pressed.mod;
    }
    const auto own = static_cast<char32_t>(pressed.sym);
    // Setting bit 0x20 turns a capital into its small letter, so Shift+Q still counts as Q typing
    // itself. On a German layout right Alt+Q types @, which differs from 'q'; the Alt is removed
    // and the @ goes through as typed text.
    const bool typesItself = typed.front() == own || (isLetter(own) && (typed.front() | 0x20) == own);
    return typesItself ? pressed.mod : pressed.mod & ~KMOD_RALT;
}

}  // namespace

Alphabet layoutAlphabet() {
    // One key is enough to tell: the A position gives alpha on a Greek layout, and 'q', still
    // Latin, on a French one.
    const auto onLetterKey = static_cast<char32_t>(SDL_GetKeyFromScancode(SDL_SCANCODE_A));
    return isOfAnotherScript(onLetterKey) ? Alphabet::other : Alphabet::latin;
}

std::vector<Key> keysFor(const SDL_Keysym& pressed, std::string_view text, Alphabet alphabet) {
    if ((pressed.mod & KMOD_GUI) != 0) {
        return {};  // meant for the desktop
    }
    const std::u32string typed = decodeUtf8(text);
    const unsigned modifiers = withoutAltGr(pressed, typed);
    // Taken from the reduced modifiers, so that a program does not see Alt held for a character
    // typed with AltGr.
    const std::uint8_t flags = shiftFlagsOf(modifiers);

    std::vector<Key> keys;
    if (const auto code = fixedCode(pressed.sym, modifiers, text)) {
        keys.push_back({*code, flags});
    } else if ((modifiers & (KMOD_CTRL | KMOD_ALT)) != 0) {
        keys.push_back({combinationCode(pressed, modifiers, alphabet), flags});
    } else {
        // Text of several characters becomes one key for each, all with the same flags. A press
        // without text adds nothing.
        for (const char32_t character : typed) {
            keys.push_back({typedCode(pressed, character, alphabet), flags});
        }
    }
    std::erase_if(keys, [](const Key& key) { return key.code == noKey; });
    return keys;
}

}  // namespace platform
