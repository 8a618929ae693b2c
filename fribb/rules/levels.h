#pragma once

#include <optional>
#include <string_view>

#include "fribb/rules/matches.h"

// What each level asks for and how it looks. Levels count from 0, and are shown counting from 1.
namespace fribb {

constexpr int lastLevel = 29;
constexpr int neverEndingLevel = 99;

// A goal without a colour or a shape takes any.
struct LevelGoal {
    std::optional<int> goalColour;
    std::optional<MatchShape> goalShape;
    int goalNumber = 0;
};

enum class IntermissionType { none = 0, rising = 1, stamps = 3, melt = 4, dissolve = 5 };

struct Level {
    LevelGoal goal;
    int levelPicture = 0;
    int levelBoxSprite = 0;
    int levelBoxCount = 0;
    int intermissionSprite = 0;
    IntermissionType intermissionType = IntermissionType::none;

    std::string_view pictureName() const;
};

const Level& levelEntry(int level);

// Never below 0.
int stillNeeded(const LevelGoal& goal, const MatchCounters& counters);

}  // namespace fribb
