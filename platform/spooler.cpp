/*
 * Stores the bytes of a printout in a new file and can pass it on to the `lp` command. The first
 * `write` opens the file through `begin`, later ones append, and `finish` closes it, sends it and
 * clears the state for the next printout. A failure is remembered in between, so further writes
 * return false without touching the file.
 */
#include "platform/spooler.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/clock.h"
#include "platform/settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void report(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// In UTC, so that the names still sort by time when the clocks go back.
std::string printoutName(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    std::array<char, 64> name{};
    const std::size_t length = std::strftime(name.data(), name.size(), "%Y%m%d-%H%M%S", &calendar);
    // Starts at the terminating null of the time, overwriting it. A time 42 ms past the second
    // ends in -042.txt.
    std::snprintf(&name[length], name.size() - length, "-%03d.txt",
                  static_cast<int>(time.time_since_epoch() % 1s / 1ms));
    return name.data();
}

std::optional<fs::path> findCommand(const std::string& name) {
    // The added colon ends the last entry as well, so the search below finds one each time.
    const std::string searchPath = environmentVariable("PATH") + ':';
    for (std::size_t start = 0, end = 0; start < searchPath.size(); start = end + 1) {
        end = searchPath.find(':', start);
        const fs::path command = fs::path(searchPath.substr(start, end - start)) / name;
        // Empty and relative entries of the path are skipped, so the result does not depend on the
        // current folder.
        if (command.is_absolute() && access(command.c_str(), X_OK) == 0) {
            return command;
        }
    }
    return std::nullopt;
}

}  // namespace

Spooler::Spooler(fs::path printoutFolder, std::string printQueue)
    : folder(std::move(printoutFolder)), queue(std::move(printQueue)) {}

bool Spooler::write(std::string_view bytes) {
    if (!printout) {
        printout.emplace();
        printout->failed = !begin();
    }
    if (!printout->failed) {
        // The file's calls return an error, so true means failure here.
        printout->failed = static_cast<bool>(printout->file.write(bytes));
    }
    return !printout->failed;
}

bool Spooler::finish() {
    // With nothing written there is no file to store, and that counts as success.
    if (!printout) {
        return true;
    }
    bool succeeded = !printout->failed && !printout->file.syncAndClose();
    if (succeeded) {
        report("Printout stored in " + printout->name.string());
        // The stored file remains even if sending it fails.
        succeeded = queue.empty() || sendToQueue();
    } else if (!printout->name.empty()) {
        report("Cannot write the printout " + printout->name.string());
        unlink(printout->name.c_str());
    }
    printout.reset();
    return succeeded;
}

bool Spooler::begin() {
    // Checked before a file is made, so that a missing command shows at the first write and not
    // after the whole printout.
    if (!queue.empty() && !findCommand("lp")) {
        report("Cannot print to " + queue + ": the lp command is not installed");
        return false;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    // A name already taken moves the time on by a millisecond until one is free, so no earlier
    // printout is overwritten.
    for (auto time = wallClock();; time += 1ms) {
        const fs::path name = folder / printoutName(time);
        error = printout->file.create(name);
        if (!error) {
            printout->name = name;
            return true;
        }
        if (error != std::errc::file_exists) {
            report("Cannot store a printout in " + folder.string() + ": " + error.message());
            return false;
        }
    }
}

bool Spooler::sendToQueue() const {
    const auto command = findCommand("lp");
    std::array<std::string, 4> words{"lp", "-d", queue, printout->name.string()};
    // The fifth element is left null, which ends the argument list.
    const std::array<char*, 5> arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data()};
    pid_t child = 0;
    if (!command || posix_spawn(&child, command->c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so it is repeated.
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
