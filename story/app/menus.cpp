/*
 * Builds the menu tree from constant tables. makeMenus walks the menus in order, appends a title
 * for each, then appends that menu's items through makeItem. The growing tree is owned by one
 * pointer, which is moved into each append call and replaced by its result.
 */
#include "story/app/menus.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "story/views/commands.h"
#include "story/views/hints.h"

namespace story {

using namespace windowing;

namespace {

// An empty label marks a separator. The shortcut is only the text shown, while keyCode is the key
// itself, so the two have to be changed together; 0 and an empty text mean no shortcut.
struct Item {
    std::string_view label;
    Command command = Command::none;
    KeyCode keyCode = 0;
    std::string_view shortcut;
    HintContext hint = HintContext::none;
};

struct Menu {
    std::string_view title;
    KeyCode keyCode;
    HintContext hint;
    // A view of one of the arrays below, not a copy, so those arrays need static storage.
    std::span<const Item> items;
};

constexpr Item separator{};

// Writing out Item in each row lets the compiler deduce the array's type and length, so a new row
// needs no count.
constexpr std::array fileItems{
    Item{"~N~ew", StoryCommand::newStory, key::ctrl('n'), "Ctrl-N", StoryHint::newStory},
    Item{"~O~pen", StoryCommand::open, key::ctrl('o'), "Ctrl-O", StoryHint::open},
    Item{"~C~lose", StoryCommand::close, key::ctrl('c'), "Ctrl-C", StoryHint::close},
    separator,
    Item{"~S~ave", StoryCommand::save, key::ctrl('s'), "Ctrl-S", StoryHint::save},
    Item{"Save ~A~s", StoryCommand::saveAs, key::ctrl('a'), "Ctrl-A", StoryHint::saveAs},
    Item{"Save as ~T~ext", StoryCommand::saveText, 0, "", StoryHint::saveText},
    separator,
    Item{"E~x~it", Command::quit, key::alt('x'), "Alt-X", StoryHint::exit},
};

constexpr std::array editItems{
    Item{"~E~dit", StoryCommand::edit, key::ctrl('e'), "Ctrl-E", StoryHint::edit},
};

constexpr std::array printItems{
    Item{"Print ~F~orm", StoryCommand::printForm, 0, "", StoryHint::printForm},
    Item{"~P~rint", StoryCommand::printStory, key::ctrl('p'), "Ctrl-P", StoryHint::printStory},
};

constexpr std::array helpItems{
    Item{"~A~bout", StoryCommand::about, key::function(9), "F9", StoryHint::about},
    Item{"~H~elp", StoryCommand::help, key::function(1), "F1", StoryHint::help},
    separator,
    Item{"H~i~nts", StoryCommand::hints, 0, "", StoryHint::hints},
};

constexpr std::array menus{
    Menu{"~F~ile", key::alt('f'), StoryHint::fileMenu, fileItems},
    Menu{"~E~dit", key::alt('e'), StoryHint::editMenu, editItems},
    Menu{"~P~rint", key::alt('p'), StoryHint::printMenu, printItems},
    Menu{"~H~elp", key::alt('h'), StoryHint::helpMenu, helpItems},
};

MenuItemPtr makeItem(const Item& item) {
    if (item.label.empty()) {
        return menuSeparator();
    }
    // The hint comes before the shortcut here, the other way round from the fields of Item.
    return std::make_unique<MenuItem>(item.label, item.command, item.keyCode, item.hint, item.shortcut);
}

}  // namespace

MenuItemPtr makeMenus() {
    MenuItemPtr titles;
    for (const Menu& menu : menus) {
        titles =
            appendItem(std::move(titles), std::make_unique<SubMenuItem>(menu.title, menu.keyCode, menu.hint));
        for (const Item& item : menu.items) {
            // The call does not say which submenu is meant, so the items have to follow their own
            // title before the next one is appended.
            titles = appendToSubMenu(std::move(titles), makeItem(item));
        }
    }
    return titles;
}

}  // namespace story
