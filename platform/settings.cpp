/*
 * Derives the drives, the printout settings and the window's scale from environment variables,
 * with defaults for a normal desktop. The drive table is filled with defaults first, and then
 * variables for single letters replace or add entries.
 */
#include "platform/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "platform/code_page.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int largestScale = 12;

fs::path homeFolder() {
    // An empty HOME counts as unset, and the user database is asked next.
    if (const std::string home = environmentVariable("HOME"); !home.empty()) {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : "/nonexistent";
}

fs::path dataFolder() {
    // By the desktop's convention a relative value counts as not set.
    const fs::path chosen = environmentVariable("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : homeFolder() / ".local/share") / "quarnell";
}

fs::path programFolder(std::string_view program) {
    std::error_code ignored;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ignored);
    // Goes up from the executable's folder: /usr/bin/name leads to share under /usr, so the
    // installation can be moved as a whole.
    return executable.parent_path().parent_path() / "share/quarnell" / program;
}

}  // namespace

Settings settingsFromEnvironment(std::string_view program) {
    Settings settings{
        .programName = upperCase(program),
        .drives = {{'C', {.folder = dataFolder() / "drive-c", .madeOnDemand = true}},
                   {programDrive, {.folder = programFolder(program), .writeProtected = true}},
                   {'H', {.folder = homeFolder()}}},
        .printoutFolder = dataFolder() / "printouts",
        .printQueue = environmentVariable("QUARNELL_PRINTER"),
    };
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string folder = environmentVariable(std::string("QUARNELL_DRIVE_") + letter);
        if (!folder.empty()) {
            // Replaces the whole entry, so a folder chosen for C is no longer marked as made on
            // demand. The program's drive stays write-protected wherever it points.
            settings.drives[letter] = {.folder = folder, .writeProtected = letter == programDrive};
        }
    }
    return settings;
}

std::optional<int> windowScaleFromEnvironment() {
    const std::string text = environmentVariable("QUARNELL_SCALE");
    int scale = 0;
    // Leaves `scale` at 0 when the text does not start with a number or the number overflows,
    // which then counts as no choice. "20" is cut to 12.
    std::from_chars(text.data(), text.data() + text.size(), scale);
    if (scale < 1) {
        return std::nullopt;
    }
    return std::min(scale, largestScale);
}

std::string environmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

}  // namespace platform
