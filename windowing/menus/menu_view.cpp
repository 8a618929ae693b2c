/*
 * Turns events into menu runs or commands, and supplies the lookups and highlights that MenuRun
 * uses. Outside a run, events arrive in handleEvent: a press on the menu, the menu command or an
 * item's Alt letter leads to activate, which runs the menu and queues the chosen command. A
 * shortcut becomes its command without a run. Drawing an item is left to the derived class.
 */
#include "windowing/menus/menu_view.h"

#include "platform/code_page.h"
#include "windowing/graphics/screen.h"
#include "windowing/graphics/text.h"
#include "windowing/input/alt_keys.h"
#include "windowing/menus/menu_run.h"
#include "windowing/views/group.h"

namespace windowing {

// Boxes save their backgrounds leftwards from their parent's saveX, so it starts at the screen's
// right limit.
MenuView::MenuView(const Bounds& bounds, MenuList* items, MenuView* parent, Colour background,
                   const MenuColours& palette)
    : View(bounds, background), saveX(screenMaxX), parentMenu(parent), list(items), colours(palette) {
    setName("MenuView");
    options |= ViewOptions::earlyDispatch;
}

HintContext MenuView::currentHintContext() const {
    for (const MenuView* menu = this; menu != nullptr; menu = menu->parentMenu) {
        const MenuItem* item = menu->current;
        if (item != nullptr && !item->isSeparator() && item->hintContext != HintContext::none) {
            // The nearest item with a context decides. If it is disabled, the menus above are not
            // asked.
            return itemDisabled(*item) ? HintContext::none : item->hintContext;
        }
    }
    return HintContext::none;
}

Command MenuView::execute() { return MenuRun(*this).run(); }

void MenuView::handleEvent(Event& event) {
    if ((event.isMouse(MouseCondition::leftDown) && containsPoint(event.position)) ||
        event.isCommand(Command::menu)) {
        activate(event);
    } else if (event.kind == EventKind::key) {
        if (findItem(altKeyChar(event.keyCode)) != nullptr) {
            activate(event);
        } else if (const MenuItem* item = hotKey(event.keyCode)) {
            replaceEvent(event, commandEvent(item->command));
        }
    }
}

void MenuView::activate(Event& event) {
    // The event that woke the menu is queued before the run starts, so that the run can answer it
    // and, for a press, open the title under the pointer.
    queueAgain(event);
    const Command chosen = owner->runModal(*this);
    if (chosen != Command::none && isCommandEnabled(chosen)) {
        queueEvent(commandEvent(chosen, this));
    }
    markHandled(event);
}

void MenuView::queueAgain(Event& event) {
    // The mark is the menu's own address, so a box and its parent can each pass the same event on
    // once, but neither can keep feeding it to itself.
    if (event.info != this) {
        event.info = this;
        queueEvent(event);
    }
}

bool MenuView::itemDisabled(const MenuItem& item) const { return !isCommandEnabled(item.command); }

void MenuView::highlightItem(const MenuItem* item) {
    if (item != nullptr && !itemDisabled(*item)) {
        drawItem(*item, colours.selectionBar);
    }
}

void MenuView::unhighlightItem(const MenuItem* item) {
    if (item != nullptr && !itemDisabled(*item)) {
        drawItem(*item, colour);
    }
}

MenuItem* MenuView::findItem(char character) const {
    return list->find([&](const MenuItem& item) {
        return character != 0 && hotLetterOf(item.name) == platform::upperCase(character) &&
               !itemDisabled(item);
    });
}

MenuItem* MenuView::hotKey(KeyCode keyCode) const {
    // An item without a shortcut may hold 0, so a key event with code 0 must match nothing.
    return keyCode != 0 ? hotKeyIn(*list, keyCode) : nullptr;
}

MenuItem* MenuView::hotKeyIn(const MenuList& items, KeyCode keyCode) const {
    for (MenuItem* item = items.first.get(); item != nullptr; item = item->next.get()) {
        // A submenu is searched on the spot, before the items behind it, and its own keyCode is
        // not compared. The first enabled match in that order wins.
        if (item->opensSubMenu()) {
            if (MenuItem* inner = item->subMenu ? hotKeyIn(*item->subMenu, keyCode) : nullptr) {
                return inner;
            }
        } else if (!item->isSeparator() && item->keyCode == keyCode && !itemDisabled(*item)) {
            return item;
        }
    }
    return nullptr;
}

MenuView::LabelColours MenuView::labelColours(const MenuItem& item) const {
    if (itemDisabled(item)) {
        return {colours.disabledText, colours.disabledText};
    }
    return {&item == current ? colours.selectedText : colours.text, colours.hotLetter};
}

}  // namespace windowing
