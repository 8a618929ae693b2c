#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/virtual_desktop.h"
#include "support/folders.h"

namespace desktop {

// A real program in a real window, with a home folder of its own.
class DesktopTest : public testing::Test {
protected:
    explicit DesktopTest(platform::Size screenSize = {640, 480}) : screen(screenSize) {}

    // Returns once the window is there.
    void launch(const std::vector<std::string>& command, std::vector<std::string> environment = {});

    void closeWindow() { screen.closeWindow(title); }
    platform::Area window() { return screen.findWindow(title).value(); }

    support::TemporaryFolder home;
    VirtualDesktop screen;
    std::string title;
    std::optional<Process> program;
};

}  // namespace desktop
