#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "desktop/virtual_desktop.h"
#include "support/folders.h"

namespace benchmark {

// One program that fills a desktop of its own, and the stopwatches to put on it.
class Trial {
public:
    explicit Trial(std::string programName, int windowScale = 1);

    // Starts the program afresh.
    double startMs();

    // Presses each key, and lets the picture come to rest after it.
    void walk(std::initializer_list<const char*> keys);

    // From the start of an action until the area has changed, or until it looks as expected.
    double responseMs(const std::function<void()>& action, const platform::Area& area);
    double msUntil(const std::function<void()>& action, const platform::Area& area,
                   const desktop::Screenshot& expected);

    double idlePercent() const;
    double peakMemoryMb() const;

    // Puts a file on the program's drive C.
    void store(const std::string& path, const std::string& bytes) const;

    desktop::VirtualDesktop screen;

private:
    double processorSeconds() const;

    std::string name;
    int scale;
    support::TemporaryFolder home;
    std::optional<desktop::Process> program;
};

}  // namespace benchmark
