/*
 * Builds menus as chains in which each item owns the next, so moving the head moves all that
 * follows. The append functions find the last item, hang the new ones behind it or in its submenu,
 * and return the head.
 */
#include "windowing/menus/menu_item.h"

#include <utility>

namespace windowing {
namespace {

MenuItem& lastOf(MenuItem& first) { return first.next ? lastOf(*first.next) : first; }

}  // namespace

MenuList::MenuList(MenuItemPtr items) : first(std::move(items)), current(first.get()) {}

MenuItem::MenuItem(std::string_view label, Command chosen, KeyCode hotKey, HintContext context,
                   std::optional<std::string_view> shortcut, MenuItemPtr following)
    : next(std::move(following)),
      name(label),
      command(chosen),
      keyCode(hotKey),
      hintContext(context),
      shortcutText(shortcut) {}

SubMenuItem::SubMenuItem(std::string_view label, KeyCode hotKey, HintContext context)
    : MenuItem(label, Command::none, hotKey, context) {}

MenuItemPtr menuSeparator() { return std::make_unique<MenuItem>("", Command::none, 0, HintContext::none); }

MenuItemPtr appendItem(MenuItemPtr chain, MenuItemPtr items) {
    (chain ? lastOf(*chain).next : chain) = std::move(items);
    return chain;
}

MenuItemPtr appendToSubMenu(MenuItemPtr chain, MenuItemPtr items) {
    // The chain must not be empty here, as its last item is dereferenced.
    std::unique_ptr<MenuList>& list = lastOf(*chain).subMenu;
    // A list that is already there gives up its items to a new one, which opens on its first item
    // again.
    list = std::make_unique<MenuList>(appendItem(list ? std::move(list->first) : nullptr, std::move(items)));
    return chain;
}

}  // namespace windowing
