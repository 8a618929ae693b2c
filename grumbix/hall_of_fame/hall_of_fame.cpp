/*
 * Finds where a score belongs in the sorted table and shifts the lower entries down to make room.
 */
#include "grumbix/hall_of_fame/hall_of_fame.h"

#include <algorithm>

namespace grumbix {

std::optional<std::size_t> HallOfFame::placeFor(int finalScore) const {
    for (std::size_t place = 0; place < entries.size(); ++place) {
        if (entries[place].score < finalScore) {
            return place;
        }
    }
    return std::nullopt;
}

void HallOfFame::insert(const Entry& entry) {
    if (const auto place = placeFor(entry.score)) {
        // For the last place, index 9, the range is empty and the entry is just overwritten.
        std::move_backward(entries.begin() + *place, entries.end() - 1, entries.end());
        entries[*place] = entry;
    }
}

}  // namespace grumbix
