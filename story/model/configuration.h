#pragma once

#include <string>
#include <string_view>

namespace story {

// The program's directory, and those that it remembers from one run to the next. Every failure is silent.
class Configuration {
public:
    // Reads the configuration file, or creates it on the first run.
    void initPaths(std::string_view programPath);
    void setDefaultDirs();
    void readConfig();
    void writeConfig() const;
    bool isFirstRun() const { return firstRun; }

    // Each may or may not end in a backslash; a bare drive means that drive's root.
    std::string programDir;
    std::string newStoryDir;
    std::string openStoryDir;
    std::string saveStoryDir;

private:
    bool firstRun = false;
};

}  // namespace story
