#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "fribb/rules/high_score_table.h"

namespace fribb {

// The table in high.sav and highchar.sav. Only changes are held in memory, and they are applied to the files
// as these are at the moment of saving. So a second running copy of the game loses no score to this one, and
// a score that could not be saved goes in with the next save.
class HighScoreStore {
public:
    // The stored table with the changes applied. What cannot be read counts as empty.
    HighScoreTable loadHighScores() const;

    // Enters a score that ranks, under a blank name, and gives its rank.
    std::optional<int> enter(std::int32_t score);
    void nameLatestEntry(std::string_view name);
    void clear();

    bool hasUnsavedChanges() const { return clearing || !unsaved.empty(); }
    [[nodiscard]] bool saveHighScores();

private:
    HighScoreTable withChanges(HighScoreTable table) const;

    bool clearing = false;
    std::vector<HighScore> unsaved;
};

}  // namespace fribb
