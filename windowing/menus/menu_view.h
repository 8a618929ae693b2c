#pragma once

#include "windowing/menus/menu_item.h"
#include "windowing/views/view.h"

namespace windowing {

struct MenuColours {
    Colour bevelLight = 0;
    Colour bevelDark = 0;
    Colour text = 0;
    Colour hotLetter = 0;
    Colour disabledText = 0;
    Colour selectionBar = 0;
    Colour selectedText = 0;
};

// What the menu bar and its boxes share: showing a list of items, and letting the user choose from it.
class MenuView : public View {
public:
    MenuView(const Bounds& bounds, MenuList* items, MenuView* parent, Colour background,
             const MenuColours& palette);

    HintContext currentHintContext() const override;
    Command execute() override;
    void handleEvent(Event& event) override;

    virtual Rect itemRect(const MenuItem& item) const = 0;
    bool itemDisabled(const MenuItem& item) const;
    void highlightItem(const MenuItem* item);
    void unhighlightItem(const MenuItem* item);

    // Both find enabled items only: by hot letter in this menu, and by key here and in all submenus.
    MenuItem* findItem(char character) const;
    MenuItem* hotKey(KeyCode keyCode) const;

    // Where the backgrounds that this menu and its parents keep on the scratch page begin.
    int saveX;

protected:
    struct LabelColours {
        Colour text = 0;
        Colour hotLetter = 0;
    };

    virtual void drawItem(const MenuItem& item, Colour background) = 0;
    virtual void restoreBackground() {}

    LabelColours labelColours(const MenuItem& item) const;

    MenuView* parentMenu;
    MenuList* list;
    MenuItem* current = nullptr;  // only while the menu runs
    const MenuColours colours;

private:
    friend class MenuRun;

    MenuItem* hotKeyIn(const MenuList& items, KeyCode keyCode) const;
    void activate(Event& event);

    // Hands an event on to the next loop, but never the same one twice.
    void queueAgain(Event& event);
};

}  // namespace windowing
