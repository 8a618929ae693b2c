#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "grumbix/hall_of_fame/hall_of_fame.h"

// The text of GRUMBIX.HIS: ten lines such as ` 250 "Ann"`, each ending in CR LF.
namespace grumbix {

std::string formatScoreFile(const HallOfFame& table);

// Forgives what an editor may do: other line ends, a comma after the number, more text after the tenth line,
// and names that are too long, which it cuts. Nothing for any other damage.
std::optional<HallOfFame> parseScoreFile(std::string_view text);

}  // namespace grumbix
