#include "platform/dos/short_names.h"

#include <algorithm>
#include <string_view>

#include "platform/code_page.h"
#include "platform/dos/dos_path.h"

namespace platform {
namespace {

// Blanks and dots are dropped; every other character that a name may not hold becomes one underscore.
std::string plainCharacters(std::string_view text, std::size_t limit) {
    std::string result;
    for (const char character : upperCase(text)) {
        const bool continuesUtf8 = (character & 0xC0) == 0x80;
        if (character != ' ' && character != '.' && !continuesUtf8 && result.size() < limit) {
            result += isNameCharacter(character) ? character : '_';
        }
    }
    return result;
}

}  // namespace

void ShortNames::update(const std::vector<std::string>& hostNames) {
    forgetAllBut(hostNames);

    std::vector<std::string> newcomers;
    std::ranges::copy_if(hostNames, std::back_inserter(newcomers),
                         [this](const std::string& name) { return !given.contains(name); });
    std::ranges::sort(newcomers);

    // Names that fit go first, so that no alias takes one of them.
    std::vector<std::string> misfits;
    for (const std::string& hostName : newcomers) {
        const std::string name = upperCase(hostName);
        if (cutToShortName(name) != name || isDeviceName(name) || !give(hostName, name)) {
            misfits.push_back(hostName);
        }
    }
    for (const std::string& hostName : misfits) {
        giveAlias(hostName);
    }
}

// A file that is gone frees its name for a host file that is really called so. The numbers go on counting.
void ShortNames::forgetAllBut(const std::vector<std::string>& hostNames) {
    const std::unordered_set<std::string_view> present(hostNames.begin(), hostNames.end());
    for (auto entry = given.begin(); entry != given.end();) {
        if (present.contains(entry->first)) {
            ++entry;
        } else {
            taken.erase(entry->second);
            entry = given.erase(entry);
        }
    }
}

bool ShortNames::give(const std::string& hostName, const std::string& shortName) {
    if (!taken.insert(shortName).second) {
        return false;
    }
    given.emplace(hostName, shortName);
    return true;
}

void ShortNames::giveAlias(const std::string& hostName) {
    const auto dot = std::min(hostName.rfind('.'), hostName.size());
    const std::string stem = plainCharacters(hostName.substr(0, dot), stemLength - 2);
    std::string extension = plainCharacters(hostName.substr(dot), extensionLength);
    if (!extension.empty()) {
        extension.insert(extension.begin(), '.');
    }
    int& number = lastNumber[stem + extension];
    std::string alias;
    do {
        const std::string tail = '~' + std::to_string(++number);
        alias = stem.substr(0, stemLength - tail.size()).append(tail).append(extension);
    } while (!give(hostName, alias));
}

}  // namespace platform
