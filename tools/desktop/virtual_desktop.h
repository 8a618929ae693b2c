#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/process.h"
#include "platform/host.h"
#include "platform/viewport.h"

namespace desktop {

// Pixels as 0xRRGGBB, row by row.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels.at(y * width + x); }

    bool operator==(const Screenshot&) const = default;
};

// An X server of its own, without a window manager, and the hands and eyes to use it. Positions are the
// screen's.
class VirtualDesktop {
public:
    explicit VirtualDesktop(platform::Size size);
    ~VirtualDesktop();

    // The environment entry that leads a program here.
    const std::string& displayVariable() const { return variable; }

    // X key names, held down in order and let go in reverse: "Return", "Control_L+s".
    void press(std::string_view keys);
    void setKeyboardLayout(const std::string& layout);
    void moveMouse(int x, int y);
    void setLeftButton(bool down);
    void click(int x, int y);

    // Tells the window of a press or release at one of its own positions, and leaves the mouse alone.
    void sendLeftButton(std::string_view title, int x, int y, bool down);

    Screenshot capture(const platform::Area& area);

    // What a window manager would do. All but the first need the window to be there.
    std::optional<platform::Area> findWindow(std::string_view title);
    void closeWindow(std::string_view title);
    void placeWindow(std::string_view title, const platform::Area& area);
    void coverAndUncover();
    void takeFocusAway();

private:
    struct Connection;

    Process server;
    std::string variable;
    std::unique_ptr<Connection> connection;
};

}  // namespace desktop
