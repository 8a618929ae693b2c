/*
 * Holds the fixed table of levels and measures how far a goal has been met. A level number selects
 * an entry, whose goal is compared with the match counters to give the number still needed. The
 * goal decides which counter is read, and the rest of the entry says which picture, level box and
 * intermission go with the level.
 */
#include "fribb/rules/levels.h"

#include <algorithm>
#include <array>

namespace fribb {
namespace {

using enum MatchShape;
using enum IntermissionType;

// The picture column of the table indexes this list, so its order matters: 1 is aqua1.pcx.
constexpr std::array<std::string_view, 3> pictureNames{"sunspot.pcx", "aqua1.pcx", "dstorm1.pcx"};

// In the colour or shape column this leaves that part of the goal unset.
constexpr auto any = std::nullopt;

using LevelTable = std::array<Level, lastLevel + 1>;

// clang-format off
constexpr LevelTable levelTable{{
    // colour, shape, number   picture   level box   intermission
    {{any, any,        10},    0,        14, 1,      11, rising},
    {{any, any,        20},    1,        14, 2,      12, rising},
    {{any, any,        30},    2,        14, 3,      13, rising},
    {{1,   any,        10},    0,        14, 4,      11, stamps},
    {{2,   any,        10},    1,        15, 1,      12, stamps},
    {{3,   any,        10},    2,        15, 2,      13, stamps},
    {{any, columnOf3,  10},    0,        15, 3,      11, melt},
    {{any, columnOf4,  10},    1,        15, 4,      12, melt},
    {{any, columnOf5,  10},    2,        16, 1,      13, melt},
    {{4,   any,        10},    0,        16, 2,      11, dissolve},
    {{5,   any,        10},    1,        16, 3,      12, dissolve},
    {{6,   any,        10},    2,        16, 4,      13, dissolve},
    {{any, rowOf3,     10},    0,        17, 1,      11, rising},
    {{any, rowOf4,     10},    1,        17, 2,      12, rising},
    {{any, rowOf5,     10},    2,        17, 3,      13, rising},
    {{1,   columnOf3,  10},    0,        17, 4,      11, stamps},
    {{2,   columnOf4,  10},    1,        18, 1,      12, stamps},
    {{3,   columnOf5,  10},    2,        18, 2,      13, stamps},
    {{4,   columnOf3,  10},    0,        18, 3,      11, melt},
    {{5,   columnOf4,  10},    1,        18, 4,      12, melt},
    {{6,   columnOf5,  10},    2,        19, 1,      13, melt},
    {{any, any,        50},    0,        19, 2,      11, dissolve},
    {{any, any,       100},    1,        19, 3,      12, dissolve},
    {{6,   rowOf3,     20},    2,        19, 4,      13, dissolve},
    {{5,   rowOf4,     20},    0,        20, 1,      11, rising},
    {{4,   rowOf5,     20},    1,        20, 2,      12, rising},
    {{3,   rowOf3,     20},    2,        20, 3,      13, rising},
    {{2,   rowOf4,     20},    0,        21, 1,      11, stamps},
    {{1,   rowOf5,     20},    1,        21, 2,      12, stamps},
    {{any, any,       200},    2,        21, 3,      13, stamps},
}};
// clang-format on

constexpr Level neverEnding{};

int progress(const LevelGoal& goal, const MatchCounters& counters) {
    // A goal with both parts needs its own counter, because separate counts cannot tell whether
    // shape and colour came in the same match. Three rows of colour 1 and three columns of colour
    // 2 say nothing for a column of colour 1.
    if (goal.goalShape && goal.goalColour) {
        return counters.ofBoth(*goal.goalShape, *goal.goalColour);
    }
    if (goal.goalShape) {
        return counters.ofShape(*goal.goalShape);
    }
    return goal.goalColour ? counters.ofColour(*goal.goalColour) : counters.total;
}

}  // namespace

std::string_view Level::pictureName() const { return pictureNames[levelPicture]; }

// The never-ending level has a number outside the table, so it is picked out first. Its entry is
// all defaults, with a goal of 0. Another number outside 0 to 29 makes at() throw.
const Level& levelEntry(int level) { return level == neverEndingLevel ? neverEnding : levelTable.at(level); }

int stillNeeded(const LevelGoal& goal, const MatchCounters& counters) {
    // One cascade can overshoot: a goal of 10 with 12 counted gives 0, not -2.
    return std::max(goal.goalNumber - progress(goal, counters), 0);
}

}  // namespace fribb
