/*
 * Runs one program on a virtual desktop and measures it from outside, by its picture and by what
 * /proc and its processor clock tell. startMs has to come first, since the other measurements need
 * a running program, and files that it reads at the start must be stored before that. The timings
 * share stopwatchMs, which acts and then polls the screen. As members are destroyed in reverse
 * order, the program ends before its home folder and its desktop go.
 */
#include "trial.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace benchmark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::Area;

double stopwatchMs(const std::function<void()>& action, const std::function<bool()>& isDone) {
    const auto start = std::chrono::steady_clock::now();
    action();
    // The time includes the capture that sees the change and up to one pause, so 100 microseconds
    // keeps the error small.
    if (!desktop::eventually(isDone, 100us)) {
        throw std::runtime_error("the picture that was to be timed never came");
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Trial::Trial(std::string programName, int windowScale)
    : screen({640 * windowScale, 480 * windowScale}), name(std::move(programName)), scale(windowScale) {
    screen.moveMouse(600, 400);
}

double Trial::startMs() {
    const auto showsPicture = [this] {
        // One row of pixels across the middle half of the window is quick to capture. Any colour
        // but black counts as a picture.
        const auto middle = screen.capture({160 * scale, 240 * scale, 320 * scale, 1}).pixels;
        return std::ranges::any_of(middle, [](std::uint32_t colour) { return colour != 0; });
    };
    program.reset();
    // The old picture has to go first, or it would be taken for the new one and stop the clock at
    // once.
    desktop::eventually([&] { return !showsPicture(); });

    // The measured programs are expected in the same folder as this one.
    const fs::path executable = fs::read_symlink("/proc/self/exe").replace_filename(name);
    const std::vector<std::string> environment{screen.displayVariable(), "HOME=" + home.path().string(),
                                               "QUARNELL_DRIVE_C=" + home.path().string()};
    return stopwatchMs([&] { program.emplace(std::vector{executable.string()}, environment); }, showsPicture);
}

void Trial::walk(std::initializer_list<const char*> keys) {
    const Area everything{0, 0, 640 * scale, 480 * scale};
    for (const char* key : keys) {
        screen.press(key);
        desktop::Screenshot before;
        // The pause is longer than FRIBB's match flash, and a whole blink of a text cursor.
        desktop::eventually(
            [&] {
                const desktop::Screenshot current = screen.capture(everything);
                // Two captures 1.1 seconds apart must match. The first is compared with an empty
                // screenshot, so each key takes at least one pause.
                return std::exchange(before, current) == current;
            },
            1100ms);
    }
}

double Trial::responseMs(const std::function<void()>& action, const Area& area) {
    // Captured before the action, or a quick answer would already be in it.
    const desktop::Screenshot before = screen.capture(area);
    return stopwatchMs(action, [&] { return screen.capture(area) != before; });
}

double Trial::msUntil(const std::function<void()>& action, const Area& area,
                      const desktop::Screenshot& expected) {
    return stopwatchMs(action, [&] { return screen.capture(area) == expected; });
}

double Trial::idlePercent() const {
    constexpr std::chrono::seconds spell{3};
    const double before = processorSeconds();
    std::this_thread::sleep_for(spell);
    // Processor time as a share of real time: 0.03 seconds used in 3 is 1 percent.
    return (processorSeconds() - before) / spell.count() * 100;
}

double Trial::peakMemoryMb() const {
    std::ifstream status("/proc/" + std::to_string(program->id()) + "/status");
    // Skips word by word to the peak of resident memory, given in kB. If the entry is not found,
    // the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void Trial::store(const std::string& path, const std::string& bytes) const {
    support::writeBytes(home.path() / path, bytes);
}

double Trial::processorSeconds() const {
    // A process that has ended keeps its clock until it is reaped, so its state tells.
    std::ifstream stat("/proc/" + std::to_string(program->id()) + "/stat");
    std::string id;
    std::string command;
    // Stays 'Z' if the file cannot be read, so a process that is gone altogether counts as ended
    // too.
    char state = 'Z';
    // The command is read as one word, so the program's name must not contain a space.
    stat >> id >> command >> state;
    clockid_t clock = 0;
    timespec used{};
    if (state == 'Z' || clock_getcpuclockid(program->id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error(name + " has ended");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace benchmark
