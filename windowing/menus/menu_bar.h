#pragma once

#include "windowing/menus/menu_view.h"

namespace windowing {

// The row of menu titles. It owns the whole tree of items, and queues the command that the user chooses.
class MenuBar : public MenuView {
public:
    MenuBar(const Bounds& bounds, MenuItemPtr items, Colour background, const MenuColours& palette);
    ~MenuBar() override;

    Command execute() override;
    void draw() override;
    Rect itemRect(const MenuItem& item) const override;

protected:
    void drawItem(const MenuItem& item, Colour background) override;

private:
    Rect titleBox(const MenuItem& item) const;
    void drawTitle(const MenuItem& item, Colour background, const LabelColours& label) const;

    MenuList titles;
};

}  // namespace windowing
