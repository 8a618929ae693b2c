/*
 * Turns typed names into their stored form and keeps the table in order by finding a score's place
 * before inserting it.
 */
#include "fribb/rules/high_score_table.h"

#include <algorithm>

namespace fribb {
namespace {

constexpr std::size_t nameWidth = 15;

bool isPrintable(char character) { return character >= ' ' && character <= '~'; }

}  // namespace

PlayerName paddedName(std::string_view typed) {
    PlayerName name{};
    std::fill_n(name.begin(), nameWidth, ' ');
    // A longer name is cut at fifteen characters, a shorter one keeps its blanks.
    typed.copy(name.data(), nameWidth);
    return name;
}

std::string_view nameText(const PlayerName& name) {
    return {name.begin(), std::find_if_not(name.begin(), name.begin() + nameWidth, isPrintable)};
}

std::optional<int> rankOf(const HighScoreTable& table, std::int32_t score) {
    // With 500, 300, 200 in the table, a new 300 gets place 1.
    const auto place =
        std::ranges::find_if(table, [&](const HighScore& entry) { return entry.score <= score; });
    if (place == table.end()) {
        return std::nullopt;
    }
    return static_cast<int>(place - table.begin());
}

void insertHighScore(HighScoreTable& table, const HighScore& entry) {
    if (const auto rank = rankOf(table, entry.score)) {
        // This opens the place by dropping the last entry.
        std::shift_right(table.begin() + *rank, table.end(), 1);
        table[*rank] = entry;
    }
}

}  // namespace fribb
