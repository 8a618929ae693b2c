/*
 * Declares a view that serves a single window, whose colour it takes when built and whose title,
 * flags and state it reads through a reference.
 */
#pragma once

#include "windowing/views/view.h"

namespace windowing {

class Window;

struct FrameColours {
    Colour bevelLight = 0;
    Colour bevelDark = 0;
    Colour activeTitleText = 0;
    Colour activeTitleBar = 0;
    // Also draws the line under an inactive title, which has no bar of its own.
    Colour inactiveTitle = 0;
};

// A window's border, title strip and boxes. It turns presses on them into commands and drags.
class Frame : public View {
public:
    Frame(const Bounds& bounds, Window& framed, const FrameColours& palette);

    void handleEvent(Event& event) override;
    void draw() override;

    // These take points in the frame's own coordinates and ignore the window's flags, which the
    // caller must check.
    bool inCloseBox(Point local) const;
    bool inZoomBox(Point local) const;
    bool inResizeCorner(Point local) const;

    const FrameColours colours;

private:
    enum class Box { close, zoom };

    Rect boxRect(Box box) const;
    void drawTitle(const Rect& area);
    void drawTitleBox(Box box, bool pressed);
    static void drawCloseBox(const Rect& face, bool pressed);
    void drawZoomBox(bool pressed) const;
    void trackBox(Event& event, Box box, Command command);
    void drag(Event& event, DragMode mode);

    // Not owned; it must outlive every use of the frame.
    Window& window;
};

}  // namespace windowing
