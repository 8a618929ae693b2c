/*
 * Changes the video mode and brings the font, the measured screen size and the connected input
 * into line with it.
 */
#include "windowing/graphics/screen.h"

#include "windowing/graphics/text.h"
#include "windowing/input/event_queue.h"
#include "windowing/input/mouse.h"

namespace windowing {

Screen::Screen() : modeAtStart(platform::videoMode()) { setMode({}); }

Screen::~Screen() {
    kit::setMode(modeAtStart);
    noMouse = false;
}

bool Screen::setMode(std::optional<platform::VideoMode> mode, FontHeight fontHeight) {
    if (mode) {
        // installInput does nothing while input is installed, so it has to be taken down here for
        // the new mode to start with a fresh queue and mouse.
        uninstallInput();
    }
    const bool done = kit::setMode(mode);
    setFontHeight(fontHeight);
    screenMaxX = kit::screenRect().x2;
    screenMaxY = kit::screenRect().y2;
    // Reads the pen's font, so it must follow setFontHeight.
    defaultRowHeight = rowHeight();
    if (mode) {
        installInput();
    }
    // installInput connects the mouse whatever noMouse says; this takes just the mouse away again.
    if (noMouse) {
        removeMouseHandler();
    }
    return done;
}

void setFontHeight(FontHeight height) {
    if (height != FontHeight::inForce) {
        kit::pen().font = static_cast<platform::Font>(height);
        windowing::setPointerShape(currentPointerShape());
    }
}

int rowHeight(FontHeight height) {
    return height == FontHeight::inForce ? rowHeight() : static_cast<int>(height);
}

}  // namespace windowing
