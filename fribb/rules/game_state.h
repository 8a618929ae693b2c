#pragma once

#include <array>
#include <cstdint>

#include "fribb/rules/board.h"
#include "fribb/rules/matches.h"

namespace fribb {

enum class GameMode { none = 0, neverEnding = 1, levels = 2 };
enum class Difficulty { easy = 0, normal = 1, hard = 2, impossible = 3 };

// Seconds, by difficulty.
using RisePeriods = std::array<int, 4>;

// The flipper covers its own cell and the one to the right.
constexpr int lastFlipperRow = BoardGeometry::rows - 1;
constexpr int lastFlipperCol = BoardGeometry::columns - 2;

// All that a saved game holds.
struct GameState {
    Board board{};
    int flipperRow = 0;
    int flipperCol = 0;
    Difficulty difficulty = Difficulty::normal;
    RisePeriods risePeriods{20, 15, 10, 6};
    std::int32_t score = 0;
    int level = 0;
    MatchCounters counters;
    GameMode gameMode = GameMode::none;

    bool operator==(const GameState&) const = default;
};

}  // namespace fribb
