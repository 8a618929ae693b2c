/*
 * Answers the platform's critical errors, either silently or by asking the user in a box. The hook
 * leads to handle, which records the error and formats a message, then to run, which decides
 * whether a box can be shown, and last to actionFor, which turns the answer into an action. The
 * dialog and its three buttons are built beforehand, and the buttons are lent to the dialog only
 * while it shows. The mode chosen by the setters decides which buttons appear and what they mean.
 */
#include "windowing/dialogs/critical_error_handler.h"

#include <exception>
#include <string>
#include <utility>

#include "windowing/controls/button.h"
#include "windowing/controls/error_line.h"
#include "windowing/dialogs/dialog.h"
#include "windowing/dialogs/error_messages.h"
#include "windowing/input/mouse.h"
#include "windowing/views/application.h"
#include "windowing/views/desktop.h"

namespace windowing {
namespace {

constexpr Colour boxColour = 11;
constexpr Colour lineText = 0;
constexpr Colour lineBackground = 1;
constexpr FrameColours frameColours{
    .bevelLight = 15, .bevelDark = 10, .activeTitleText = 15, .activeTitleBar = 1, .inactiveTitle = 0};
constexpr ButtonColours buttonColours{
    .bevelLight = 15, .bevelDark = 10, .text = 0, .hotLetter = 1, .disabledText = 10, .frame = 0};

ViewPtr<Button> makeButton(std::string_view label, Command command) {
    return makeView<Button>(Bounds{1, 70, 65, 32}, boxColour, label, command, buttonColours);
}

// The button is later used as an index into the array of buttons, so a value outside this range
// must not get into the mode.
bool isInRange(ErrorButton button, DosAction action) {
    return button >= ErrorButton::ok && button <= ErrorButton::retry && action >= DosAction::ignore &&
           action <= DosAction::fail;
}

}  // namespace

// While it lives the box has its buttons and the pointer shows. Afterwards the interrupted code finds the
// pointer and the active page as it left them.
class CriticalErrorHandler::Showing {
public:
    explicit Showing(CriticalErrorHandler& owner) : handler(owner) {
        handler.showing = true;
        // The member initialisers have already saved the old show count and set it to 0, so this
        // starts from a known count however often the pointer had been hidden.
        showMouse();
        if (handler.mode.buttonCount == 2) {
            lend(handler.mode.firstButton, 1);
            lend(handler.mode.secondButton, 2);
        } else {
            lend(handler.mode.firstButton, {});
        }
    }

    ~Showing() {
        for (std::size_t i = 0; i < lent.size(); ++i) {
            if (lent[i] != nullptr) {
                // Ownership goes back to the slot the button came from, ready for the next box.
                // The plain pointer in lent stays usable because the button itself lives on.
                handler.buttons[i] = handler.dialog->remove(*lent[i]);
                // Otherwise the button would carry its old selection and focus into the next box.
                lent[i]->setState(ViewState::selected | ViewState::focused, false, Redraw::no);
            }
        }
        // A count below 1 means that the pointer was hidden before, so it is hidden again. The
        // exact count is put back afterwards, whatever hideMouse did to it.
        if (showCountBefore < 1) {
            hideMouse();
        }
        mouseShowCount = showCountBefore;
        kit::setActivePage(pageBefore);
        handler.showing = false;
    }

    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    // Puts a button at so many thirds of the box's width, or else in the middle.
    void lend(ErrorButton which, std::optional<int> thirds) {
        const auto index = static_cast<std::size_t>(which);
        // If both places name the same button, its slot is empty the second time, and the button
        // is put in just once.
        if (ViewPtr<Button> button = std::move(handler.buttons[index])) {
            button->options.set(ViewOptions::centreX, !thirds);
            // In a box 400 wide, buttons 65 wide go to 133 - 32 = 101 and 266 - 32 = 234, which
            // centres them on the thirds. For a single button centreX is set instead.
            button->origin.x = thirds.value_or(0) * handler.dialog->extent.x / 3 - button->extent.x / 2;
            lent[index] = &handler.dialog->insert(std::move(button));
        }
    }

