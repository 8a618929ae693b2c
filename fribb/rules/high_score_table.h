#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fribb {

// As it is stored: fifteen characters padded with blanks, then zero bytes. An empty entry's is all zeros.
using PlayerName = std::array<char, 20>;

PlayerName paddedName(std::string_view typed);

// As much of a name as is fit to be shown, whatever its bytes are.
std::string_view nameText(const PlayerName& name);

struct HighScore {
    std::int32_t score = 0;
    PlayerName name{};

    bool operator==(const HighScore&) const = default;
};

// Best first.
using HighScoreTable = std::array<HighScore, 10>;

// The place, from 0, that a score would take. It goes above an equal one, so even 0 ranks on an empty table.
std::optional<int> rankOf(const HighScoreTable& table, std::int32_t score);

// Does nothing when the score does not rank.
void insertHighScore(HighScoreTable& table, const HighScore& entry);

}  // namespace fribb
