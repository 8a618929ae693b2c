#pragma once

#include <cstdint>
#include <vector>

#include "windowing/menus/menu_view.h"

namespace windowing {

// An open submenu. It keeps the screen that it covers, and puts it back when its run ends.
class MenuBox : public MenuView {
public:
    // The box opens at the first corner of `limits`, or as near to it as lets it end before the second.
    MenuBox(const Rect& limits, MenuList& items, MenuView& parent, Colour background,
            const MenuColours& palette);

    bool isValidFor(Command command) const override;
    void draw() override;
    Rect itemRect(const MenuItem& item) const override;

protected:
    void drawItem(const MenuItem& item, Colour background) override;
    void restoreBackground() override;

private:
    void drawRowBackground(const MenuItem& item, int top, Colour background) const;
    void drawItemText(const MenuItem& item) const;
    void saveBackground();
    Rect savedBlock() const;

    Rect covered;        // on the screen
    int saveBottom = 0;  // 0 when the background is in saveBuffer instead of on the scratch page
    std::vector<std::uint8_t> saveBuffer;
};

}  // namespace windowing
