#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

// The scan code in the high byte; the character, or 0 for a key without one, in the low byte.
using KeyCode = std::uint16_t;

constexpr KeyCode makeKeyCode(int scanCode, char character = 0) {
    return static_cast<KeyCode>(scanCode << 8 | static_cast<std::uint8_t>(character));
}

constexpr int scanCodeOf(KeyCode code) { return code >> 8; }
constexpr char characterOf(KeyCode code) { return static_cast<char>(code & 0xFF); }

// The keys that type no visible character, and the combinations that have codes of their own.
namespace key {
constexpr KeyCode escape = 0x011B;
constexpr KeyCode backspace = 0x0E08;
constexpr KeyCode tab = 0x0F09;
constexpr KeyCode shiftTab = 0x0F00;
constexpr KeyCode enter = 0x1C0D;
constexpr KeyCode space = 0x3920;
constexpr KeyCode home = 0x4700;
constexpr KeyCode up = 0x4800;
constexpr KeyCode pageUp = 0x4900;
constexpr KeyCode left = 0x4B00;
constexpr KeyCode right = 0x4D00;
constexpr KeyCode end = 0x4F00;
constexpr KeyCode down = 0x5000;
constexpr KeyCode pageDown = 0x5100;
constexpr KeyCode insert = 0x5200;
constexpr KeyCode del = 0x5300;
constexpr KeyCode ctrlLeft = 0x7300;
constexpr KeyCode ctrlRight = 0x7400;

// F1 to F10.
constexpr KeyCode function(int number) { return makeKeyCode(0x3A + number); }

// The key that types a character. One that no key of the PC keyboard types has scan code 0.
constexpr KeyCode typing(char character) {
    struct Row {
        int firstScanCode;
        std::string_view plain;
        std::string_view shifted;
    };
    constexpr std::array rows{
        Row{0x02, "1234567890-=", "!@#$%^&*()_+"},
        Row{0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
        Row{0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
        Row{0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
        Row{0x39, " ", " "},
    };
    for (const Row& row : rows) {
        for (const std::string_view keys : {row.plain, row.shifted}) {
            if (const auto at = keys.find(character); at != std::string_view::npos) {
                return makeKeyCode(row.firstScanCode + static_cast<int>(at), character);
            }
        }
    }
    return makeKeyCode(0, character);
}

constexpr KeyCode ctrl(char letter) {
    return makeKeyCode(scanCodeOf(typing(letter)), static_cast<char>(letter & 0x1F));
}

// With Alt the row of digits has scan codes of its own.
constexpr KeyCode alt(char character) {
    const int scanCode = scanCodeOf(typing(character));
    const bool inDigitRow = scanCode >= scanCodeOf(typing('1')) && scanCode <= scanCodeOf(typing('='));
    return makeKeyCode(inDigitRow ? scanCode + 0x76 : scanCode);
}
}  // namespace key

// The bits of Key::shiftFlags.
namespace shift {
constexpr std::uint8_t rightShift = 0x01;
constexpr std::uint8_t leftShift = 0x02;
constexpr std::uint8_t ctrl = 0x04;
constexpr std::uint8_t alt = 0x08;
}  // namespace shift

struct Key {
    KeyCode code = 0;
    std::uint8_t shiftFlags = 0;

    bool operator==(const Key&) const = default;
};

}  // namespace platform
