/*
 * Handles the pressing, enabling and drawing that toggles share, and leaves the mark and the
 * meaning of setOn to derived classes. A key or click leads from handleEvent to press, which
 * switches the item on and then tells the owner.
 */
#include "windowing/controls/toggle_item.h"

#include "windowing/controls/hot_letter.h"
#include "windowing/views/group.h"
#include "windowing/views/view_drawing.h"

namespace windowing {

ToggleItem::ToggleItem(const Bounds& bounds, Colour background, const ToggleColours& palette,
                       std::string_view text, Command identity, HintContext context, FontHeight font)
    : View(bounds, background), command(identity), colours(palette), label(text), fontHeight(font) {
    hintContext = context;
    options |= ViewOptions::selectable | ViewOptions::clickThrough | ViewOptions::lateDispatch;
    acceptedEvents |= EventKind::key;
}

void ToggleItem::setState(Flags<ViewState> bits, bool enable, Redraw redraw) {
    View::setState(bits, enable, redraw);
    // Only a change of the focused bit by itself redraws here. Combined with other bits it does
    // not.
    if (redraw == Redraw::yes && bits == ViewState::focused) {
        drawIfVisible();
    }
}

void ToggleItem::handleEvent(Event& event) {
    View::handleEvent(event);
    // This has to come before the test of disabled, or a disabled item could never be enabled
    // again. Clearing selectable along with it marks the item as one that cannot be selected.
    if (const std::optional<bool> enabled = event.enablingOf(command)) {
        options.set(ViewOptions::selectable, *enabled);
        disabled = !*enabled;
        drawIfVisible();
    }
    if (disabled) {
        return;
    }
    if (event.kind == EventKind::key && pressesControl(event.keyCode, *this, label)) {
        press();
        // Whoever heard of the press may have turned it down, and pressed another.
        if (on) {
            select();
        }
        markHandled(event);
    } else if (event.kind == EventKind::mouse) {
        if (event.isMouse(MouseCondition::leftDown) && canPress()) {
            press();
        }
        // Other mouse events and refused presses are used up here as well.
        markHandled(event);
    }
}

void ToggleItem::press() {
    // The item is on before the broadcast goes out, so a listener sees the new state and can still
    // change it.
    setOn(Redraw::yes);
    sendEvent(owner, EventKind::broadcast, Command::radioSelected, this);
}

int ToggleItem::markWidth() { return rowHeight() + columnWidth; }

void ToggleItem::draw() {
    const bool focused = state.has(ViewState::focused);
    const Colour text = focused ? colours.focusedText : colours.text;
    const Colour hotLetter = focused ? colours.focusedHotLetter : colours.hotLetter;
    // Made with the item's own font before drawMark and markWidth are called, since they measure
    // with the font in force.
    const OffscreenDrawing drawing(*this, fontHeight);
    fillRect(extentRect(), focused ? colours.focusedBackground : colour);
    drawMark();
    // Disabled wins over focused, and giving both parts one colour hides the hot letter.
    drawLabel(label, {markWidth(), halfOf(extent.y + rowHeight())}, disabled ? colours.disabledText : text,
              disabled ? colours.disabledText : hotLetter);
}

}  // namespace windowing
