/*
 * Keeps the pointer's look and the mouse state that the program sees. The arrow is drawn as text
 * and turned into two masks at compile time. reset installs it, apply records a press or release,
 * and visiblePointer gives the shape only while no hide is outstanding.
 */
#include "platform/mouse_driver.h"

#include <string_view>

namespace platform {
namespace {

// '#' is black and 'o' white.
constexpr PointerShape pointerFrom(const std::array<std::string_view, 16>& rows, int hotX, int hotY) {
    PointerShape shape{.hotX = hotX, .hotY = hotY};
    for (std::size_t y = 0; y < rows.size(); ++y) {
        unsigned covered = 0;
        unsigned white = 0;
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            // Column 0 is bit 15. The row "#o#" covers 0xE000 and is white at 0x4000, so its
            // screen mask is 0x1FFF. Columns past the text stay uncovered and show the picture.
            covered |= rows[y][x] != '.' ? 0x8000U >> x : 0;
            white |= rows[y][x] == 'o' ? 0x8000U >> x : 0;
        }
        shape.screenMask[y] = static_cast<std::uint16_t>(~covered);
        shape.cursorMask[y] = static_cast<std::uint16_t>(white);
    }
    return shape;
}

constexpr std::array<std::string_view, 16> arrowRows{
    "##.........",  //
    "#o#........",  //
    "#oo#.......",  //
    "#ooo#......",  //
    "#oooo#.....",  //
    "#ooooo#....",  //
    "#oooooo#...",  //
    "#ooooooo#..",  //
    "#oooooooo#.",  //
    "#ooooo#####",  //
    "#oo#oo#....",  //
    "#o#.#oo#...",  //
    "##..#oo#...",  //
    ".....#oo#..",  //
    ".....#oo#..",  //
    "......##...",
};

constexpr PointerShape standardArrow = pointerFrom(arrowRows, 0, 0);

}  // namespace

void MouseDriver::reset() {
    // Starts hidden: one showPointer brings the count to 0.
    hideCount = 1;
    shape = standardArrow;
    least = {0, 0};
    most = {639, 479};
    handler = nullptr;
}

void MouseDriver::apply(const MouseClick& click) {
    const auto bit = static_cast<unsigned>(click.button);
    buttons = click.pressed ? buttons | bit : buttons & ~bit;
    framePosition = click.position;
}

std::optional<PointerShape> MouseDriver::visiblePointer() const {
    if (hideCount > 0) {
        return std::nullopt;
    }
    return shape;
}

}  // namespace platform
