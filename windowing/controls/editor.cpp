/*
 * Keeps a text together with a table of the display lines it wraps into, and paints them with a
 * blinking cursor. wrapText rebuilds the table and has to run after a change of the text, before a
 * line is drawn or the cursor placed, because both work from its offsets. The cursor is painted by
 * inverting pixels, so it is hidden before it moves and shown again at its new place.
 */
#include "windowing/controls/editor.h"

#include <algorithm>

#include "platform/clock.h"
#include "windowing/views/view_drawing.h"

namespace windowing {
namespace {

constexpr int textInset = 2;
constexpr int mostDrawnCharacters = 100;

// How many of the characters go on a line that cannot hold them all.
int lineBreakIn(std::string_view rest, int columns) {
    if (const auto hardBreak = rest.substr(0, columns).find('\r'); hardBreak != std::string_view::npos) {
        return static_cast<int>(hardBreak);
    }
    // The search includes the position just past the width, since the blank itself is dropped:
    // with 5 columns, "alpha beta" breaks at 5. Without a usable blank the word is cut at the
    // width.
    const auto blank = rest.rfind(' ', columns);
    return blank != std::string_view::npos && blank > 0 ? static_cast<int>(blank) : columns;
}

}  // namespace

Editor::Editor(const Bounds& bounds, Colour background, const EditorColours& palette,
               const EditorSettings& limits)
    : View(bounds, background),
      settings(limits),
      colours{.editor = palette},
      lines(std::max(limits.maxLines, 1)) {
    setName("Editor");
    options |= ViewOptions::selectable;
    acceptedEvents |= EventKind::key;
    text.reserve(settings.maxLength + 1);  // A character is put in before it is found to be one too many.
    restartBlink();
}

void Editor::setFrame(int thickness, const MessageColours& palette) {
    margin = thickness;
    colours = palette;
}

bool Editor::setText(std::string_view source) {
    text = source.substr(0, settings.maxLength);
    const bool fits = wrapText();
    // The old offset may lie beyond the end of a shorter text, and is clamped here.
    placeCursor(cursorOffset);
    return fits;
}

int Editor::columns() const { return std::max(extent.x - 2 * textInset, 0) / columnWidth; }

bool Editor::wrapText() {
    std::string_view rest = text;
    const auto start = [&] { return lengthOf(text) - lengthOf(rest); };
    const auto needsBreak = [&] {
        return lengthOf(rest) > columns() || rest.find('\r') != std::string_view::npos;
    };
    // With 5 columns and 3 lines, "alpha beta gamma" is stored as start 0 length 5, start 6 length
    // 4 and start 11 length 5. The loop stops before the last entry, which takes all that remains,
    // and the text does not fit if that remainder still needs a break.
    for (lastLine = 0; lastLine + 1 < std::ssize(lines) && needsBreak(); ++lastLine) {
        const int length = lineBreakIn(rest, columns());
        storeLine(lastLine, start(), length);
        rest.remove_prefix(length);
        if (rest.starts_with(' ') || rest.starts_with('\r')) {
            rest.remove_prefix(1);
        }
    }
    storeLine(lastLine, start(), lengthOf(rest));
    // Emptied lines turn dirty as well, so that their old text gets painted over.
    for (int unused = lastLine + 1; unused < std::ssize(lines); ++unused) {
        storeLine(unused, 0, 0);
    }
    return !needsBreak();
}

void Editor::storeLine(int index, int start, int length) {
    DisplayLine& line = lines[index];
    // An unchanged line keeps its dirty flag, which may already be set for another reason.
    if (line.start != start || line.length != length) {
        line = {.start = start, .length = length, .dirty = true};
    }
}

// An offset at which one line ends and the next begins belongs to the next.
void Editor::locateCursor() {
    cursorLine = lastLine;
    while (lines[cursorLine].start > cursorOffset) {
        --cursorLine;
    }
    cursorColumn = cursorOffset - lines[cursorLine].start;
}

void Editor::placeCursor(int offset) {
    cursorOffset = std::clamp(offset, 0, lengthOf(text));
    locateCursor();
}

void Editor::setCursor(int column, int line) {
    const bool wasShown = shownCursor.has_value();
    hideCursor();
    cursorLine = std::clamp(line, 0, lastLine);
    cursorColumn = std::clamp(column, 0, lines[cursorLine].length);
    // The line asked for is kept here. Going through locateCursor could move a cursor at the end
    // of a line to the start of the next.
    cursorOffset = lines[cursorLine].start + cursorColumn;
    if (wasShown) {
        showCursor();
    }
}

bool Editor::clickAt(Point onScreen) {
    if (!containsPoint(onScreen)) {
        return false;
    }
    const Point at = toLocal(onScreen);
    setCursor(at.x / columnWidth, at.y / rowHeight(settings.fontHeight));
    return true;
}

void Editor::handleEvent(Event& event) {
    View::handleEvent(event);
    if (event.kind == EventKind::key) {
        if (handleKey(event.keyCode)) {
            markHandled(event);
        }
    } else if (event.kind == EventKind::mouse) {
        if (!event.isMouse(MouseCondition::leftDown) || clickAt(event.position)) {
            markHandled(event);
        }
    } else if (event.isBroadcast(Command::idle) && state.has(ViewState::focused)) {
        blink();
    }
}

void Editor::setState(Flags<ViewState> bits, bool enable, Redraw redraw) {
    if (enable ? bits.has(ViewState::dragging)
               : bits.has(ViewState::selected | ViewState::focused | ViewState::active)) {
        // The cursor goes before the state changes, as hiding it depends on the view still being
        // visible.
        hideCursor();
        restartBlink();
    }
    View::setState(bits, enable, redraw);
}

void Editor::draw() {
    if (!wrapText()) {
        return;
    }
    const ScreenDrawing drawing(*this);
    fillRect(textArea(), colour);
    drawBevel(colours.frameLight, colours.frameDark, BevelStyle::sunken, extentRect(), margin);
    for (int index = 0; index <= lastLine; ++index) {
        drawLine(index);
    }
    // The background has painted over the cursor, so inverting its old shape now would draw it
    // instead of removing it.
    shownCursor.reset();
    blink();
}

void Editor::drawLine(int index) {
    const int height = rowHeight(settings.fontHeight);
    const Point corner = textArea().topLeft() + Point{0, index * height};
    Rect band{corner, {textArea().x2, corner.y + height}};
    band.intersect(textArea());

    const OffscreenDrawing drawing(*this, band, settings.fontHeight);
    fillRect(band, colour);
    DisplayLine& line = lines[index];
    line.dirty = false;
    // The offsets must belong to the present text, since a start beyond its end makes substr
    // throw.
    drawDelimitedText(std::string_view(text).substr(line.start, std::min(line.length, mostDrawnCharacters)),
                      corner + Point{textInset, height - 1}, colours.editor.text, colours.editor.marked,
                      settings.delimiter);
}

void Editor::blink() {
    if (platform::tickCount() <= nextBlink) {
        return;
    }
    if (shownCursor) {
        hideCursor();
    } else {
        showCursor();
    }
    restartBlink();
}

void Editor::restartBlink() { nextBlink = platform::tickCount() + settings.blinkTicks; }

void Editor::showCursor() {
    if (!shownCursor && isVisible() && state.has(ViewState::focused) && !state.has(ViewState::dragging)) {
        // The shape is remembered as drawn, because hiding must invert the same pixels even after
        // the cursor or the insert mode has changed.
        shownCursor = cursorShape();
        invert(*shownCursor);
    }
}

void Editor::hideCursor() {
    if (shownCursor && isVisible()) {
        invert(*shownCursor);
        shownCursor.reset();
    }
}

Rect Editor::cursorShape() const {
    const int height = rowHeight(settings.fontHeight);
    const int gap = height == static_cast<int>(FontHeight::cell8) ? 1 : 2;  // above and below
    // Overwriting shows a full cell, but behind the last column there is no room for one and the
    // thin bar is used.
    const int width = insertMode || cursorColumn >= columns() ? 1 : columnWidth;
    const Point corner =
        textArea().topLeft() + Point{cursorColumn * columnWidth + textInset, cursorLine * height + gap};
    // Both corners belong to the shape: in a row of 16 pixels with a gap of 2, it runs from row 2
    // to row 13.
    return {corner, corner + Point{width - 1, height - 2 * gap - 1}};
}

void Editor::invert(Rect shape) {
    const ScreenDrawing drawing(*this, DrawingFunction::exclusiveOr);
    shape.intersect(textArea());
    fillRect(shape, colours.editor.cursor);
}

}  // namespace windowing
