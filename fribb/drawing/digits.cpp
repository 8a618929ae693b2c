#include "fribb/drawing/digits.h"

namespace fribb {

std::string splitDigits(std::int32_t number) {
    constexpr std::int32_t firstPlace = 1'000'000;
    std::string digitCells;
    std::int32_t rest = number;
    for (std::int32_t place = firstPlace; place > 0; place /= 10) {
        // A cell is one byte, which is all that is kept of the millions.
        const auto cell = static_cast<std::uint8_t>(rest / place);
        const bool isReached = number >= place || (place == 1 && number == 0);
        digitCells += isReached && cell <= 9 ? static_cast<char>('0' + cell) : ' ';
        rest %= place;
    }
    return digitCells;
}

}  // namespace fribb
