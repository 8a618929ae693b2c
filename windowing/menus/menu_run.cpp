/*
 * Runs one menu until a command is chosen or an event closes it. Each turn of run() takes an
 * event, lets answer() move the current item and decide an outcome, updates the highlight, and
 * then opens a submenu or takes the item's command. A submenu is a nested modal run with a MenuRun
 * of its own, whose result comes back through openSubMenu. An event that closes a box is queued
 * again, and so can travel up to the bar.
 */
#include "windowing/menus/menu_run.h"

#include <new>

#include "windowing/graphics/text.h"
#include "windowing/input/alt_keys.h"
#include "windowing/input/mouse.h"

namespace windowing {

Command MenuRun::run() {
    menu.current = menu.list->current;
    Event event;
    for (Outcome outcome = Outcome::goOn; outcome != Outcome::end;) {
        menu.getEvent(event);
        outcome = answer(event);
        showCurrent();
        // Only the bar ever sets autoOpen. In a box, a submenu waits until its item is chosen by
        // Enter, a letter or a release.
        const bool opens = outcome == Outcome::choose || (outcome == Outcome::goOn && autoOpen);
        if (opens && menu.current != nullptr && menu.current->opensSubMenu()) {
            openSubMenu(event);
        } else if (outcome == Outcome::choose) {
            chooseCurrent();
        }
        // A submenu that closed without a command leaves result at none, so this menu stays open
        // and takes the next event.
        if (result != Command::none && menu.isCommandEnabled(result)) {
            outcome = Outcome::end;
            menu.markHandled(event);
        }
    }
    // A box hands on whatever ended it, but the bar hands on commands only.
    if (!isBar() || event.kind == EventKind::command) {
        menu.queueAgain(event);
    }
    // The list remembers the item for the next opening. When nothing is current, the earlier
    // choice is kept.
    if (menu.current != nullptr) {
        menu.list->current = std::exchange(menu.current, nullptr);
    }
    menu.restoreBackground();
    return result;
}

MenuRun::Outcome MenuRun::answer(Event& event) {
    if (event.isMouse(MouseCondition::leftDown)) {
        return answerPress(event.position);
    }
    if (event.isMouse(MouseCondition::leftUp)) {
        return answerRelease(event.position);
    }
    if (event.kind == EventKind::key) {
        return answerKey(event);
    }
    if (event.isCommand(Command::menu) && isBar()) {
        autoOpen = false;
        return Outcome::goOn;
    }
    if (event.kind == EventKind::command) {
        return Outcome::end;
    }
    return mouseButtonCount != 0 && platform::mouseButtons() != 0 ? answerDrag(pointerPosition())
                                                                  : Outcome::goOn;
}

MenuRun::Outcome MenuRun::answerPress(Point at) {
    if (!menu.containsPoint(at) && !isOnParentItem(at)) {
        return Outcome::end;
    }
    pointAt(at);
    autoOpen = isBar();
    return Outcome::goOn;
}

MenuRun::Outcome MenuRun::answerRelease(Point at) {
    // A release on the item that opened this box keeps the box open, so a plain click works as
    // well as a drag.
    if (isOnParentItem(at)) {
        menu.current = menu.list->current;
        return Outcome::goOn;
    }
    pointAt(at);
    return canChoose(menu.current) ? Outcome::choose : Outcome::end;
}

// A box gives way when the pointer is dragged back into a menu above it, so that that one can follow.
MenuRun::Outcome MenuRun::answerDrag(Point at) {
    pointAt(at);
    // The item that opened the box lies in the menu above. Without this exception the box would
    // close as soon as the pointer rested there with the button down.
    if (!menu.containsPoint(at) && !isOnParentItem(at)) {
        for (const MenuView* above = menu.parentMenu; above != nullptr; above = above->parentMenu) {
            if (above->containsPoint(at)) {
                return Outcome::end;
            }
        }
    }
    return Outcome::goOn;
}

MenuRun::Outcome MenuRun::answerKey(Event& event) {
    switch (event.keyCode) {
    case key::escape:
        // From a first box it goes on to the bar, and closes that too.
        if (isBar() || menu.parentMenu->parentMenu != nullptr) {
            menu.markHandled(event);
        }
        return Outcome::end;
    case key::enter:
        autoOpen = isBar();
        return canChoose(menu.current) ? Outcome::choose : Outcome::goOn;
    case key::home:
    case key::end:
    case key::up:
    case key::down:
    case key::left:
    case key::right:
        return answerArrow(event.keyCode);
    default:
        return answerLetter(event.keyCode);
    }
}

MenuRun::Outcome MenuRun::answerArrow(KeyCode keyCode) {
    // A box ends on Left or Right, and the key goes up to the bar. That steps to the neighbouring
    // title and, with autoOpen still set, opens its box.
    if (keyCode == key::left || keyCode == key::right) {
        if (!isBar()) {
            return Outcome::end;
        }
        step(keyCode == key::left ? Direction::backward : Direction::forward);
    } else if (isBar()) {
        autoOpen = autoOpen || keyCode == key::down;
    } else {
        // End goes to the first item and then steps back once, which wraps round to the end of the
        // list. Home stays on the first item, even one that cannot be chosen.
        if (keyCode == key::home || keyCode == key::end) {
            menu.current = menu.list->first.get();
        }
        if (keyCode != key::home) {
            step(keyCode == key::down ? Direction::forward : Direction::backward);
        }
    }
    return Outcome::goOn;
}

MenuRun::Outcome MenuRun::answerLetter(KeyCode keyCode) {
    const MenuView* bar = &menu;
    while (bar->parentMenu != nullptr) {
        bar = bar->parentMenu;
    }
    const char altLetter = altKeyChar(keyCode);
    // An Alt letter names a title of the bar even when typed in a box; a plain letter names an
    // item of this menu.
    const MenuView* target = altLetter != 0 ? bar : &menu;
    if (MenuItem* item = target->findItem(altLetter != 0 ? altLetter : platform::characterOf(keyCode))) {
        if (target != &menu) {
            // If this box hangs directly from that title, it is open already. For another title,
            // or in a deeper box, this run ends and the menu above answers the same key.
            return target == menu.parentMenu && item == target->current ? Outcome::goOn : Outcome::end;
        }
        menu.current = item;
        autoOpen = isBar();
        return Outcome::choose;
    }
    // Shortcuts are sought from the bar down, so a box also accepts those of other menus.
    if (const MenuItem* item = bar->hotKey(keyCode)) {
        result = item->command;
        return Outcome::end;
    }
    return Outcome::goOn;
}

bool MenuRun::canChoose(const MenuItem* item) const {
    return item != nullptr && !item->isSeparator() && !menu.itemDisabled(*item);
}

bool MenuRun::isOnParentItem(Point at) const {
    const MenuView* parent = menu.parentMenu;
    return parent != nullptr && parent->current != nullptr &&
           parent->itemRect(*parent->current).contains(parent->toLocal(at));
}

void MenuRun::pointAt(Point at) {
    menu.current =
        menu.list->find([&](const MenuItem& item) { return menu.itemRect(item).contains(menu.toLocal(at)); });
}

void MenuRun::step(Direction direction) {
    const MenuItem* start = menu.current;
    if (start == nullptr) {
        return;
    }
    const auto after = [&](const MenuItem& item) {
        return item.next ? item.next.get() : menu.list->first.get();
    };
    do {
        // Items have no link backwards, so the predecessor is found as the one whose successor is
        // current; for the first item that is the last. With A, a separator and B, both enabled,
        // forward from A passes the separator to B, and from B wraps to A.
        menu.current =
            direction == Direction::forward
                ? after(*menu.current)
                : menu.list->find([&](const MenuItem& item) { return after(item) == menu.current; });
    } while (menu.current != start && !canChoose(menu.current));
}

void MenuRun::showCurrent() {
    if (menu.current != highlighted) {
        // Current has already moved when the old item is redrawn, so labelColours no longer gives
        // it the selected text colour.
        menu.unhighlightItem(std::exchange(highlighted, menu.current));
        menu.highlightItem(highlighted);
    }
}

void MenuRun::openSubMenu(Event& event) {
    const ViewPtr<MenuBox> box = makeBox();
    if (!box) {
        return;
    }
    if (event.isMouse(MouseCondition::leftDown)) {
        menu.queueAgain(event);
    }
    Group& owner = *menu.owner;
    View* const currentBefore = owner.current;
    result = owner.runModal(*box);
    owner.current = currentBefore;
}

// Null when the current item's submenu is empty, or there is no memory for its box.
ViewPtr<MenuBox> MenuRun::makeBox() const {
    MenuList* items = menu.current->subMenu.get();
    if (items == nullptr || !items->first) {
        return {};
    }
    Point corner = menu.itemRect(*menu.current).topLeft() + Point{0, menu.origin.y};
    if (isBar()) {
        corner += {columnWidth, menu.extent.y + 1};
    } else {
        // A nested box opens just right of its parent: with origin 40 and width 100 it starts at
        // 141, unless placeBox has to pull it back.
        corner.x = menu.origin.x + menu.extent.x + 1;
    }
    try {
        return makeView<MenuBox>(Rect{corner, menu.owner->extent + Point{1, 1}}, *items, menu, menu.colour,
                                 menu.colours);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void MenuRun::chooseCurrent() {
    result = menu.current->command;
    for (MenuItem* item = menu.list->first.get(); item != nullptr; item = item->next.get()) {
        item->chooseHook(*menu.current);
    }
}

}  // namespace windowing
