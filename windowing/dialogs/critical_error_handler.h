#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "windowing/views/view.h"

namespace windowing {

class Button;
class Dialog;
class ErrorLine;

using platform::DosAction;

enum class ErrorButton { ok, cancel, retry };

// Which buttons the error box offers, and what each answers. With none, the first action is given unasked.
struct ErrorBoxMode {
    int buttonCount = 2;
    ErrorButton firstButton = ErrorButton::retry;
    DosAction firstAction = DosAction::retry;
    ErrorButton secondButton = ErrorButton::cancel;
    DosAction secondAction = DosAction::fail;

    bool operator==(const ErrorBoxMode&) const = default;
};

// Asks the user what to do when a device fails in the middle of a call. Its box is built in advance.
class CriticalErrorHandler {
public:
    CriticalErrorHandler();
    virtual ~CriticalErrorHandler();
    CriticalErrorHandler(const CriticalErrorHandler&) = delete;
    CriticalErrorHandler& operator=(const CriticalErrorHandler&) = delete;

    // These change nothing and give false when a value is out of range.
    bool setMode(const ErrorBoxMode& newMode);
    bool setSilent(DosAction action);
    bool setOneButton(ErrorButton button, DosAction action);
    bool setTwoButtons(ErrorButton first, DosAction firstAction, ErrorButton second, DosAction secondAction);
    void setDefault() { mode = {}; }
    ErrorBoxMode getMode() const { return mode; }

    // The device's number for the last error that was not retried, which may be 0. Taking it forgets it.
    std::optional<int> takeLastError();

    DosAction handle(const platform::CriticalError& error);

    // Answers fail without a box when there is no desktop, or the box is in use.
    DosAction run(std::string_view message);

    bool isValidFor(Command command) const;

protected:
    virtual void beforeBoxHook() {}
    virtual void afterBoxHook() {}

private:
    class Showing;

    Command showBox();
    DosAction actionFor(Command answer) const;

    ErrorBoxMode mode;
    std::optional<int> lastError;
    ViewPtr<Dialog> dialog;
    std::array<ViewPtr<Button>, 3> buttons;  // in the dialog only while it shows
    ErrorLine* errorLine = nullptr;
    bool showing = false;
};

// Null while there is no Library.
inline CriticalErrorHandler* criticalErrorHandler = nullptr;

}  // namespace windowing
