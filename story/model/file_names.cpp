/*
 * Checks DOS names and takes paths apart by searching their text. The checks on whole names cut
 * trailing blanks from the caller's string before they judge it, so the string can change even
 * when the answer is false. The path functions build on withoutBackslash, which drops one final
 * backslash so that adding one does not double it.
 */
#include "story/model/file_names.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/dos/dos_path.h"
#include "story/model/characters.h"

namespace story {

namespace {

constexpr auto nowhere = std::string_view::npos;
constexpr std::size_t longestShownPath = 33;
constexpr std::size_t rootLength = 3;

void cutTrailingBlanks(std::string& text) { text.erase(text.find_last_not_of(' ') + 1); }

}  // namespace

bool isValidFileNameChar(char character) {
    return isLetterOrDigit(character) || std::string_view("!#$&'-._~").find(character) != nowhere;
}

bool isValidDirNameChar(char character) {
    return isLetterOrDigit(character) || std::string_view("!#$&-.:\\_~").find(character) != nowhere;
}

bool isValidFileName(std::string& name, Extensions extensions) {
    cutTrailingBlanks(name);
    // An empty name passes. The added 1 is for the extension's point; with extensions hidden, no
    // point is accepted.
    return std::ranges::all_of(name, isValidFileNameChar) &&
           std::ranges::count(name, '.') <= (extensions == Extensions::shown ? 1 : 0) &&
           extensionOf(name).size() <= 1 + platform::extensionLength;
}

bool isValidDirName(std::string& path) {
    cutTrailingBlanks(path);
    // A colon can stand only at index 1, as in "C:": index 0 is ruled out first and the search
    // starts at 2.
    return std::ranges::all_of(path, isValidDirNameChar) && !path.starts_with(':') &&
           path.find(':', 2) == nowhere;
}

bool isPlainBaseName(std::string& name) {
    // isValidFileName runs first because it cuts the blanks that would otherwise count towards the
    // length.
    return isValidFileName(name, Extensions::hidden) && !name.empty() &&
           name.size() <= platform::stemLength && !platform::isDeviceName(platform::upperCase(name));
}

std::string baseNameOf(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

std::string extensionOf(std::string_view name) {
    // Both halves split at the first point: "A.B.C" gives "A" and ".B.C". Without a point, the
    // position is clamped to the end and the extension is empty.
    return std::string(name.substr(std::min(name.find('.'), name.size())));
}

std::string dirOfPath(std::string_view path) {
    // "C:X.STT" gives "C:\", and a name with no drive or directory gives "\".
    return withoutBackslash(path.substr(0, path.find_last_of(":\\") + 1)) + '\\';
}

std::string withBackslash(std::string_view directory) {
    return directory.empty() ? std::string() : withoutBackslash(directory) + '\\';
}

std::string withoutBackslash(std::string_view directory) {
    directory.remove_suffix(directory.ends_with('\\') ? 1 : 0);
    return std::string(directory);
}

std::string shortenPath(std::string_view path) {
    const std::string directory = withoutBackslash(path);
    // Searched without the final backslash, which would otherwise be found instead of the one
    // before the last name.
    const std::size_t lastName = directory.rfind('\\');
    if (path.size() <= longestShownPath || lastName == nowhere) {
        return std::string(path);
    }
    return directory.substr(0, rootLength) + "..." + directory.substr(lastName) + '\\';
}

}  // namespace story
