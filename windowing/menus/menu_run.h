#pragma once

#include "windowing/input/event_loop.h"
#include "windowing/menus/menu_box.h"
#include "windowing/views/group.h"

namespace windowing {

// One modal run of the bar or of a box. An event that ends a box is passed on to the menu that opened it.
class MenuRun {
public:
    explicit MenuRun(MenuView& running) : menu(running) {}

    Command run();

private:
    enum class Outcome { goOn, choose, end };

    Outcome answer(Event& event);
    Outcome answerPress(Point at);
    Outcome answerRelease(Point at);
    Outcome answerDrag(Point at);
    Outcome answerKey(Event& event);
    Outcome answerArrow(KeyCode keyCode);
    Outcome answerLetter(KeyCode keyCode);

    bool isBar() const { return menu.parentMenu == nullptr; }
    bool canChoose(const MenuItem* item) const;
    bool isOnParentItem(Point at) const;
    void pointAt(Point at);
    void step(Direction direction);
    void showCurrent();
    void openSubMenu(Event& event);
    ViewPtr<MenuBox> makeBox() const;
    void chooseCurrent();

    EventLoop loop{EventLoop::EndedBy::escape};
    MenuView& menu;
    const MenuItem* highlighted = nullptr;
    bool autoOpen = false;  // whether moving to a title opens its box
    Command result = Command::none;
};

}  // namespace windowing
