#include "fribb/storage/high_score_store.h"

#include <string>

#include "fribb/storage/number_reader.h"
#include "fribb/storage/player_files.h"

namespace fribb {
namespace {

constexpr std::string_view scoresFile = "high.sav";
constexpr std::string_view namesFile = "highchar.sav";

struct StoredTable {
    HighScoreTable table{};
    bool isOutOfReach = false;
};

// Such a file may be perfectly sound, unlike one that is far too large to be ours.
bool isOutOfReach(const platform::FileContents& file) {
    return !file && !isMissing(file) && file.error != platform::DosError::notEnoughMemory;
}

StoredTable readTable() {
    const platform::FileContents scores = readPlayerFile(scoresFile);
    const platform::FileContents names = readPlayerFile(namesFile);
    StoredTable stored{.isOutOfReach = isOutOfReach(scores) || isOutOfReach(names)};
    NumberReader numbers(scores.bytes);
    std::string_view nameBytes = names.bytes;
    for (HighScore& entry : stored.table) {
        entry.score = numbers.next<std::int32_t>().value_or(0);
        nameBytes.remove_prefix(nameBytes.copy(entry.name.data(), entry.name.size()));
    }
    return stored;
}

bool writeScores(const HighScoreTable& table) {
    std::string text;
    for (const HighScore& entry : table) {
        text += std::to_string(entry.score) + ' ';
    }
    return replacePlayerFile(scoresFile, text);
}

bool writeNames(const HighScoreTable& table) {
    std::string bytes;
    for (const HighScore& entry : table) {
        bytes.append(entry.name.data(), entry.name.size());
    }
    return replacePlayerFile(namesFile, bytes);
}

// One file without the other would put names beside the wrong scores. The larger goes first, being the
// likelier to find the disk full, and is put back if the smaller fails.
bool replaceTable(const HighScoreTable& old, const HighScoreTable& table) {
    if (!writeNames(table)) {
        return false;
    }
    if (!writeScores(table)) {
        writeNames(old);
        return false;
    }
    return true;
}

}  // namespace

HighScoreTable HighScoreStore::loadHighScores() const { return withChanges(readTable().table); }

std::optional<int> HighScoreStore::enter(std::int32_t score) {
    const auto rank = rankOf(loadHighScores(), score);
    if (rank) {
        unsaved.push_back({score, paddedName("")});
    }
    return rank;
}

void HighScoreStore::nameLatestEntry(std::string_view name) { unsaved.back().name = paddedName(name); }

void HighScoreStore::clear() {
    clearing = true;
    unsaved.clear();
}

bool HighScoreStore::saveHighScores() {
    const StoredTable stored = readTable();
    const bool mayReplace = clearing || !stored.isOutOfReach;
    const bool saved = mayReplace && replaceTable(stored.table, withChanges(stored.table));

    // A clearing that failed is dropped: tried again later, it would take scores that came in the meantime.
    clearing = false;
    if (saved) {
        unsaved.clear();
    }
    return saved;
}

HighScoreTable HighScoreStore::withChanges(HighScoreTable table) const {
    if (clearing) {
        table = {};
    }
    for (const HighScore& entry : unsaved) {
        insertHighScore(table, entry);
    }
    return table;
}

}  // namespace fribb
