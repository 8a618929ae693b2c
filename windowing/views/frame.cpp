/*
 * Draws a window's border, title strip and boxes, and turns left presses on an active frame into
 * commands or drags. handleEvent picks the target from the position and the window's flags;
 * trackBox then follows a press on a box, while drag leaves the work to the window. Drawing and
 * hit tests share boxRect, so a box is hit where it is shown. Title, flags and zoomed state are
 * read from the window at each use.
 */
#include "windowing/views/frame.h"

#include "windowing/views/mouse_press.h"
#include "windowing/views/view_drawing.h"
#include "windowing/views/window.h"

namespace windowing {
namespace {

constexpr int bevelWidth = 3;
constexpr int borderWidth = 6;
constexpr int stripBottom = 30;
constexpr int titleBandBottom = 32;
constexpr int roomForBox = 21;
constexpr int boxBevelWidth = 2;
constexpr Rect closeBoxRect{8, 9, 22, 23};
constexpr Colour symbolColour = 0;

// The zoom box's arrows, in the box's own coordinates.
void drawRestingArrow(bool up) {
    fillRect(up ? Rect{5, 7, 9, 9} : Rect{5, 5, 9, 7}, symbolColour);
    drawLine({6, up ? 6 : 8}, {8, up ? 6 : 8}, symbolColour);
    drawPoint({7, up ? 5 : 9}, symbolColour);
}

void drawPressedArrow(bool up) {
    if (up) {
        drawLine({7, 12}, {7, 6}, symbolColour);
        fillPolygon({{1, 6}, {7, 2}, {13, 6}}, symbolColour);
    } else {
        drawLine({7, 2}, {7, 8}, symbolColour);
        fillPolygon({{2, 9}, {7, 12}, {12, 9}}, symbolColour);
    }
}

}  // namespace

Frame::Frame(const Bounds& bounds, Window& framed, const FrameColours& palette)
    : View(bounds, framed.colour), colours(palette), window(framed) {
    setName("Frame");
    options |= ViewOptions::clickThrough;
    // Lets Group::doSizeTo grow the frame by as much as its owner.
    growX = true;
    growY = true;
}

Rect Frame::boxRect(Box box) const {
    // The zoom box mirrors the close box: in a frame 200 wide it runs from x 178 to 192, at the
    // same height.
    return box == Box::close ? closeBoxRect
                             : Rect{extent.x - closeBoxRect.x2, closeBoxRect.y1, extent.x - closeBoxRect.x1,
                                    closeBoxRect.y2};
}

bool Frame::inCloseBox(Point local) const { return boxRect(Box::close).covers(local); }

bool Frame::inZoomBox(Point local) const { return boxRect(Box::zoom).covers(local); }

bool Frame::inResizeCorner(Point local) const {
    // In a frame of 200 by 100 this starts at x 194 and y 94. There is no outer limit.
    return local.x >= extent.x - borderWidth && local.y >= extent.y - borderWidth;
}

void Frame::handleEvent(Event& event) {
    View::handleEvent(event);
    if (!event.isMouse(MouseCondition::leftDown) || !state.has(ViewState::active)) {
        return;
    }
    const Point at = toLocal(event.position);
    const Flags<WindowFlags> flags = window.windowFlags;
    // Outside the title band only the resize corner counts. Within it the boxes are tested before
    // the move, since they lie in the band and a press on them would otherwise drag the window.
    // Where the flag for a box is missing, its place drags like the rest.
    if (at.y < 0 || at.y > titleBandBottom) {
        if (flags.has(WindowFlags::resizable) && inResizeCorner(at)) {
            drag(event, DragMode::resize);
        }
    } else if (flags.has(WindowFlags::closeBox) && inCloseBox(at)) {
        trackBox(event, Box::close, Command::closeWindow);
    } else if (flags.has(WindowFlags::zoomBox) && inZoomBox(at)) {
        trackBox(event, Box::zoom, Command::zoomWindow);
    } else if (flags.has(WindowFlags::movable)) {
        drag(event, DragMode::move);
    }
}

// The event itself becomes the command, which the window sees as soon as its children have had the press.
void Frame::trackBox(Event& event, Box box, Command command) {
    MousePress press(*this, event.position, MousePress::Style::leaveKeys);
    const auto isInside = [&] { return boxRect(box).covers(toLocal(press.position())); };
    bool shownPressed = false;
    do {
        // Draws only when the pointer crosses the edge of the box. The body runs once before the
        // first follow, so the box looks pressed at once.
        if (shownPressed != isInside()) {
            shownPressed = isInside();
            drawTitleBox(box, shownPressed);
        }
    } while (press.follow());

    // Where the press ends decides: inside, the event leaves as the command; outside, it is used
    // up without effect.
    if (isInside()) {
        event = commandEvent(command, &window);
        return;
    }
    // The last follow may have moved the pointer out after the final redraw in the loop, leaving
    // the pressed look to be undone here.
    if (shownPressed) {
        drawTitleBox(box, false);
    }
    markHandled(event);
}

void Frame::drag(Event& event, DragMode mode) {
    window.trackDrag(event, window.dragAllowed | mode);
    markHandled(event);
}

void Frame::draw() {
    const ScreenDrawing drawing(*this);
    // Comes first, because it paints over the whole frame, boxes included.
    fillRect(extentRect(), colour);
    drawBevel(colours.bevelLight, colours.bevelDark, BevelStyle::raised, extentRect(), bevelWidth);

    // In a frame 200 wide the strip runs from x 6 to 194. With both boxes it shrinks to 27 to 173,
    // clear of the close box, which ends at 22, and the zoom box, which starts at 178.
    Rect strip{borderWidth, borderWidth, extent.x - borderWidth, stripBottom};
    // An inactive frame shows no boxes, in keeping with handleEvent, which ignores presses on it.
    if (state.has(ViewState::active)) {
        if (window.windowFlags.has(WindowFlags::closeBox)) {
            strip.x1 += roomForBox;
            drawTitleBox(Box::close, false);
        }
        if (window.windowFlags.has(WindowFlags::zoomBox)) {
            strip.x2 -= roomForBox;
            drawTitleBox(Box::zoom, false);
        }
        drawBevel(colours.bevelLight, colours.bevelDark, BevelStyle::sunken, strip, bevelWidth);
    } else {
        fillRect({strip.x1, strip.y2 - 1, strip.x2, strip.y2}, colours.inactiveTitle);
    }
    drawTitle(strip.inset(bevelWidth));
}

void Frame::drawTitle(const Rect& area) {
    const bool active = state.has(ViewState::active);
    const OffscreenDrawing drawing(*this, area);
    fillRect(area, active ? colours.activeTitleBar : colour);
    drawText(window.title, {area.x1 + (area.x2 - area.x1) / 2, (area.y1 + area.y2) / 2},
             active ? colours.activeTitleText : colours.inactiveTitle, Anchor::centre);
}

void Frame::drawTitleBox(Box box, bool pressed) {
    const ScreenDrawing drawing(*this);
    // From here on the top left corner of the box is the origin, on which the fixed coordinates of
    // the arrows rely.
    kit::pen().origin += boxRect(box).topLeft();
    const Rect whole = boxRect(box).atOrigin();
    const Rect face = whole.inset(boxBevelWidth);
    fillRect(face, colour);
    if (box == Box::zoom) {
        drawZoomBox(pressed);
    } else {
        drawCloseBox(face, pressed);
    }
    // Comes last, because the pressed arrows reach into the bevel: the head of the upward one
    // starts at x 1, and the bevel is 2 wide.
    drawBevel(colours.bevelLight, colours.bevelDark, pressed ? BevelStyle::sunken : BevelStyle::raised, whole,
              boxBevelWidth);
}

void Frame::drawCloseBox(const Rect& face, bool pressed) {
    if (pressed) {
        drawLine(face.topLeft(), face.bottomRight(), symbolColour);
        drawLine({face.x2, face.y1}, {face.x1, face.y2}, symbolColour);
    } else {
        fillRect(face.inset(3), symbolColour);
    }
}

void Frame::drawZoomBox(bool pressed) const {
    const bool up = !window.state.has(ViewState::zoomed);
    if (pressed) {
        drawPressedArrow(up);
    } else {
        drawRestingArrow(up);
    }
}

}  // namespace windowing
