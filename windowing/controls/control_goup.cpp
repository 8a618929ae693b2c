/*
 * Keeps a set of toggles consistent as views come and go, by broadcasting to its own children.
 * After an insertion it names the first toggle that is on, or asks for a first choice when there
 * is none; after a removal it asks only when none is left on.
 */
#include "windowing/controls/control_goup.h"

#include "windowing/controls/toggle_item.h"

namespace windowing {

ControlGoup::ControlGoup(const Bounds& bounds, Colour background, Colour lineA, Colour lineB,
                         Colour titleText, std::string_view caption, FontHeight font)
    : Group(bounds, background),
      title(caption),
      lineColourA(lineA),
      lineColourB(lineB),
      titleColour(titleText),
      fontHeight(font) {
    setName("ControlGoup");
    options |= ViewOptions::selectable | ViewOptions::clickThrough | ViewOptions::lateDispatch;
}

void ControlGoup::tearDown() {
    // This must be set before the base class takes the group apart, or removing the button that is
    // on would make the group ask for a new choice.
    closing = true;
    Group::tearDown();
}

void ControlGoup::insertView(View& view) {
    Group::insertView(view);
    if (View* button = firstButtonOn()) {
        sendEvent(this, EventKind::broadcast, Command::radioSelected, button);
    } else {
        sendEvent(this, EventKind::broadcast, Command::radioSelectFirst, this);
    }
}

void ControlGoup::removeView(View& view) {
    Group::removeView(view);
    if (!closing && firstButtonOn() == nullptr) {
        sendEvent(this, EventKind::broadcast, Command::radioSelectFirst, this);
    }
}

View* ControlGoup::firstButtonOn() const {
    for (View* child = first; child != nullptr; child = child->next) {
        // Children of other types are skipped.
        if (const auto* toggle = dynamic_cast<ToggleItem*>(child); toggle != nullptr && toggle->isOn()) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace windowing
