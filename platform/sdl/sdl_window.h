/*
 * Owns one SDL window and its cursor, and remembers the last frame so that `repaint` can restore
 * the picture without being handed it again.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/viewport.h"

namespace platform {

// A resizable window that shows frames with hard pixel edges, and the pointer above them.
class SdlWindow {
public:
    explicit SdlWindow(const std::string& title);

    bool isOpen() const { return window != nullptr; }

    void show(const Frame& frame);
    void repaint();
    void showPointer(const std::optional<PointerShape>& shape);

    MousePosition toFrame(int x, int y) const;

private:
    Viewport viewport(Size windowSize) const;
    Size size() const;
    void paint(SDL_Surface& surface, const Viewport& view, const Area& area) const;

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> cursor{nullptr, SDL_FreeCursor};
    // Holds pointers to the page and palette, not copies; both must stay alive until another frame
    // replaces them.
    std::optional<Frame> lastFrame;
    Size paintedSize;
};

}  // namespace platform
