/*
 * Lays the titles side by side from the left edge and draws them in a raised bar. No positions are
 * stored: itemRect adds up the widths before an item at each call, and titleBox trims the result
 * to the part that is highlighted. The full redraw and the redraw of one title both end in
 * drawTitle.
 */
#include "windowing/menus/menu_bar.h"

#include <utility>

#include "windowing/views/application.h"
#include "windowing/views/view_drawing.h"

namespace windowing {
namespace {

constexpr int bevelWidth = 2;
constexpr int titleTop = 4;
constexpr int titleBottom = 25;
constexpr int textRow = 22;

// A title has two columns on each side, of which the inner ones belong to its highlight.
int roomFor(const MenuItem& item) {
    return item.isSeparator() ? 0 : (displayLength(item.name) + 4) * columnWidth;
}

}  // namespace

MenuBar::MenuBar(const Bounds& bounds, MenuItemPtr items, Colour background, const MenuColours& palette)
    : MenuView(bounds, nullptr, nullptr, background, palette), titles(std::move(items)) {
    setName("MenuBar");
    // The base is built before titles exists, so it was given a null list. Its lookups use list
    // without a test, so it has to be set here.
    list = &titles;
    acceptedEvents |= EventKind::key;
}

MenuBar::~MenuBar() {
    if (menuBar == this) {
        menuBar = nullptr;
    }
}

Command MenuBar::execute() {
    const Command chosen = MenuView::execute();
    // The run clears current at its end without unhighlighting the last title, so only a redraw
    // takes that highlight away.
    drawIfVisible();
    return chosen;
}

Rect MenuBar::itemRect(const MenuItem& item) const {
    int left = 0;
    // Stops by address, so the item must belong to titles. A first title of 4 characters takes 4 +
    // 4 = 8 columns, so the next begins at column 8.
    for (const MenuItem* before = titles.first.get(); before != &item; before = before->next.get()) {
        left += roomFor(*before);
    }
    return {left, origin.y, left + roomFor(item), extent.y};
}

Rect MenuBar::titleBox(const MenuItem& item) const {
    const Rect room = itemRect(item);
    return {room.x1 + columnWidth, titleTop, room.x2 - columnWidth, titleBottom};
}

void MenuBar::draw() {
    const OffscreenDrawing drawing(*this);
    fillRect(extentRect(), colour);
    drawBevel(colours.bevelLight, colours.bevelDark, BevelStyle::raised, extentRect(), bevelWidth);
    for (const MenuItem* item = titles.first.get(); item != nullptr; item = item->next.get()) {
        const Rect box = titleBox(*item);
        // A title whose box would reach the right edge is left out whole, not clipped.
        if (!item->isSeparator() && box.x2 < extent.x) {
            drawTitle(*item, item == current && !itemDisabled(*item) ? colours.selectionBar : colour,
                      labelColours(*item));
        }
    }
}

// Here, unlike in a full redraw, the highlighted title keeps the plain text colour.
void MenuBar::drawItem(const MenuItem& item, Colour background) {
    const OffscreenDrawing drawing(*this, titleBox(item));
    drawTitle(item, background, {colours.text, colours.hotLetter});
}

void MenuBar::drawTitle(const MenuItem& item, Colour background, const LabelColours& label) const {
    const Rect box = titleBox(item);
    fillRect(box, background);
    if (background != colour) {
        drawBevel(colours.bevelLight, colours.bevelDark, BevelStyle::sunken, box, bevelWidth);
    }
    drawLabel(item.name, {box.x1 + columnWidth, textRow}, label.text, label.hotLetter);
}

}  // namespace windowing
