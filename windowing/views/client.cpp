/*
 * Implements a group that paints its own background before its children and keeps track of its
 * default view. Inserting and removing children keep defaultView up to date, and a focus change
 * redraws that view.
 */
#include "windowing/views/client.h"

namespace windowing {

Client::Client(const Bounds& bounds, Colour background) : Group(bounds, background) {
    setName("Client");
    options = ViewOptions::selectable | ViewOptions::raiseOnSelect;
    growX = true;
    growY = true;
    sizeSlack = {-6, -6};
}

void Client::draw() {
    View::draw();
    Group::draw();
}

// Whether the default button is marked depends on which view has the focus.
void Client::focusView(View* view, bool enable) {
    Group::focusView(view, enable);
    if (defaultView != nullptr && defaultView != view) {
        defaultView->drawIfVisible();
    }
}

void Client::insertView(View& view) {
    Group::insertView(view);
    if (view.options.has(ViewOptions::isDefault)) {
        defaultView = &view;
    }
}

void Client::removeView(View& view) {
    Group::removeView(view);
    // Without this, focusView would go on drawing a view that has left.
    if (defaultView == &view) {
        defaultView = nullptr;
    }
}

}  // namespace windowing
