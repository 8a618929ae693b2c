#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace grumbix {

constexpr std::size_t longestName = 25;

struct Entry {
    int score = 0;
    std::string name;  // never holds a double quote or a line break

    bool operator==(const Entry&) const = default;
};

// The ten best final scores, best first.
struct HallOfFame {
    std::array<Entry, 10> entries;

    // The index that the score would get: below its equals. Nothing when it beats no entry.
    std::optional<std::size_t> placeFor(int finalScore) const;

    // The last entry drops out, unless the new one has no place.
    void insert(const Entry& entry);

    bool operator==(const HallOfFame&) const = default;
};

}  // namespace grumbix
