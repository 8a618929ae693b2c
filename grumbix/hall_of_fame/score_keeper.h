#pragma once

#include <optional>
#include <vector>

#include "grumbix/hall_of_fame/hall_of_fame.h"

namespace grumbix {

// Holds the hall of fame and writes each change to its file at once. A change that cannot be written sounds
// one beep, leaves the file as it was, and is written along with the next change.
class ScoreKeeper {
public:
    const HallOfFame& hallOfFame() const { return table; }

    // A missing or damaged file gives an empty table.
    void loadHallOfFame();

    void record(const Entry& entry);
    void eraseAll();

private:
    bool catchUpWithFile();
    bool saveHallOfFame();

    HallOfFame table;
    std::optional<HallOfFame> tableInFile;  // as it was last read or written
    std::vector<Entry> unsavedEntries;
};

}  // namespace grumbix
