/*
 * Starts a child process, collects what it writes and sees to its end. Both output streams go to
 * files in memory, which the child cannot fill up and block on as it could a pipe, and which can
 * be read while it runs. The exit status is kept once the child has been reaped, because its id
 * may then pass to another process.
 */
#include "desktop/process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <system_error>
#include <thread>

#include "platform/settings.h"

namespace desktop {
namespace {

constexpr std::chrono::seconds patience{60};

// The extra last pointer stays null, as exec requires. The pointers lead into the given texts,
// which must outlive them.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

std::string contentsOf(int file) {
    std::string bytes(1 << 20, '\0');
    // pread leaves the file position alone, which is shared with the child and marks where it
    // writes next. Only the first MiB is returned, and nothing on an error.
    bytes.resize(std::max<ssize_t>(pread(file, bytes.data(), bytes.size(), 0), 0));
    return bytes;
}

}  // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::microseconds pause) {
    const auto end = std::chrono::steady_clock::now() + patience;
    // The condition is tried at least once, and again after the last pause before giving up.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
    return true;
}

Process::Process(std::vector<std::string> command, std::vector<std::string> environment)
    : outputFile(memfd_create("output", MFD_CLOEXEC)), errorFile(memfd_create("errors", MFD_CLOEXEC)) {
    environment.push_back("PATH=" + platform::environmentVariable("PATH"));
    // Both lists are built before the fork, so the child has nothing left to allocate.
    const auto arguments = nullTerminated(command);
    const auto variables = nullTerminated(environment);
    child = fork();
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start " + command.front());
    }
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // even if we crash
        // The copies made by dup2 survive exec, while the originals close themselves.
        dup2(outputFile, STDOUT_FILENO);
        dup2(errorFile, STDERR_FILENO);
        execvpe(arguments.front(), arguments.data(), variables.data());
        // Reached only if exec fails. _exit keeps the child from running the parent's exit
        // handlers or flushing its buffers.
        _exit(127);
    }
}

Process::~Process() {
    // A program with unsaved work answers the first signal with a question, and gives way to the next.
    constexpr std::chrono::milliseconds pause{50};
    // With a status the child is already reaped, and the signal could hit a stranger.
    while (!status && waitpid(child, nullptr, WNOHANG) == 0) {
        kill(child, SIGTERM);
        std::this_thread::sleep_for(pause);
    }
    close(outputFile);
    close(errorFile);
}

std::string Process::output() const { return contentsOf(outputFile); }

std::string Process::errors() const { return contentsOf(errorFile); }

std::optional<int> Process::waitForExit() {
    int report = 0;
    if (!status && eventually([&] { return waitpid(child, &report, WNOHANG) == child; })) {
        // A child ended by SIGTERM, number 15, reports 143.
        status = WIFEXITED(report) ? WEXITSTATUS(report) : 128 + WTERMSIG(report);
    }
    return status;
}

}  // namespace desktop
