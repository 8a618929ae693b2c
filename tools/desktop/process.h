#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// Tries the condition again and again until it holds; false if that takes longer than anything should, even
// on a busy machine.
bool eventually(const std::function<bool()>& condition,
                std::chrono::microseconds pause = std::chrono::milliseconds{5});

// A child process. It gets no environment but the search path and what it is given ("NAME=value"), so it
// cannot reach the user's desktop, data or printer. It is ended with this object at the latest.
class Process {
public:
    Process(std::vector<std::string> command, std::vector<std::string> environment);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return child; }

    // What it has written so far.
    std::string output() const;
    std::string errors() const;

    // Nothing if it does not end; 128 plus the signal's number if it is killed.
    std::optional<int> waitForExit();

private:
    int outputFile;
    int errorFile;
    pid_t child = 0;
    std::optional<int> status;
};

}  // namespace desktop
