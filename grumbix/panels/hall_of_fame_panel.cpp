/*
 * Shows the ten scores on a panel and goes round between drawing and asking until OK is taken.
 * Each round draws the panel and all rows again, so an erased table and the end of the question
 * need no drawing of their own. Rows are placed by their index in the table.
 */
#include "grumbix/panels/hall_of_fame_panel.h"

#include "grumbix/drawing/bevel_box.h"
#include "grumbix/drawing/buttons.h"
#include "grumbix/drawing/palette.h"
#include "grumbix/panels/choice.h"
#include "grumbix/runtime/number_format.h"

namespace grumbix {
namespace {

constexpr Label heading{{8, 35}, "Hall of Fame"};
constexpr int firstRow = 11;
constexpr int rankColumn = 23;
constexpr int nameColumn = 32;
// Rank, two blanks and score take 2 + 2 + 4 = 8 columns, 23 to 30, which leaves column 31 free
// before the name.
constexpr std::size_t rankWidth = 2;
constexpr std::size_t scoreWidth = 4;

constexpr Button okButton{{215, 349, 275, 369}, {{23, 31}, "~OK"}};
constexpr Button eraseButton{{365, 349, 425, 369}, {{23, 48}, "~Erase"}};
constexpr Choice ok{okButton.outline, "O\x1B\r\x03"};  // also Esc, Enter and Ctrl-C
constexpr Choice erase{eraseButton.outline, "E"};

// Index 0 is on row 11 and index 9 on row 20, above the button labels on row 23.
int rowOf(std::size_t place) { return firstRow + static_cast<int>(place); }

void eraseHallOfFame(Controls& controls, ScoreKeeper& scores) {
    // The question stays on the screen after either answer, and the caller's next round draws over
    // it.
    if (askYesNo(controls, EffectCode::eraseQuestion)) {
        scores.eraseAll();
    }
}

}  // namespace

void showHallOfFame(Controls& controls, ScoreKeeper& scores) {
    while (true) {
        drawScoreTable(scores.hallOfFame());
        drawButton(okButton);
        drawButton(eraseButton);
        if (choose(controls, ok, erase)) {
            return;
        }
        eraseHallOfFame(controls, scores);
    }
}

void drawScoreTable(const HallOfFame& table) {
    drawPanel();
    print(heading, colour::white);
    for (std::size_t place = 0; place < table.entries.size(); ++place) {
        drawRankAndScore(place, table.entries[place].score, colour::black);
        print(namePosition(place), table.entries[place].name, colour::black);
    }
}

void drawRankAndScore(std::size_t place, int score, int colour) {
    // Places count from 0 but ranks from 1, so index 9 is shown as 10.
    const std::string rank = formatField(static_cast<int>(place) + 1, rankWidth);
    print({rowOf(place), rankColumn}, rank + "  " + formatField(score, scoreWidth), colour);
}

TextPosition namePosition(std::size_t place) { return {rowOf(place), nameColumn}; }

}  // namespace grumbix
