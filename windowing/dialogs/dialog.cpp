/*
 * Turns keys and answer commands into the end of a modal run. Esc is sent on as Command::cancel,
 * and an answer sets exitCommand only while the dialog is modal.
 */
#include "windowing/dialogs/dialog.h"

namespace windowing {
namespace {

bool isAnswer(const Event& event) {
    return event.isCommand(Command::cancel) || event.isCommand(Command::ok) ||
           event.isCommand(Command::yes) || event.isCommand(Command::no);
}

}  // namespace

Dialog::Dialog(const Bounds& bounds, Colour background, std::string_view caption,
               const FrameColours& frameColours)
    : Window(bounds, background, caption, frameColours) {
    setName("Dialog");
    windowFlags = WindowFlags::movable;
}

void Dialog::handleEvent(Event& event) {
    // The window sees the event first, and the tests below act on what it leaves behind.
    Window::handleEvent(event);
    if (event.isKey(key::escape)) {
        sendEvent(this, EventKind::command, Command::cancel, this);
        markHandled(event);
    } else if (event.isKey(key::enter)) {
        replaceEvent(event, broadcastEvent(Command::enterInDialog));
    } else if (isAnswer(event) && state.has(ViewState::modal)) {
        exitCommand = event.command;
        markHandled(event);
    }
}

}  // namespace windowing
