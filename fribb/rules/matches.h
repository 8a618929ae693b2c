#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "fribb/rules/board.h"

// Lines of like bricks: finding them, their worth and their tally.
namespace fribb {

enum class MatchShape { rowOf3 = 1, rowOf4, rowOf5, columnOf3, columnOf4, columnOf5 };

constexpr int shapeCount = 6;

bool isRow(MatchShape shape);
int lengthOf(MatchShape shape);
int matchPoints(MatchShape shape);

struct Match {
    MatchShape shape = MatchShape::rowOf3;
    int colour = 0;
};

struct MatchScan {
    std::vector<Match> matches;
    MarkBoard markBoard{};
};

// A run of more than five is cut into fives from the left or the top. A brick can count once in its row and
// once more in its column.
MatchScan scanForMatches(const Board& board);

// The matches of one level. The arrays are as large as the saved game's, which has entries to spare.
struct MatchCounters {
    // Counting stops here, or a very long game would write a saved game that cannot be restored.
    static constexpr int limit = std::numeric_limits<std::int16_t>::max();

    std::array<int, 20> counts{};  // the six shapes, then the six colours
    std::array<std::array<int, 10>, 10> shapeColour{};
    int total = 0;

    void record(Match match);
    void updateTotal();

    int ofShape(MatchShape shape) const;
    int ofColour(int colour) const;
    int ofBoth(MatchShape shape, int colour) const;

    bool operator==(const MatchCounters&) const = default;
};

}  // namespace fribb
