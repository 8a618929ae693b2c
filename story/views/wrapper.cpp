/*
 * Keeps the story in two forms, the filled text and the lines made from it for the present width.
 * Drawing, printing and export read only the lines, so they break the story at the same places. A
 * new text or size wraps it again and goes back to the first line, and delta.y is the index of the
 * line drawn at the top.
 */
#include "story/views/wrapper.h"

#include <algorithm>

#include "platform/dos/files.h"
#include "story/model/wrapping.h"
#include "story/views/printing.h"
#include "windowing/controls/scroll_bar.h"
#include "windowing/graphics/shapes.h"
#include "windowing/graphics/text.h"
#include "windowing/printing/printer_output.h"
#include "windowing/views/application.h"
#include "windowing/views/desktop.h"
#include "windowing/views/view_drawing.h"

namespace story {

using namespace windowing;

namespace {

constexpr int frameWidth = 3;
constexpr int margin = 4;
constexpr int textIndent = 2;
constexpr int spareColumns = 2;

}  // namespace

Wrapper::Wrapper(const Bounds& bounds, Colour background, const WrapperColours& palette, ScrollBar* bar)
    : Scroller(bounds, nullptr, bar, background),
      colours(palette),
      visibleRows((extent.y - 2 * margin) / rowHeight()) {
    setName("Wrapper");
    options |= ViewOptions::lateDispatch;
    // Needs visibleRows, which the initialisers have set by now. It gives the bar its range even
    // before there is a text.
    sizeChanged();
}

void Wrapper::setText(std::string_view filledText) {
    // Copies the characters, since the text is wrapped again later, when the caller's buffer may
    // be gone.
    text = filledText;
    sizeChanged();
}

// For example, 500 pixels at 8 to a column make 62, less 2 for the frame and indent, so 60.
int Wrapper::columns() const { return extent.x / columnWidth - spareColumns; }

void Wrapper::wrap() { lines = wrapLines(text, columns()); }

void Wrapper::sizeChanged() {
    wrap();
    delta.y = 0;
    if (vScrollBar != nullptr) {
        vScrollBar->value = 0;
        // draw shows one row more than visibleRows, hence the 1. With 30 lines and 10 visible rows
        // the maximum is 19, and rows 19 to 29 then end with the last line.
        vScrollBar->setMax(std::max(lineCount() - visibleRows - 1, 0));
        vScrollBar->setSteps(1, visibleRows - 1);
    }
}

void Wrapper::handleEvent(Event& event) {
    Scroller::handleEvent(event);
    if (event.isCommand(Command::print)) {
        print();
        markHandled(event);
    }
}

void Wrapper::draw() {
    const ScreenDrawing drawing(*this);
    drawBevel(colours.bevelLight, colours.bevelDark, BevelStyle::sunken, extentRect(), frameWidth);
    for (int row = 0; row <= visibleRows; ++row) {
        drawLine(delta.y + row);
    }
}

void Wrapper::drawLine(int index) {
    const int y = margin + (index - delta.y) * rowHeight();
    const Rect strip{margin, y, extent.x - margin, y + rowHeight()};

    const OffscreenDrawing drawing(*this, strip);
    fillRect(strip, colour);
    // Past the end of the story the strip is still filled, which wipes out what stood there
    // before.
    if (index < lineCount()) {
        drawText(lines[index], {strip.x1 + textIndent, strip.y2}, colours.text);
    }
}

void Wrapper::print() {
    PrintedLayout layout = layOutStory(lines);
    // Converts the entries of the layout in place; the lines on the screen keep their own
    // characters.
    std::ranges::transform(layout.entries, layout.entries.begin(), toPrinterCharacters);
    printWithNotice(layout, *this, *desktop);
}

ExportResult Wrapper::saveText(std::string_view path) const {
    if (path.empty()) {
        return ExportResult::noFileName;
    }
    std::string file;
    for (const std::string& line : lines) {
        file += line + '\n';
    }
    switch (platform::replaceFile(path, file, platform::FileMode::text)) {
    case platform::DosError::none:
        return ExportResult::written;
    // These two arise while writing. The other errors, whatever they are, are reported as a file
    // that cannot be opened.
    case platform::DosError::diskFull:
    case platform::DosError::writeFault:
        return ExportResult::writeError;
    default:
        return ExportResult::cannotOpen;
    }
}

}  // namespace story
