#include "windowing/menus/menu_box.h"

#include <algorithm>
#include <new>

#include "windowing/graphics/images.h"
#include "windowing/views/group.h"
#include "windowing/views/view_drawing.h"

namespace windowing {
namespace {

constexpr int bevelWidth = 2;
constexpr int itemHeight = 16;
constexpr int firstItemTop = 3;
constexpr int extraHeight = 8;
constexpr int highlightInset = 4;
constexpr std::string_view subMenuArrow = "\x10";

// On the scratch page, saved backgrounds stand on this row, below the rows in which the bars are composed.
constexpr int saveRow = 320;
constexpr int rowsKeptForBars = 32;

int widthOf(const MenuItem& item) {
    if (item.isSeparator()) {
        return 0;
    }
    int columns = displayLength(item.name) + 2;
    if (item.opensSubMenu()) {
        columns += 3;
    } else if (item.shortcutText) {
        columns += displayLength(*item.shortcutText) + 2;
    }
    return columns * columnWidth;
}

// The width, and the height less extraHeight.
Point sizeOf(const MenuList& items) {
    Point size;
    for (const MenuItem* item = items.first.get(); item != nullptr; item = item->next.get()) {
        size = {std::max(size.x, widthOf(*item)), size.y + itemHeight};
    }
    return size;
}

Bounds placeBox(const Rect& limits, const MenuList& items) {
    const Point size = sizeOf(items);
    return {std::max(std::min(limits.x1, limits.x2 - size.x), 0),
            std::max(std::min(limits.y1, limits.y2 - size.y), 0), size.x, size.y + extraHeight};
}

// Every box is composed in the scratch page's top-left corner, so a wide and tall box that opens from a menu
// would be composed over a block that the menu keeps there.
bool opensBoxOver(const MenuList& items, const Rect& block) {
    for (const MenuItem* item = items.first.get(); item != nullptr; item = item->next.get()) {
        const MenuList* inner = item->opensSubMenu() ? item->subMenu.get() : nullptr;
        if (inner == nullptr || !inner->first) {
            continue;
        }
        Rect composed{{}, sizeOf(*inner) + Point{-1, extraHeight - 1}};
        composed.intersect(block);
        if (!composed.isEmpty() || opensBoxOver(*inner, block)) {
            return true;
        }
    }
    return false;
}

}  // namespace

MenuBox::MenuBox(const Rect& limits, MenuList& items, MenuView& parent, Colour background,
                 const MenuColours& palette)
    : MenuView(placeBox(limits, items), &items, &parent, background, palette),
      covered(boundsRect().movedBy(parent.owner->toScreen({}))) {
    setName("MenuBox");
    saveBackground();
}

bool MenuBox::isValidFor(Command command) const {
    return command != Command::none || saveBottom != 0 || !saveBuffer.empty();
}

Rect MenuBox::itemRect(const MenuItem& item) const {
    int top = firstItemTop;
    for (const MenuItem* before = list->first.get(); before != &item; before = before->next.get()) {
        top += itemHeight;
    }
    return {bevelWidth, top, extent.x - highlightInset, top + itemHeight};
}

void MenuBox::draw() {
    const OffscreenDrawing drawing(*this);
    fillRect(extentRect(), colour);
    drawBevel(colours.bevelLight, colours.bevelDark, BevelStyle::raised, extentRect(), bevelWidth);
    for (const MenuItem* item = list->first.get(); item != nullptr; item = item->next.get()) {
        if (item->isSeparator() || (item == current && !itemDisabled(*item))) {
            drawRowBackground(*item, itemRect(*item).y1, colours.selectionBar);
        }
        drawItemText(*item);
    }
}

// The background lies one row lower here than in a full redraw.
void MenuBox::drawItem(const MenuItem& item, Colour background) {
    const int top = itemRect(item).y1 + 1;
    const OffscreenDrawing drawing(*this, {0, top, extent.x, top + itemHeight - 1});
    drawRowBackground(item, top, background);
    drawItemText(item);
}

void MenuBox::drawRowBackground(const MenuItem& item, int top, Colour background) const {
    if (item.isSeparator()) {
        const int middle = top + itemHeight / 2;
        fillRect({bevelWidth, middle - 1, extent.x - bevelWidth, middle}, colours.bevelDark);
        drawLine({bevelWidth, middle + 1}, {extent.x - bevelWidth, middle + 1}, colours.bevelLight);
    } else {
        fillRect({highlightInset, top, extent.x - highlightInset, top + itemHeight - 1}, background);
    }
}

void MenuBox::drawItemText(const MenuItem& item) const {
    const LabelColours label = labelColours(item);
    const int row = itemRect(item).y2;
    drawLabel(item.name, {columnWidth, row}, label.text, label.hotLetter);
    if (item.opensSubMenu()) {
        drawText(subMenuArrow, {extent.x - 2 * columnWidth, row}, label.text);
    } else if (item.shortcutText) {
        const int left = extent.x - (displayLength(*item.shortcutText) + 1) * columnWidth;
        drawLabel(*item.shortcutText, {left, row}, label.hotLetter, label.hotLetter);
    }
}

// Nested boxes save side by side from the right. One that would meet its own picture there, or that of a box
// that it opens, uses the heap.
void MenuBox::saveBackground() {
    const HiddenMouse hidden;
    saveX = (parentMenu->saveX - covered.width()) & ~(columnWidth - 1);
    saveBottom = saveRow;
    const bool fitsPage =
        saveX >= 0 && saveRow - extent.y >= rowsKeptForBars && !opensBoxOver(*list, savedBlock());
    if (fitsPage && (extent.x < saveX || 2 * extent.y < saveRow)) {
        kit::transfer(covered, savedBlock().topLeft(), screenPage, scratchPage);
        return;
    }
    saveX = parentMenu->saveX;
    saveBottom = 0;
    try {
        saveBuffer.resize(imageSize(covered.width(), covered.height()));
    } catch (const std::bad_alloc&) {
        return;  // The menu still works, and isValidFor tells.
    }
    getImage(covered, saveBuffer);
}

void MenuBox::restoreBackground() {
    const HiddenMouse hidden;
    if (saveBottom != 0) {
        kit::transfer(savedBlock(), covered.topLeft(), scratchPage, screenPage);
    } else {
        putImage(covered, std::exchange(saveBuffer, {}));
    }
}

Rect MenuBox::savedBlock() const { return {saveX, saveBottom - extent.y, saveX + extent.x, saveBottom}; }

}  // namespace windowing
