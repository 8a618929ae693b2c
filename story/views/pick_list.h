#pragma once

#include <optional>

#include "story/model/list_item.h"
#include "windowing/controls/scroll_bar.h"
#include "windowing/views/view.h"

namespace story {

// Both are queued broadcasts about the list.
constexpr windowing::Command listSelectionChanged{15000};
constexpr windowing::Command listItemChosen{15001};  // Enter, or a second press on the selected item

struct PickListColours {
    windowing::Colour bevelLight = 0;
    windowing::Colour bevelDark = 0;
    windowing::Colour text = 0;  // also the bar behind the selected item
    windowing::Colour selectedText = 0;
};

// A scrolling list with one selected item. The items and the scroll bar, which may be null, are not its own.
class PickList : public windowing::View {
public:
    PickList(const windowing::Bounds& bounds, windowing::Colour background, const PickListColours& palette,
             const ListItems& shown, int visibleRows, windowing::ScrollBar* bar);

    // Call after the items have changed.
    void newList();

    void setSelected(int index) { focused = index; }
    int focusedIndex() const { return focused; }
    const ListItem* focusedItem() const;  // null in an empty list
    int rows() const { return rowCount; }
    bool isVisible(int index) const { return index >= top && index <= bottom(); }
    using View::isVisible;

    // Selects the item and brings it as near to the first row as it can come. The caller redraws the list.
    void scrollTo(int index);
    void syncFromBar();

    bool usesEnter() const override { return true; }
    void handleEvent(windowing::Event& event) override;
    void draw() override;
    void setState(windowing::Flags<windowing::ViewState> bits, bool enable,
                  windowing::Redraw redraw) override;

    bool longTextMode = false;

private:
    struct Place {
        int focused = 0;
        int top = 0;
    };

    int bottom() const { return top + rowCount - 1; }
    void setTop(int index);
    void drawRow(int index);
    void handleKey(windowing::Event& event);
    void handlePress(windowing::Event& event);
    void flashRow(int index, int times);
    std::optional<Place> placeAfter(windowing::KeyCode keyCode) const;
    Place stepTo(int index) const;
    Place pageUp() const;
    Place pageDown() const;

    PickListColours colours;
    const ListItems& items;
    int rowCount;
    windowing::ScrollBar* scrollBar;
    int focused = 0;
    int top = 0;
    bool armed = false;  // the press that gave the list the focus is never a second press
};

}  // namespace story
