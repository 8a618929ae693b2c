/*
 * Turns a mouse press or a key into a command. A mouse press is followed until the release and
 * then queues the command, while a key shows the button down for a moment and turns its own event
 * into the command. Both ways go through showPressed, which redraws on a change, and draw reads
 * the pressed flag together with the command's enabled state.
 */
#include "windowing/controls/button.h"

#include "windowing/controls/hot_letter.h"
#include "windowing/views/group.h"
#include "windowing/views/mouse_press.h"
#include "windowing/views/view_drawing.h"

namespace windowing {
namespace {

constexpr int bevelWidth = 2;
// The bevel takes the rings at insets 2 and 3, so an inset of 5 leaves one ring free before the
// focus box.
constexpr int focusInset = 5;
constexpr Point pressedShift{2, 1};
constexpr int keyPressTicks = 3;

}  // namespace

Button::Button(const Bounds& bounds, Colour background, std::string_view text, Command sent,
               const ButtonColours& palette, ButtonRole role, FontHeight font)
    : View(bounds, background), command(sent), label(text), colours(palette), fontHeight(font) {
    setName("Button");
    options |= ViewOptions::selectable | ViewOptions::clickThrough | ViewOptions::earlyDispatch |
               ViewOptions::lateDispatch;
    options.set(ViewOptions::isDefault, role == ButtonRole::isDefault);
    acceptedEvents |= EventKind::key;
}

void Button::setState(Flags<ViewState> bits, bool enable, Redraw redraw) {
    View::setState(bits, enable, redraw);
    if (redraw == Redraw::yes && bits.has(ViewState::selected | ViewState::focused)) {
        drawIfVisible();
    }
}

void Button::handleEvent(Event& event) {
    View::handleEvent(event);
    // This comes before the return below, because a button whose command is disabled must still
    // learn that it has been enabled again.
    if (const std::optional<bool> enabled = event.enablingOf(command)) {
        followCommandSet(*enabled);
    }
    if (!state.has(ViewState::active) || !isCommandEnabled(command)) {
        return;
    }
    if (event.kind == EventKind::mouse) {
        if (event.isMouse(MouseCondition::leftDown) && containsPoint(event.position) &&
            trackPress(event.position)) {
            queueEvent(commandEvent(command, owner));
        }
        // An active button with an enabled command uses up the mouse events it gets, even those
        // that do not press it.
        markHandled(event);
    } else if (event.kind == EventKind::key && answersKey(event.keyCode)) {
        showPressed(true);
        kit::waitTicks(keyPressTicks);
        showPressed(false);
        replaceEvent(event, commandEvent(command, owner));
    }
}

bool Button::answersKey(KeyCode keyCode) const {
    if (keyCode == key::enter) {
        // A focused button takes Enter at once, but the default button waits for the late phase so
        // that other views can use the key first.
        return state.has(ViewState::focused) || (options.has(ViewOptions::isDefault) && isInLatePhase());
    }
    return pressesControl(keyCode, *this, label);
}

// True when the mouse is released on the button.
bool Button::trackPress(Point press) {
    MousePress mouse(*this, press, MousePress::Style::anyButton);
    showPressed(true);
    // The mouse may leave and come back, and the button rises and sinks with it. The hook runs
    // just while the mouse is inside.
    while (mouse.follow()) {
        showPressed(containsPoint(mouse.position()));
        if (pressed) {
            pressHook();
        }
    }
    showPressed(false);
    return containsPoint(mouse.position());
}

void Button::showPressed(bool down) {
    if (std::exchange(pressed, down) != down) {
        drawIfVisible();
    }
}

void Button::followCommandSet(bool enabled) {
    options.set(ViewOptions::selectable, enabled);
    if (!enabled && state.has(ViewState::selected) && owner != nullptr) {
        owner->selectAdjacent(Direction::forward);
    }
    drawIfVisible();
}

// The frame marks the button that Enter would press.
bool Button::showsOuterFrame() const {
    // Buttons use Enter themselves, so selecting another button takes the outer frame away from
    // the default one.
    const bool enterIsFree = owner == nullptr || owner->current == nullptr || !owner->current->usesEnter();
    return state.has(ViewState::selected) || (options.has(ViewOptions::isDefault) && enterIsFree);
}

void Button::draw() {
    const bool enabled = isCommandEnabled(command);
    const Rect whole = extentRect();
    const OffscreenDrawing drawing(*this, fontHeight);
    fillRect(whole, colour);
    // Insets 0 and 1 stay free for the two frames drawn next.
    drawBevel(colours.bevelLight, colours.bevelDark, pressed ? BevelStyle::sunken : BevelStyle::raised,
              whole.inset(2), bevelWidth);
    drawBox(whole.inset(1), colours.frame);
    if (showsOuterFrame()) {
        drawBox(whole, colours.frame);
    }
    if (!pressed && enabled && state.has(ViewState::selected)) {
        drawBox(whole.inset(focusInset), colours.bevelDark);
    }
    const Point at{halfOf(whole.width() - displayLength(label) * columnWidth),
                   halfOf(whole.height()) + halfOf(rowHeight())};
    drawLabel(label, pressed ? at + pressedShift : at, enabled ? colours.text : colours.disabledText,
              enabled ? colours.hotLetter : colours.disabledText);
}

}  // namespace windowing
