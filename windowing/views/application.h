#pragma once

#include <string_view>

#include "windowing/views/group.h"
#include "windowing/views/key_command_list.h"

namespace windowing {

class Application;
class Desktop;
class MenuBar;
class StatusLine;

// The program's constructor inserts the three views and stores them here. Each is null once its object is
// gone.
inline Application* application = nullptr;
inline StatusLine* statusLine = nullptr;
inline MenuBar* menuBar = nullptr;
inline Desktop* desktop = nullptr;

// The root of all views and the source of all events. It is built after Screen::setMode, as an ordinary
// object. The window's close button reaches it as Command::quit, once menus and dialogs have been cancelled.
class Application : public Group {
public:
    Application();
    ~Application() override;

    void getEvent(Event& event) override;
    void getEventOfKind(Event& event, EventKind kind) override;
    void queueEvent(const Event& event) override;
    void handleEvent(Event& event) override;
    bool isValidFor(Command command) const override;
    void draw() override;

    void disableCommand(Command command) override;
    void enableCommand(Command command) override;
    bool isCommandEnabled(Command command) const override;

    virtual void idle();
    virtual void beep();
    virtual std::string_view hint(HintContext context) const;
    virtual std::string_view defaultHint() const = 0;

    KeyCommandList keyBindings;

private:
    void prepareEvent(Event& event);

    KeyCommandList disabledCommands;
};

}  // namespace windowing