    CriticalErrorHandler& handler;
    const int showCountBefore = std::exchange(mouseShowCount, 0);
    const int pageBefore = kit::activePage();
    std::array<Button*, 3> lent{};
};

CriticalErrorHandler::CriticalErrorHandler()
    : dialog(makeView<Dialog>(Bounds{1, 1, 400, 150}, boxColour, "Error", frameColours)),
      buttons{makeButton("~O~K", Command::ok), makeButton("~C~ancel", Command::cancel),
              makeButton("~R~etry", Command::yes)} {
    dialog->options |= centred;
    dialog->windowFlags = {};

    // The line starts out as long as any message, so that showing one allocates nothing.
    const std::string blanks(ErrorMessageBuffer().size(), ' ');
    auto line = makeView<ErrorLine>(Bounds{1, 16, 384, 32}, lineText, lineBackground, frameColours.bevelLight,
                                    frameColours.bevelDark, blanks, BevelStyle::sunken, 2);
    line->options |= ViewOptions::centreX;
    errorLine = &dialog->insert(std::move(line));

    // Installed last, when the dialog and its line are in place for an error to use. The hook
    // keeps this object's address, so the object must not move while it is installed.
    platform::setCriticalErrorHook([this](const platform::CriticalError& error) { return handle(error); });
    criticalErrorHandler = this;
}

CriticalErrorHandler::~CriticalErrorHandler() {
    // The hook goes before the members it uses are destroyed.
    platform::setCriticalErrorHook({});
    criticalErrorHandler = nullptr;
}

bool CriticalErrorHandler::setMode(const ErrorBoxMode& newMode) {
    // Both pairs are checked even when the count leaves one or both unused, so the defaults of
    // unset fields have to pass too. A mode that fails changes nothing.
    const bool valid = newMode.buttonCount >= 0 && newMode.buttonCount <= 2 &&
                       isInRange(newMode.firstButton, newMode.firstAction) &&
                       isInRange(newMode.secondButton, newMode.secondAction);
    if (valid) {
        mode = newMode;
    }
    return valid;
}

bool CriticalErrorHandler::setSilent(DosAction action) {
    return setMode({.buttonCount = 0, .firstAction = action});
}

bool CriticalErrorHandler::setOneButton(ErrorButton button, DosAction action) {
    return setMode({1, button, action});
}

bool CriticalErrorHandler::setTwoButtons(ErrorButton first, DosAction firstAction, ErrorButton second,
                                         DosAction secondAction) {
    return setMode({2, first, firstAction, second, secondAction});
}

std::optional<int> CriticalErrorHandler::takeLastError() { return std::exchange(lastError, {}); }

bool CriticalErrorHandler::isValidFor(Command command) const { return dialog->isValidFor(command); }

DosAction CriticalErrorHandler::handle(const platform::CriticalError& error) {
    // Recorded before the mode is looked at, so silent errors can be asked for later as well.
    lastError = error.deviceError;
    if (mode.buttonCount == 0) {
        return mode.firstAction;
    }
    // Declared here so that it outlives run, which only gets a view of the message.
    ErrorMessageBuffer buffer;
    return run(formatErrorMessage(error, buffer));
}

DosAction CriticalErrorHandler::run(std::string_view message) {
    // Nobody can be asked while the views are being taken down, or an exception is on its way out.
    if (showing || desktop == nullptr || !desktop->isVisible() || std::uncaught_exceptions() > 0) {
        // An error raised while the box is up also ends here, since there is one dialog and its
        // buttons are already lent.
        return DosAction::fail;
    }
    errorLine->setText(message);
    beforeBoxHook();
    // The box is gone and the buttons are back in their slots when showBox returns. The action for
    // the answer is looked up only then, because actionFor reads a button from its slot.
    const DosAction action = actionFor(showBox());
    afterBoxHook();
    if (action == DosAction::retry) {
        // A retry may succeed, so the error is forgotten. If the retry fails, the hook calls
        // handle again, which records it anew.
        lastError.reset();
    }
    return action;
}

Command CriticalErrorHandler::showBox() {
    const Showing scope(*this);
    return desktop->runModal(*dialog);
}

DosAction CriticalErrorHandler::actionFor(Command answer) const {
    // Cancel means fail, whatever action the mode pairs with a button.
    if (answer == Command::cancel) {
        return DosAction::fail;
    }
    const Button& first = *buttons[static_cast<std::size_t>(mode.firstButton)];
    // Any answer other than the first button's counts as the second. If both buttons are the same
    // one, the first action applies.
    return answer == first.command ? mode.firstAction : mode.secondAction;
}

}  // namespace windowing
