#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The spelling of DOS paths and names. Nothing here looks at a disk, and all names are in upper case.
namespace platform {

constexpr std::size_t stemLength = 8;
constexpr std::size_t extensionLength = 3;

// A place counted from a drive's root.
struct DosPath {
    char drive = 'C';
    std::vector<std::string> names;

    // Follows a path without a drive letter from here. ".." stops at the root.
    void follow(std::string_view path);

    std::string text() const;
};

// Narrower than what DOS allows, so that every listed name can also be typed into a file dialog.
bool isNameCharacter(char character);

// The name cut to 8.3; nothing when it is empty or holds what no name may.
std::optional<std::string> cutToShortName(std::string_view name);

// "PRN", "NUL.TXT" and their like.
bool isDeviceName(std::string_view name);

// Name and extension are matched apart: ? is any one character or none, * is all the rest.
bool matchesPattern(std::string_view shortName, std::string_view pattern);

}  // namespace platform
