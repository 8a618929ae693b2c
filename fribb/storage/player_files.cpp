#include "fribb/storage/player_files.h"

#include <string>

#include "platform/dos/directories.h"

namespace fribb {
namespace {

constexpr std::string_view publisherDirectory = R"(c:\quarnell)";
constexpr std::string_view gameDirectory = R"(c:\quarnell\fribb)";

// No file holds a line break, and one that strays into a name must not shift the names after it.
constexpr platform::FileMode mode = platform::FileMode::binary;

std::string pathOf(std::string_view name) { return std::string(gameDirectory).append("\\").append(name); }

}  // namespace

platform::FileContents readPlayerFile(std::string_view name) {
    return platform::readFile(pathOf(name), mode);
}

bool isMissing(const platform::FileContents& file) {
    return file.error == platform::DosError::fileNotFound || file.error == platform::DosError::pathNotFound;
}

bool replacePlayerFile(std::string_view name, std::string_view bytes) {
    // These fail when the directories exist already. Any other failure shows in the write.
    platform::makeDirectory(publisherDirectory);
    platform::makeDirectory(gameDirectory);
    return platform::replaceFile(pathOf(name), bytes, mode) == platform::DosError::none;
}

}  // namespace fribb
