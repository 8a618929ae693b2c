#pragma once

#include <cstdint>

#include "fribb/screens/stage.h"
#include "fribb/storage/high_score_store.h"

namespace fribb {

// For a score that ranks: tells the rank, asks for a name, saves and shows the table.
void recordHighScore(Stage stage, HighScoreStore& store, std::int32_t score);

void showHighScores(Stage stage, HighScoreStore& store);

}  // namespace fribb
