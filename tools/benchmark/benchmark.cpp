// Sets each program beside a bare window, then times the few things that could keep a user waiting.

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "trial.h"

namespace benchmark {
namespace {

using namespace std::chrono_literals;
using platform::Area;

// Odd, so that the sorted samples have one in the middle, at index 10.
constexpr int rounds = 21;

// The measure is told its round, so that it can alternate between two actions. A median keeps a
// few slow rounds from moving the result.
double median(const std::function<double(int)>& measure) {
    std::array<double, rounds> samples{};
    for (int round = 0; round < rounds; ++round) {
        samples[round] = measure(round);
        std::this_thread::sleep_for(70ms);
    }
    std::ranges::sort(samples);
    return samples[rounds / 2];
}

// A count of zero or less gives an empty text.
std::string repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

// The keys lead to a screen on which Left and Right change the watched area.
void compare(const char* name, std::initializer_list<const char*> keys, const Area& watched) {
    Trial trial(name);
    // Each round ends the program and starts it again. The one from the last round stays up for
    // the measurements that follow.
    const double startMs = median([&](int) { return trial.startMs(); });
    // Taken before any key is pressed, and compared below with the screen that the keys lead to.
    // The worse of the two is printed.
    const double firstIdle = trial.idlePercent();
    trial.walk(keys);
    const double responseMs = median([&](int round) {
        // Right and Left take turns, so each press undoes the one before and the watched area has
        // something to change. Pressing Right throughout could run into an edge, and responseMs
        // would then wait in vain.
        return trial.responseMs([&] { trial.screen.press(round % 2 == 0 ? "Right" : "Left"); }, watched);
    });
    std::printf("%-12s %10.1f %10.1f %10.2f %10.2f\n", name, startMs, trial.peakMemoryMb(),
                std::max(firstIdle, trial.idlePercent()), responseMs);
}

// The keys continue from the previous entry, so entries cannot be reordered or removed without
// adjusting the next one. Often the first keys just leave the screen before.
struct Screen {
    const char* name;
    std::initializer_list<const char*> keys;  // from the screen before
};

// Waiting on every screen should cost nothing, whether a text cursor blinks there or not.
void timeIdleScreens(const char* program, std::initializer_list<Screen> screens) {
    Trial trial(program);
    // Called to start the program; the time is not used.
    trial.startMs();
    const Area everything{0, 0, 640, 480};
    desktop::Screenshot before;
    for (const Screen& screen : screens) {
        trial.walk(screen.keys);
        const desktop::Screenshot current = trial.screen.capture(everything);
        // Stores the new picture and compares it with the one before. If they are equal the keys
        // led nowhere, and the idle time would be credited to the wrong screen. The first screen
        // is compared with an empty screenshot.
        if (std::exchange(before, current) == current) {
            throw std::runtime_error(std::string(program) + " never reached its " + screen.name + " screen");
        }
        std::printf("%-12s %-22s %10.2f\n", program, screen.name, trial.idlePercent());
    }
}

void timeAllIdleScreens() {
    std::printf("\n%-12s %-22s %10s\n", "", "screen", "idle, %");
    timeIdleScreens("grumbix", {{"title", {}},
                                {"board", {"space"}},
                                {"help", {"h"}},
                                {"help, second page", {"space"}},
                                {"hall of fame", {"space", "c"}},
                                {"keyboard play", {"Return", "k"}}});
    timeIdleScreens("fribb", {{"title", {}},
                              {"menu", {"space"}},
                              {"high scores", {"h"}},
                              {"instructions", {"space", "i"}},
                              {"story", {"space", "space", "space", "p"}},
                              {"difficulty", {"space", "space", "space", "space", "d"}},
                              {"game", {"Escape", "n", "space"}},
                              {"pause", {"p"}},
                              {"difficulty in play", {"space", "d"}}});
    timeIdleScreens("mabrelle", {{"first about box", {}},
                                 {"intro", {"Escape"}},
                                 {"menu", {"F10"}},
                                 {"file dialog", {"Escape", "F3"}},
                                 {"help", {"Escape", "F1"}},
                                 {"about", {"Escape", "F9"}},
                                 {"answers", {"Escape", "Control_L+n", "Return", "n"}}});
}

// An empty board with every counter past its goal: any flip completes the level.
void restoreWonLevel(Trial& trial, int level) {
    // The level is stored counting from zero, so level 1 is written as 0. The file is in place
    // before the program starts and the keys load it.
    trial.store("QUARNELL/FRIBB/BRICK.SAV", repeated("0 ", 302) + "0 9999 9999 9999 9999 0 " +
                                                std::to_string(level - 1) + " " + repeated("50 ", 120) +
                                                "300 2 ");
    trial.startMs();
    trial.walk({"space", "r", "space", "space"});
}

// Times the passage from one level to the next. The next level is restored first, only to learn
// what its backdrop looks like; then the level itself is restored and completed, and the clock
// runs until that backdrop appears.
double intermissionSeconds(int level, int scale) {
    Trial trial("fribb", scale);
    // The position grows with the scale but the patch stays 8 by 8, so comparing it takes equally
    // little time at both scales.
    const Area backdrop{600 * scale, 100 * scale, 8, 8};
    restoreWonLevel(trial, level + 1);
    const desktop::Screenshot nextLevel = trial.screen.capture(backdrop);
    restoreWonLevel(trial, level);
    return trial.msUntil([&] { trial.screen.press("space"); }, backdrop, nextLevel) / 1000;
}

void timeIntermissions() {
    std::printf("\n%-12s %10s %10s\n", "intermission", "scale 1, s", "scale 4, s");
    // Each name belongs to the intermission that follows its level: "stamps" is timed from level 4
    // to level 5.
    for (const auto& [name, level] : {std::pair{"rising", 1}, {"stamps", 4}, {"melt", 7}, {"dissolve", 10}}) {
        std::printf("%-12s %10.2f %10.2f\n", name, intermissionSeconds(level, 1),
                    intermissionSeconds(level, 4));
    }
}

void timeStories() {
    constexpr Area middle{300, 240, 40, 16};
    Trial trial("mabrelle");
    trial.store("QUARNELL/MABRELLE/A.STT",
                "Largest\n1\nEnter a noun:\nox\n" + repeated("I saw a |1| today. ", 1315));
    // These 4,999 empty files and A.STT make up the 5,000 names. They are stored before the start,
    // so the program finds them all.
    for (int number = 1; number < 5000; ++number) {
        trial.store("QUARNELL/MABRELLE/my long story number " + std::to_string(number) + ".stt", "");
    }
    trial.startMs();
    trial.walk({"Escape"});

    // The first time round shows what to wait for.
    trial.walk({"F3"});
    const desktop::Screenshot dialog = trial.screen.capture(middle);
    trial.walk({"Return"});
    const desktop::Screenshot story = trial.screen.capture(middle);
    // From here F3 and Return must bring up the same pictures again, since msUntil waits for an
    // exact match.
    trial.walk({"Control_L+c"});

    // The order matters: this measurement leaves the dialog open, and Return in the next one picks
    // the story from it.
    std::printf("\nfile dialog on 5,000 long names: %.0f ms\n",
                trial.msUntil([&] { trial.screen.press("F3"); }, middle, dialog));
    std::printf("largest story, from that folder: %.0f ms\n",
                trial.msUntil([&] { trial.screen.press("Return"); }, middle, story));
}

}  // namespace
}  // namespace benchmark

int main() {
    // Output to a pipe or file is normally held back in large blocks. Buffering by line shows each
    // row as soon as it is measured.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("%-12s %10s %10s %10s %10s\n", "", "start, ms", "peak, MB", "idle, %", "input, ms");
    // Any key switches the lamp in the top left corner of this window, so it needs no keys to get
    // to a screen that responds.
    benchmark::compare("bare_window", {}, {0, 0, 16, 16});
    benchmark::compare("grumbix", {"space", "k"}, {168, 94, 16, 16});
    benchmark::compare("fribb", {"space", "n", "space"}, {200, 0, 16, 16});
    benchmark::compare("mabrelle", {"F10"}, {8, 4, 16, 16});
    benchmark::timeAllIdleScreens();
    benchmark::timeIntermissions();
    benchmark::timeStories();
}
