/*
 * Pads whole numbers with blanks for display.
 */
#include "grumbix/runtime/number_format.h"

namespace grumbix {

std::string formatNumber(int value) {
    // A negative number brings its own sign, so -5 gives "-5 ".
    return std::string(value < 0 ? "" : " ") + std::to_string(value) + ' ';
}

std::string formatField(int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    // The size is compared first because the unsigned subtraction would wrap round for a number
    // that is too long.
    return (digits.size() > width ? std::string("%") : std::string(width - digits.size(), ' ')) + digits;
}

}  // namespace grumbix
