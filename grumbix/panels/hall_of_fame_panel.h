#pragma once

#include <cstddef>

#include "grumbix/hall_of_fame/score_keeper.h"
#include "grumbix/runtime/controls.h"
#include "grumbix/runtime/graphics.h"

namespace grumbix {

// The Scores command: shows the table, and erases it on request, until the player takes OK.
void showHallOfFame(Controls& controls, ScoreKeeper& scores);

// The panel without its buttons, and the pieces of a row, which the name entry shares.
void drawScoreTable(const HallOfFame& table);
void drawRankAndScore(std::size_t place, int score, int colour);
TextPosition namePosition(std::size_t place);

}  // namespace grumbix
