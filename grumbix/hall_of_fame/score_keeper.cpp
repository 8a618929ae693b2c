#include "grumbix/hall_of_fame/score_keeper.h"

#include <string_view>

#include "grumbix/hall_of_fame/score_file.h"
#include "grumbix/runtime/tones.h"
#include "platform/dos/directories.h"
#include "platform/dos/files.h"

namespace grumbix {
namespace {

using platform::DosError;

constexpr std::string_view publisherDirectory = R"(C:\QUARNELL)";
constexpr std::string_view gameDirectory = R"(C:\QUARNELL\GRUMBIX)";
constexpr std::string_view scoreFile = R"(C:\QUARNELL\GRUMBIX\GRUMBIX.HIS)";

}  // namespace

void ScoreKeeper::loadHallOfFame() { catchUpWithFile(); }

void ScoreKeeper::record(const Entry& entry) {
    const bool mayReplaceFile = catchUpWithFile();
    table.insert(entry);
    unsavedEntries.push_back(entry);
    if (!mayReplaceFile || !saveHallOfFame()) {
        beep();
    }
}

void ScoreKeeper::eraseAll() {
    table = {};
    unsavedEntries.clear();
    if (!saveHallOfFame()) {
        beep();
    }
}

// Takes in the scores that a game in another window has stored, or that could not be read at the start, so
// that a save does not wipe them out. False when there is a file that may be sound but cannot be read just
// now.
bool ScoreKeeper::catchUpWithFile() {
    const platform::FileContents file = platform::readFile(scoreFile, platform::FileMode::binary);
    if (const auto stored = parseScoreFile(file.bytes); stored && stored != tableInFile) {
        tableInFile = stored;
        table = *stored;
        for (const Entry& entry : unsavedEntries) {
            table.insert(entry);
        }
    }
    return file.error != DosError::readFault && file.error != DosError::accessDenied;
}

bool ScoreKeeper::saveHallOfFame() {
    // These fail when the directories exist; any worse failure shows when the file is written.
    platform::makeDirectory(publisherDirectory);
    platform::makeDirectory(gameDirectory);
    if (platform::replaceFile(scoreFile, formatScoreFile(table), platform::FileMode::binary) !=
        DosError::none) {
        return false;
    }
    tableInFile = table;
    unsavedEntries.clear();
    return true;
}

}  // namespace grumbix
