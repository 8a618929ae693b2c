#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "windowing/input/event.h"

namespace windowing {

class MenuItem;

// Owns an item and all that is chained behind it.
using MenuItemPtr = std::unique_ptr<MenuItem>;

// The items of one menu, and the one on which it opens.
struct MenuList {
    explicit MenuList(MenuItemPtr items);

    // The first item that passes the test, or null.
    template <typename Test>
    MenuItem* find(Test test) const;

    MenuItemPtr first;
    MenuItem* current;
};

// One line of a menu. With Command::none it opens a submenu; without a name it is a separator.
class MenuItem {
public:
    MenuItem(std::string_view label, Command chosen, KeyCode hotKey, HintContext context,
             std::optional<std::string_view> shortcut = {}, MenuItemPtr following = {});
    virtual ~MenuItem() = default;

    // Every item of a menu hears which of them was chosen.
    virtual void chooseHook(const MenuItem& /*chosen*/) {}

    void setName(std::string_view className) { typeName = className; }
    bool isSeparator() const { return name.empty(); }
    bool opensSubMenu() const { return !isSeparator() && command == Command::none; }

    MenuItemPtr next;
    std::string name;
    std::string typeName = "MenuItem";
    Command command;
    KeyCode keyCode;
    HintContext hintContext;
    std::optional<std::string> shortcutText;  // even an empty one widens the box
    std::unique_ptr<MenuList> subMenu;
};

template <typename Test>
MenuItem* MenuList::find(Test test) const {
    MenuItem* item = first.get();
    while (item != nullptr && !test(*item)) {
        item = item->next.get();
    }
    return item;
}

class SubMenuItem : public MenuItem {
public:
    SubMenuItem(std::string_view label, KeyCode hotKey, HintContext context);
};

MenuItemPtr menuSeparator();

// Chains `items` behind `chain`, which may be empty.
MenuItemPtr appendItem(MenuItemPtr chain, MenuItemPtr items);

// Adds `items` to the submenu of the chain's last item.
MenuItemPtr appendToSubMenu(MenuItemPtr chain, MenuItemPtr items);

}  // namespace windowing
