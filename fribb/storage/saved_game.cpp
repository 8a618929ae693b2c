/*
 * Writes the game as a line of decimal numbers and reads it back through the same walk over the
 * fields, so both sides agree on the order. Restoring fills a fresh state, checks each number
 * against its range, and hands the state over only if the whole passes. The file has no field
 * names or version, so a change to the order, number or ranges of the values affects the files
 * that players already have.
 */
#include "fribb/storage/saved_game.h"

#include <limits>
#include <string>

#include "fribb/rules/levels.h"
#include "fribb/storage/number_reader.h"
#include "fribb/storage/player_files.h"

namespace fribb {
namespace {

constexpr std::string_view fileName = "brick.sav";

struct Range {
    std::int32_t least;
    std::int32_t most;
};

constexpr Range periodRange{0, std::numeric_limits<std::int16_t>::max()};
constexpr Range counterRange{0, MatchCounters::limit};
// The full range of the type, so a score fails only when next() cannot read it as a 32-bit number.
constexpr Range scoreRange{std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max()};

// The file's layout, for writing and reading alike: its 431 values in order, each with its range.
void forEachValue(auto& state, auto visit) {
    // The values are taken by auto& so that they stay const when saving and can be assigned when
    // restoring.
    const auto visitAll = [&](auto& values, Range range) {
        for (auto& value : values) {
            visit(value, range);
        }
    };
    for (auto& row : state.board) {
        visitAll(row, {emptyCell, colourCount});
    }
    visit(state.flipperRow, {0, lastFlipperRow});
    visit(state.flipperCol, {0, lastFlipperCol});
    visit(state.difficulty, {0, static_cast<int>(Difficulty::impossible)});
    visitAll(state.risePeriods, periodRange);
    visit(state.score, scoreRange);
    // This range alone does not settle the level. Whether the endless level is allowed depends on
    // the game mode, which is read last, so hasPlayableLevel checks the two together afterwards.
    visit(state.level, {0, neverEndingLevel});
    for (auto& row : state.counters.shapeColour) {
        visitAll(row, counterRange);
    }
    visitAll(state.counters.counts, counterRange);
    visit(state.counters.total, counterRange);
    visit(state.gameMode, {0, static_cast<int>(GameMode::levels)});
}

// The endless level has no goal, so as part of a Levels game it would be complete at once.
bool hasPlayableLevel(const GameState& state) {
    return state.level <= lastLevel ||
           (state.level == neverEndingLevel && state.gameMode != GameMode::levels);
}

}  // namespace

bool saveGame(const GameState& state) {
    std::string text;
    // The cast lets enumerations and small integer types print as numbers, and the space keeps
    // neighbours from running together.
    forEachValue(state, [&](auto value, Range) { text += std::to_string(static_cast<int>(value)) + ' '; });
    return replacePlayerFile(fileName, text);
}

std::variant<GameState, RestoreFailure> restoreGame() {
    const platform::FileContents file = readPlayerFile(fileName);
    if (isMissing(file)) {
        return RestoreFailure::missing;
    }
    NumberReader reader(file.bytes);
    GameState state;
    bool intact = true;
    forEachValue(state, [&]<typename Value>(Value& value, Range range) {
        const auto number = reader.next<std::int32_t>();
        // Once false, intact stays false. The walk still goes on to the end, with 0 for what
        // cannot be read, but the state is then thrown away.
        intact = intact && number && *number >= range.least && *number <= range.most;
        value = static_cast<Value>(number.value_or(0));
    });
    if (!intact || !hasPlayableLevel(state)) {
        return RestoreFailure::damaged;
    }
    return state;
}

}  // namespace fribb
