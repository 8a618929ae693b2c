/*
 * Draws a list of rows in a sunken frame and turns keys, presses and scroll bar movements into a
 * selected index and a first visible row. Both kinds of input end in broadcasts,
 * listSelectionChanged and listItemChosen, by which other views learn of the choice. The selection
 * and the window move separately: the scroll bar can carry the selected item out of sight, and the
 * next key brings it back. The items belong to someone else, so newList has to be called when they
 * change.
 */
#include "story/views/pick_list.h"

#include <algorithm>
#include <utility>

#include "windowing/graphics/kit.h"
#include "windowing/graphics/shapes.h"
#include "windowing/graphics/text.h"
#include "windowing/views/view_drawing.h"

namespace story {

using namespace windowing;

namespace {

constexpr int frameWidth = 2;
constexpr int textIndent = 2;
constexpr int pressIndent = 4;  // presses count from here, a little right of where the rows are drawn
constexpr int flashTicks = 1;

// The spacing of the rows. drawRow multiplies by it and handlePress divides by it, so both must
// use this one function or presses would land on the wrong item.
int itemHeight() { return rowHeight() + 1; }

}  // namespace

PickList::PickList(const Bounds& bounds, Colour background, const PickListColours& palette,
                   const ListItems& shown, int visibleRows, ScrollBar* bar)
    : View(bounds, background), colours(palette), items(shown), rowCount(visibleRows), scrollBar(bar) {
    setName("PickList");
    options |= ViewOptions::clickThrough;
    acceptedEvents |= EventKind::key;
    newList();
}

// With 20 items and 8 rows the bar runs from 0 to 12 and pages by 7, so one row stays in view. The
// selection and the first row are not touched here; scrollTo sets both.
void PickList::newList() {
    const int count = items.count();
    options.set(ViewOptions::selectable, count > 0);
    if (scrollBar != nullptr) {
        scrollBar->setMax(std::max(count - rowCount, 0));
        scrollBar->setSteps(1, std::min(count, rowCount) - 1);
    }
}

// The index can lie one past the end: it is 0 in an empty list, and items.count() while flashRow
// hides the bar.
const ListItem* PickList::focusedItem() const { return focused < items.count() ? &items[focused] : nullptr; }

void PickList::scrollTo(int index) {
    focused = index;
    setTop(index);
}

void PickList::setTop(int index) {
    // The upper limit comes first and 0 has the last word. 20 items in 8 rows turn 15 into 12,
    // while 3 items give -5 and so 0. Callers may therefore pass a top that is out of range.
    top = std::max(std::min(index, items.count() - rowCount), 0);
    if (scrollBar != nullptr) {
        scrollBar->value = top;
        scrollBar->drawIfVisible();
    }
}

void PickList::syncFromBar() {
    // Without this test a bar that already agrees with the list would cause a needless redraw.
    if (scrollBar != nullptr && scrollBar->value != top) {
        setTop(scrollBar->value);
        drawIfVisible();
    }
}

void PickList::setState(Flags<ViewState> bits, bool enable, Redraw redraw) {
    View::setState(bits, enable, redraw);
    if (bits.has(ViewState::selected | ViewState::focused)) {
        // Set when the state is lost as well as when it is gained; handleEvent clears it at the
        // next idle broadcast.
        armed = true;
        if (redraw == Redraw::yes) {
            drawIfVisible();
        }
    }
    if (bits.has(ViewState::selected) && enable) {
        // Gaining the selected state is reported too, although the index has not changed, so that
        // listeners hear which list now counts.
        queueEvent(broadcastEvent(listSelectionChanged, this));
    }
}

void PickList::draw() {
    const ScreenDrawing drawing(*this);
    drawBevel(colours.bevelLight, colours.bevelDark, BevelStyle::sunken, extentRect(), frameWidth);
    // Runs over the rows of the window and not over the items, so rows below a short list are
    // painted empty.
    for (int index = top; index <= bottom(); ++index) {
        drawRow(index);
    }
}

void PickList::drawRow(int index) {
    const int y = frameWidth + (index - top) * itemHeight();
    const Rect row{frameWidth, y, extent.x - frameWidth, y + itemHeight() - 1};
    const bool isFocused = index == focused;

    const OffscreenDrawing drawing(*this, row);
    // The bar needs both the item and the list to be selected. In a list that is not, the item
    // still differs by its text colour.
    fillRect(row, isFocused && state.has(ViewState::selected) ? colours.text : colour);
    if (index < items.count()) {
        drawText(longTextMode ? items[index].longText() : items[index].shortText(),
                 {row.x1 + textIndent, row.y2}, isFocused ? colours.selectedText : colours.text);
    }
}

void PickList::handleEvent(Event& event) {
    // Goes first, so that a state it changes in answer to a press is in place before handlePress
    // looks at armed.
    View::handleEvent(event);
    if (event.kind == EventKind::key) {
        handleKey(event);
    } else if (event.isMouse(MouseCondition::leftDown)) {
        handlePress(event);
    } else if (event.isBroadcast(Command::idle)) {
        armed = false;
    } else if (event.isBroadcast(Command::scrollValueChanged) && event.info == scrollBar) {
        syncFromBar();
    }
}

void PickList::handleKey(Event& event) {
    if (event.keyCode == key::enter) {
        replaceEvent(event, broadcastEvent(listItemChosen, this));
    } else if (const auto place = placeAfter(event.keyCode)) {
        focused = place->focused;
        setTop(place->top);
        drawIfVisible();
        replaceEvent(event, broadcastEvent(listSelectionChanged, this));
    } else if (event.keyCode == key::up || event.keyCode == key::down) {
        // An arrow key that can move no further is still used up here. Page keys, Home and End are
        // left unhandled at the ends.
        markHandled(event);
    }
}

void PickList::handlePress(Event& event) {
    const Point press = toLocal(event.position) - Point{pressIndent, frameWidth};
    const int index = top + press.y / itemHeight();
    // The sign has to be tested as well as the index: division rounds towards zero, so a press
    // just above the first row would otherwise count as that row.
    if (press.x < 0 || press.y < 0 || !isVisible(index) || index >= items.count()) {
        return;
    }
    if (index != focused) {
        focused = index;
        drawIfVisible();
    } else if (std::exchange(armed, false)) {
        // Disarms the list, so the next press on this item counts as the second one and chooses
        // it.
        flashRow(index, 1);
    } else {
        flashRow(index, 2);
        queueEvent(broadcastEvent(listItemChosen, this));
    }
    replaceEvent(event, broadcastEvent(listSelectionChanged, this));
}

// Shows the selected row without its bar for a moment, so that a press on it is seen.
void PickList::flashRow(int index, int times) {
    // items.count() matches no row, so the first pass of the pair draws the item without its bar.
    // The index comes last in the pair, which leaves the selection as it was.
    for (int flash = 0; flash < times; ++flash) {
        for (const int shown : {items.count(), index}) {
            focused = shown;
            drawRow(index);
            kit::waitTicks(flashTicks);
        }
    }
}

// Nothing for a key that does not move the selection, or cannot move it any further.
std::optional<PickList::Place> PickList::placeAfter(KeyCode keyCode) const {
    const int last = items.count() - 1;
    // The place is worked out before the test, even for an index outside the list, and dropped if
    // the move is impossible. The functions that compute it must therefore not read the items.
    const auto onlyIf = [](bool possible, Place place) {
        return possible ? std::optional(place) : std::nullopt;
    };
    switch (keyCode) {
    case key::up:
        return onlyIf(focused > 0, stepTo(focused - 1));
    case key::down:
        return onlyIf(focused < last, stepTo(focused + 1));
    case key::pageUp:
        return onlyIf(focused > 0, pageUp());
    case key::pageDown:
        return onlyIf(focused < last, pageDown());
    case key::home:
        return onlyIf(focused > 0, {0, 0});
    case key::end:
        // The last item is asked for as first row too, and setTop pulls that back: 20 items in 8
        // rows give top 12.
        return onlyIf(focused < last, {last, last});
    default:
        return std::nullopt;
    }
}

// A selection that the scroll bar has moved out of sight comes back in at the far end of the window.
PickList::Place PickList::stepTo(int index) const {
    // With 8 rows and top 5, a step from 12 to 13 gives 6 here, and the clamp moves the window by
    // just one row. The value can be negative near the start, which setTop raises to 0.
    const int asLastRow = index - rowCount + 1;
    if (focused < top) {
        return {index, asLastRow};
    }
    if (focused > bottom()) {
        return {index, index};
    }
    return {index, std::clamp(top, asLastRow, index)};
}

// Both page keys first go to the edge of the window, and only from there turn the page.
PickList::Place PickList::pageUp() const {
    if (isVisible(focused) && focused != top) {
        return {top, top};
    }
    // Moves by one row less than the window holds. With 8 rows and the selection on 14 at the top,
    // it goes to 7, and 14 becomes the last row.
    return stepTo(std::max(focused - (rowCount - 1), 0));
}

PickList::Place PickList::pageDown() const {
    const int last = items.count() - 1;
    if (isVisible(focused) && focused != bottom()) {
        // In a list shorter than the window the bottom row has no item: 3 items in 8 rows give 2
        // and not 7.
        return {std::min(bottom(), last), top};
    }
    return stepTo(std::min(focused + (rowCount - 1), last));
}

}  // namespace story
