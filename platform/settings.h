#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Drive {
    std::filesystem::path folder;
    bool writeProtected = false;
    bool madeOnDemand = false;
};

// How a machine is wired to the computer that it runs on.
struct Settings {
    std::string programName;  // upper case
    std::map<char, Drive> drives;
    std::filesystem::path printoutFolder;
    std::string printQueue;  // empty: printouts are only stored
};

// The drive that holds the program and the files that come with it.
constexpr char programDrive = 'D';

// What the user's environment asks for. `program` is the lower-case name of the executable.
Settings settingsFromEnvironment(std::string_view program);

// The multiple of 640x480 at which the user wants the window to open, if they said.
std::optional<int> windowScaleFromEnvironment();

// Empty when the variable is not set.
std::string environmentVariable(const std::string& name);

}  // namespace platform
