/*
 * Implements the background group, which paints itself before its children and steps between them
 * on the window commands.
 */
#include "windowing/views/desktop.h"

#include "windowing/views/application.h"

namespace windowing {

Desktop::Desktop(const Bounds& bounds, Colour background) : Group(bounds, background) {
    setName("Desktop");
    options = centred | ViewOptions::selectable | ViewOptions::raiseOnSelect;
}

Desktop::~Desktop() {
    if (desktop == this) {
        desktop = nullptr;
    }
}

void Desktop::handleEvent(Event& event) {
    Group::handleEvent(event);
    if (event.isCommand(Command::nextWindow) || event.isCommand(Command::prevWindow)) {
        // The next window is the one below: from the top window, backward reaches the one beneath
        // it.
        selectAdjacent(event.command == Command::nextWindow ? Direction::backward : Direction::forward);
        markHandled(event);
    }
}

void Desktop::draw() {
    View::draw();
    drawChildren(first, nullptr);
}

Command Desktop::runModal(View& view) {
    const Command result = Group::runModal(view);
    // A guest has no owner again after its run, so it counts here too.
    if (view.owner != this) {
        drawIfVisible();
    }
    return result;
}

}  // namespace windowing
