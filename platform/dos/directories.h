#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Drives and directories. Drive letters may be given in either case, and are returned in upper case.
namespace platform {

// "D:\FRIBB.EXE". Its directory is the current one at start.
std::string programPath();

// Whether the letter is mapped. The drive is not reached, so it may still turn out not to be ready.
bool isDriveMapped(char drive);

char currentDrive();
bool setCurrentDrive(char drive);

// "C:\" or "C:\QUARNELL". This reaches the drive, so one that is not ready raises a critical error.
std::optional<std::string> currentDirectory(char drive);

// Changes the current directory of the path's drive; the current drive stays.
bool changeDirectory(std::string_view path);

// False also when the name exists already.
bool makeDirectory(std::string_view path);

// The path from its drive's root, in upper case, without "." and "..", and ending in a backslash only for a
// root. Nothing for an unmapped drive. The disk is not consulted.
std::optional<std::string> fullPath(std::string_view path);

enum class Search { files, filesAndDirectories };

struct FoundEntry {
    std::string name;
    bool isDirectory = false;

    bool operator==(const FoundEntry&) const = default;
};

// All that matches a path whose last name may hold * and ?, in no particular order. Every directory but a
// root holds "." and "..", and "NUL" is found, by that name only, in every directory that exists.
std::vector<FoundEntry> findFiles(std::string_view pattern, Search search = Search::files);

}  // namespace platform
