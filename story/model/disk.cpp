#include "story/model/disk.h"

#include "platform/dos/directories.h"
#include "platform/dos/files.h"
#include "story/model/file_names.h"

namespace story {

namespace {

constexpr int floppyLetters = 2;

}  // namespace

Existence fileExists(std::string_view path) {
    return platform::findFiles(path).empty() ? Existence::missing : Existence::found;
}

bool fileReadable(std::string_view path) { return platform::canOpenFile(path); }

// The NUL device is found in every directory, also in one that holds no file.
bool directoryExists(const std::string& path) { return fileExists(path + "NUL") == Existence::found; }

void changeToDir(std::string_view path) {
    if (!path.empty()) {
        platform::setCurrentDrive(path.front());
        platform::changeDirectory(path.ends_with(':') ? withBackslash(path) : std::string(path));
    }
}

bool driveExists(int number) { return platform::isDriveMapped(static_cast<char>('A' + number - 1)); }

// No drive of this machine answers to two letters, so a floppy's letter is active whenever it exists.
bool isActiveFloppyLetter(int index) { return driveExists(index + 1); }

std::string listDrives() {
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const int index = letter - 'A';
        if (index < floppyLetters ? isActiveFloppyLetter(index) : driveExists(index + 1)) {
            letters += letter;
        }
    }
    return letters;
}

}  // namespace story
