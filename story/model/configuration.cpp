/*
 * Keeps three story directories in a small text file, one to a line, in the order new, open, save.
 * Start-up derives the program's directory from its path, sets defaults and then reads the file
 * over them. If the file can't be read, the defaults are written out and the run counts as the
 * first. Writing may move the current directory, so it ends by changing to the program's.
 */
#include "story/model/configuration.h"

#include <tuple>

#include "platform/dos/directories.h"
#include "platform/dos/files.h"
#include "story/model/disk.h"
#include "story/model/file_names.h"
#include "story/model/line_reader.h"

namespace story {

namespace {

constexpr std::string_view publisherDir = "C:\\QUARNELL";
constexpr std::string_view defaultDir = "C:\\QUARNELL\\MABRELLE";
constexpr std::string_view configPath = "C:\\QUARNELL\\MABRELLE\\MABRELLE.CFG";

// The default replaces a missing line only; an empty line is kept as an empty directory.
std::string readConfigLine(LineReader& lines, std::string_view defaultText) {
    return std::string(lines.next().value_or(defaultText));
}

void writeConfigLine(std::string& file, std::string_view directory) {
    file += withoutBackslash(directory) + '\n';
}

bool enterOrMake(std::string_view directory) {
    return platform::changeDirectory(directory) ||
           (platform::makeDirectory(directory) && platform::changeDirectory(directory));
}

}  // namespace

void Configuration::initPaths(std::string_view programPath) {
    // Must come first, because setDefaultDirs copies programDir. A program in a drive's root
    // leaves a bare "C:".
    programDir = withoutBackslash(dirOfPath(programPath));
    setDefaultDirs();
    readConfig();
}

void Configuration::setDefaultDirs() {
    newStoryDir = programDir;
    openStoryDir = defaultDir;
    saveStoryDir = defaultDir;
}

void Configuration::readConfig() {
    const platform::FileContents file = platform::readFile(configPath, platform::FileMode::text);
    if (!file) {
        firstRun = true;
        setDefaultDirs();
        writeConfig();
        return;
    }
    LineReader lines(file.bytes);
    // New always starts among the stories that come with the program, whatever the first line says.
    lines.next();
    newStoryDir = programDir;
    openStoryDir = readConfigLine(lines, defaultDir);
    saveStoryDir = readConfigLine(lines, defaultDir);
}

void Configuration::writeConfig() const {
    // The parent directory is made before its child. If the file can already be opened, neither is
    // entered.
    if (fileReadable(configPath) || (enterOrMake(publisherDir) && enterOrMake(defaultDir))) {
        std::string file;
        writeConfigLine(file, newStoryDir);
        writeConfigLine(file, openStoryDir);
        writeConfigLine(file, saveStoryDir);
        std::ignore = platform::replaceFile(configPath, file, platform::FileMode::text);
    }
    changeToDir(programDir);
}

}  // namespace story
