/*
 * Turns typed DOS paths into lists of names counted from a drive's root, and decides which names
 * are legal, which stand for devices and which fit a wildcard. The cut to 8.3, the device check
 * and the matching all part stem from extension at the first dot. They compare byte by byte, so
 * names and patterns must reach them in upper case; follow is the one that converts what it is
 * given.
 */
#include "platform/dos/dos_path.h"

#include <algorithm>
#include <array>

#include "platform/code_page.h"

namespace platform {
namespace {

constexpr std::string_view separators = "\\/";

struct NameParts {
    std::string_view stem;
    std::string_view extension;
};

NameParts split(std::string_view name) {
    const auto dot = name.find('.');
    return {name.substr(0, dot), dot == std::string_view::npos ? "" : name.substr(dot + 1)};
}

bool matchesPart(std::string_view part, std::string_view pattern, std::size_t length) {
    const auto at = [](std::string_view text, std::size_t index) {
        return index < text.size() ? text[index] : ' ';
    };
    // Both sides count as padded with blanks up to the length, so ? also matches past the end of a
    // short name: "A?" fits "A", while "A" does not fit "AB".
    for (std::size_t index = 0; index < length && at(pattern, index) != '*'; ++index) {
        if (at(pattern, index) != '?' && at(pattern, index) != at(part, index)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void DosPath::follow(std::string_view path) {
    if (path.find_first_of(separators) == 0) {
        names.clear();
    }
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(separators));
        // The last name has no separator after it, so the step must not exceed what is left.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            names.resize(names.empty() ? 0 : names.size() - 1);
        } else if (!name.empty() && name != ".") {
            names.push_back(upperCase(name));
        }
    }
}

std::string DosPath::text() const {
    std::string result{drive, ':'};
    for (const std::string& name : names) {
        result += '\\' + name;
    }
    return names.empty() ? result + '\\' : result;
}

bool isNameCharacter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9') ||
           std::string_view("!#$&'-_~").find(character) != std::string_view::npos;
}

std::optional<std::string> cutToShortName(std::string_view name) {
    const auto [stem, extension] = split(name);
    // The whole name is checked before it is cut, so a bad character past the eighth still refuses
    // it. A second dot stays in the extension and is refused there: "A.B.C" gives nothing, while
    // "DOCUMENTS.TEXT" gives "DOCUMENT.TEX".
    if (stem.empty() || !std::ranges::all_of(stem, isNameCharacter) ||
        !std::ranges::all_of(extension, isNameCharacter)) {
        return std::nullopt;
    }
    std::string result(stem.substr(0, stemLength));
    if (!extension.empty()) {
        result.append(".").append(extension.substr(0, extensionLength));
    }
    return result;
}

bool isDeviceName(std::string_view name) {
    constexpr std::array<std::string_view, 12> devices{"AUX", "CLOCK$", "COM1", "COM2", "COM3", "COM4",
                                                       "CON", "LPT1",   "LPT2", "LPT3", "NUL",  "PRN"};
    return std::ranges::find(devices, split(name).stem) != devices.end();
}

bool matchesPattern(std::string_view shortName, std::string_view pattern) {
    // Split at the dot, "." and ".." would have an empty stem. Taken whole, they fit "*.*" like a
    // name without an extension.
    const NameParts name = shortName.starts_with('.') ? NameParts{shortName, ""} : split(shortName);
    const NameParts wanted = split(pattern);
    return matchesPart(name.stem, wanted.stem, stemLength) &&
           matchesPart(name.extension, wanted.extension, extensionLength);
}

}  // namespace platform
