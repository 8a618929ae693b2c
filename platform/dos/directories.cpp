/*
 * Looks up, lists, creates and changes directories in DOS terms on top of the host's file system.
 * Paths go through the machine's Drives, which also keep the current drive and directories that
 * the setters here change. The callbacks passed to attempt examine a Location and answer with a
 * DosError, which the functions then reduce to false, nothing or an empty list.
 */
#include "platform/dos/directories.h"

#include <filesystem>

#include "platform/code_page.h"
#include "platform/machine.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

Drives& drives() { return Machine::current().drives; }

// Stands for the drive's current directory.
std::string driveName(char drive) { return {drive, ':'}; }

// A path that leads to a file is refused in the same way as one that leads nowhere.
DosError requireDirectory(const Location& location) {
    return location.type == fs::file_type::directory ? DosError::none : DosError::pathNotFound;
}

std::optional<std::vector<HostEntry>> entriesOf(const DosPath& directory) {
    std::vector<HostEntry> entries;
    const DosError error = drives().attempt(directory.text(), Access::read, [&](const Location& location) {
        const DosError refusal = requireDirectory(location);
        return refusal != DosError::none ? refusal : drives().list(location.path, entries);
    });
    if (error != DosError::none) {
        return std::nullopt;
    }
    // A drive's root has no names in its path and gets no "." and ".." entries; every other
    // directory does.
    if (!directory.names.empty()) {
        entries.push_back({".", {}, fs::file_type::directory});
        entries.push_back({"..", {}, fs::file_type::directory});
    }
    return entries;
}

}  // namespace

// Built from the program's name alone, in the root of programDrive; no such file is looked for.
std::string programPath() { return DosPath{programDrive, {Machine::current().programName + ".EXE"}}.text(); }

bool isDriveMapped(char drive) { return drives().resolve(driveName(drive)).has_value(); }

char currentDrive() { return drives().currentDrive; }

bool setCurrentDrive(char drive) {
    if (!isDriveMapped(drive)) {
        return false;
    }
    // A drive given as 'c' passes the test too, so the letter is stored in upper case.
    drives().currentDrive = upperCase(drive);
    return true;
}

std::optional<std::string> currentDirectory(char drive) {
    // The backslash makes this a test of the drive's root. Whether the current directory itself
    // still exists is not tested here.
    if (drives().attempt(driveName(drive) + '\\', Access::read, requireDirectory) != DosError::none) {
        return std::nullopt;
    }
    return fullPath(driveName(drive));
}

bool changeDirectory(std::string_view path) {
    if (drives().attempt(path, Access::read, requireDirectory) != DosError::none) {
        return false;
    }
    // The path can be dereferenced because attempt has just succeeded with it.
    drives().setCurrentDirectory(*drives().resolve(path));
    return true;
}

bool makeDirectory(std::string_view path) {
    return DosError::none == drives().attempt(path, Access::write, [](const Location& location) {
        std::error_code error;
        // A name that is already taken skips the creation and leaves the error clear, so it ends
        // as accessDenied; a failure of the host is translated instead.
        if (location.type == fs::file_type::not_found && fs::create_directory(location.path, error)) {
            return DosError::none;
        }
        return error ? toDosError(error, Access::write) : DosError::accessDenied;
    });
}

std::optional<std::string> fullPath(std::string_view path) {
    const auto place = drives().resolve(path);
    if (!place) {
        return std::nullopt;
    }
    return place->text();
}

std::vector<FoundEntry> findFiles(std::string_view pattern, Search search) {
    auto directory = drives().resolve(pattern);
    // A pattern that resolves to a bare root has no last name to search for, so it finds nothing.
    if (!directory || directory->names.empty()) {
        return {};
    }
    const std::string wanted = directory->names.back();
    // For C:\GAMES\*.SAV this leaves C:\GAMES as the directory to list and *.SAV as the name to
    // match.
    directory->names.pop_back();

    const auto entries = entriesOf(*directory);
    if (!entries) {
        return {};
    }
    // NUL counts as present in every directory that can be listed. The test stands after the
    // listing so that NUL in a missing directory is not found.
    if (wanted == "NUL") {
        return {{wanted}};
    }
    std::vector<FoundEntry> found;
    for (const HostEntry& entry : *entries) {
        const bool isDirectory = entry.type == fs::file_type::directory;
        // Anything that is neither a directory nor a regular file, such as a socket, is left out
        // of both kinds of search.
        const bool isListed =
            isDirectory ? search == Search::filesAndDirectories : entry.type == fs::file_type::regular;
        // Whatever a name would open, and so replace, must also be found by that name.
        if (isListed && (matchesPattern(entry.shortName, wanted) || upperCase(entry.hostName) == wanted)) {
            found.push_back({entry.shortName, isDirectory});
        }
    }
    return found;
}

}  // namespace platform
