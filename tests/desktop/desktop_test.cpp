/*
 * Starts a program with the virtual display and the test's own home folder, and waits for a window
 * titled with the program's file name in capitals, such as MABRELLE for mabrelle, throwing if none
 * appears.
 */
#include "desktop_test.h"

#include "platform/code_page.h"

namespace desktop {

void DesktopTest::launch(const std::vector<std::string>& command, std::vector<std::string> environment) {
    environment.push_back(screen.displayVariable());
    environment.push_back("HOME=" + home.path().string());
    environment.emplace_back("LANG=C.UTF-8");
    title = platform::upperCase(std::filesystem::path(command.front()).filename().string());
    program.emplace(command, environment);
    if (!eventually([this] { return screen.findWindow(title).has_value(); })) {
        throw std::runtime_error("no window opens: " + program->errors());
    }
}

}  // namespace desktop
