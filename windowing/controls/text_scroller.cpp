/*
 * Shows the part of a line table that delta selects, row by row. Changes of text or size go
 * through sizeChanged, which sets the ranges of the bars, and their broadcasts come back through
 * syncWithBars. That moves the rows already on the screen when it can and otherwise draws them
 * all.
 */
#include "windowing/controls/text_scroller.h"

#include <algorithm>

#include "windowing/views/view_drawing.h"

namespace windowing {
namespace {

void fitBar(ScrollBar* bar, int total, int shown) {
    if (bar != nullptr) {
        // With 100 lines and 20 rows the maximum is 80, which puts the last line in the last row,
        // and a page is 20. A text that fits gives a maximum of 0.
        bar->setMax(std::max(total - shown, 0));
        bar->setSteps(1, shown);
    }
}

}  // namespace

TextScroller::TextScroller(const Bounds& bounds, Colour background, const TextScrollerColours& palette,
                           LineTable text, ScrollBar* horizontal, ScrollBar* vertical, int frameWidth,
                           FontHeight font)
    : Scroller(bounds, horizontal, vertical, background),
      colours(palette),
      margin(frameWidth),
      lines(text),
      fontHeight(font) {
    setName("TextScroller");
    growX = true;
    growY = true;
    // The base constructor could not do this, since sizeChanged is still pure virtual there.
    TextScroller::sizeChanged();
}

void TextScroller::setLines(LineTable text) {
    lines = text;
    delta = {};
    for (ScrollBar* bar : {hScrollBar, vScrollBar}) {
        if (bar != nullptr) {
            // Zeroed before the ranges are set, so that setMax finds no value above its new
            // maximum and queues no broadcast.
            bar->value = 0;
        }
    }
    sizeChanged();
}

// The floor of 0 matters in a very narrow view, since substr would take a negative count for a
// huge one.
int TextScroller::columns() const { return std::max(extent.x - 2 * margin, 0) / columnWidth; }

int TextScroller::rows() const { return (extent.y - 2 * margin) / rowHeight(fontHeight); }

// Its first pixel row is also the last of the row above.
Rect TextScroller::rowRect(int row) const {
    const int top = margin + row * rowHeight(fontHeight);
    return {margin, top, extent.x - margin, top + rowHeight(fontHeight)};
}

void TextScroller::sizeChanged() {
    fitBar(vScrollBar, static_cast<int>(lines.size()), rows());
    fitBar(hScrollBar, longestLine(lines), columns());
}

void TextScroller::draw() {
    const ScreenDrawing drawing(*this);
    drawBevel(colours.frameLight, colours.frameDark, BevelStyle::sunken, extentRect(), margin);
    drawLines();
}

void TextScroller::drawLines() {
    updateClip();
    // A row is drawn only if it ends above this, so one that the clip or the lower margin would
    // cut is left out.
    const int lowest = toLocal(clip.bottomRight()).y - margin;
    for (int row = 0; rowRect(row).y2 <= lowest; ++row) {
        drawRow(row);
    }
}

void TextScroller::drawRow(int row) {
    if (delta.y + row >= std::ssize(lines)) {
        return;
    }
    const std::string_view line = lines[delta.y + row];
    const Rect area = rowRect(row);
    const OffscreenDrawing drawing(*this, area, fontHeight);
    fillRect(area, colour);
    if (isCentred(line)) {
        // The leading mark is dropped, and sideways scrolling does not move a centred line.
        drawText(line.substr(1, columns()), {area.x1 + area.width() / 2, area.y2}, colours.text,
                 Anchor::lowerCentre);
    } else if (delta.x < lengthOf(line)) {
        // The length test above also guards substr, which throws when it starts past the end. A
        // line scrolled out to the left leaves a blank row.
        drawText(line.substr(delta.x, columns()), {area.x1, area.y2}, colours.text);
    }
}

// A step of one line moves the rows that are on the screen already, provided that all of them are.
void TextScroller::syncWithBars() {
    // Saved first, because followBars overwrites delta.
    const Point before = delta;
    if (!followBars()) {
        return;
    }
    // The pointer must be off the screen during the copy, or its image would move along with the
    // rows.
    const HiddenMouse hidden;
    updateClip();
    const Point step = delta - before;
    const int lastRow = rows() - 1;
    if (step.x != 0 || std::abs(step.y) != 1 || lastRow < 1 || clip.height() != extentRect().height()) {
        drawLines();
        return;
    }
    const bool down = step.y > 0;
    // With 10 rows, a step down copies rows 1 to 9 to the place of row 0 and draws row 9 afresh. A
    // step up copies rows 0 to 8 to the place of row 1 and draws row 0.
    const Rect kept =
        Rect{rowRect(down ? 1 : 0).topLeft(), rowRect(down ? lastRow : lastRow - 1).bottomRight()};
    copyFromPage(*this, kept.movedBy(toScreen({})), toScreen(rowRect(down ? 0 : 1).topLeft()), screenPage,
                 screenPage);
    drawRow(down ? lastRow : 0);
}

}  // namespace windowing
