/*
 * Feeds the view tree with events and keeps the key bindings and the list of disabled commands. An
 * event comes off the queue and goes through prepareEvent, which turns a bound key into a command
 * or uses an empty event for idle work; handleEvent then passes it to the children. The
 * constructor publishes the object in the global pointer, and the destructor clears it last.
 */
#include "windowing/views/application.h"

#include <algorithm>
#include <initializer_list>

#include "windowing/dialogs/critical_error_handler.h"
#include "windowing/graphics/screen.h"
#include "windowing/input/event_queue.h"
#include "windowing/menus/menu_bar.h"
#include "windowing/views/desktop.h"
#include "windowing/views/status_line.h"

namespace windowing {
namespace {

constexpr int beepHertz = 440;
constexpr int beepTicks = 3;

}  // namespace

Application::Application() : Group({0, 0, screenMaxX + 1, screenMaxY + 1}, 0) {
    setName("Application");
    application = this;
    // Set directly, as the root has no owner to select or focus it. Without the focused bit,
    // Group::focusView would pass no focus on to the children.
    state |= ViewState::visible | ViewState::selected | ViewState::focused | ViewState::modal;
}

// The children go now, while there is still an application for them to call: the menu bar, the status
// line and the desktop first, in that order.
Application::~Application() {
    // Hidden and without a current child, the application neither redraws nor moves the focus meanwhile.
    Group::setState(ViewState::visible, false, Redraw::no);
    current = nullptr;
    for (View* child : std::initializer_list<View*>{menuBar, statusLine, desktop}) {
        destroyView(child);
    }
    // Takes the children that are none of the three above.
    destroyChildren();
    application = nullptr;
}

void Application::getEvent(Event& event) {
    getQueuedEvent(event);
    prepareEvent(event);
}

void Application::getEventOfKind(Event& event, EventKind kind) {
    getQueuedEventOfKind(event, kind);
    prepareEvent(event);
}

void Application::prepareEvent(Event& event) {
    if (event.kind == EventKind::nothing) {
        idle();
        sendEvent(current, EventKind::broadcast, Command::idle, this);
        return;
    }
    // The first binding with this key and an enabled command wins. A key bound twice thus gives
    // its second command while the first is disabled, and stays a plain key when both are.
    const auto binding = std::ranges::find_if(keyBindings, [&](const KeyCommandNode& node) {
        return event.isKey(node.key) && isCommandEnabled(node.command);
    });
    if (binding != keyBindings.end()) {
        event.kind = EventKind::command;
        event.command = binding->command;
    }
}

void Application::queueEvent(const Event& event) { eventQueue->put(event); }

void Application::handleEvent(Event& event) {
    Group::handleEvent(event);
    // Looked at after the children have had the event, so that one of them can deal with quit
    // first. Setting exitCommand ends Group::execute once isValidFor agrees.
    if (event.isCommand(Command::quit)) {
        markHandled(event);
        exitCommand = Command::applicationEnded;
    }
}

bool Application::isValidFor(Command command) const {
    // Command::none is the special case: besides the children, a critical error handler must exist
    // and accept it.
    return Group::isValidFor(command) &&
           (command != Command::none ||
            (criticalErrorHandler != nullptr && criticalErrorHandler->isValidFor(command)));
}

void Application::draw() { drawChildren(first, nullptr); }

void Application::disableCommand(Command command) {
    // A command that is disabled twice is listed once, but the broadcast goes out each time.
    if (isCommandEnabled(command)) {
        disabledCommands.pushFront({.command = command});
    }
    sendEvent(this, EventKind::broadcast, Command::commandDisabled, command);
}

void Application::enableCommand(Command command) {
    disabledCommands.removeCommand(command);
    sendEvent(this, EventKind::broadcast, Command::commandEnabled, command);
}

bool Application::isCommandEnabled(Command command) const {
    return !disabledCommands.containsCommand(command);
}

void Application::idle() {
    if (statusLine != nullptr) {
        statusLine->setHintContext(currentHintContext());
    }
}

void Application::beep() { kit::sound(beepHertz, beepTicks); }

std::string_view Application::hint(HintContext context) const {
    switch (context) {
    case HintContext::none:
        return defaultHint();
    case HintContext::accept:
        return "Accept and continue";
    case HintContext::print:
        return "Print this information";
    case HintContext::mouseDrag:
        return "Release the mouse to stop dragging";
    case HintContext::keyboardDrag:
        return "Press Enter to Place, ESC to Cancel";
    case HintContext::cancel:
        return "Cancel requested operation and continue";
    }
    return "";
}

}  // namespace windowing
