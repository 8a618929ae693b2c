/*
 * Builds the small program that the tests use and the helpers that act on it. A test acts from
 * outside by keys and mouse. To touch views directly it calls perform, which stores an action and
 * presses a reserved key; the program's getEvent sees that key and runs the action between events.
 * Commands and modal answers come back through lists in the ApplicationTest. SampleApplication
 * refers to that test object, which must therefore outlive it.
 */
#include "sample_application.h"

#include <utility>

#include "windowing/dialogs/helpwindow.h"
#include "windowing/library.h"
#include "windowing/menus/menu_bar.h"
#include "windowing/views/status_line.h"

namespace windowing::sample {
namespace {

// Reserved for perform: no menu item or key binding here uses it.
constexpr KeyCode taskKey = key::function(8);

// Appends the items from left to right, handing the title through each call. Without items the
// title stays an empty submenu, as Void does.
template <typename... Items>
MenuItemPtr subMenu(std::string_view label, Items... items) {
    MenuItemPtr title = std::make_unique<SubMenuItem>(label, 0, HintContext::none);
    ((title = appendToSubMenu(std::move(title), std::move(items))), ...);
    return title;
}

MenuItemPtr item(std::string_view label, Command command, KeyCode hotKey = 0,
                 std::optional<std::string_view> shortcut = {}) {
    return std::make_unique<MenuItem>(label, command, hotKey, command == open ? openHint : HintContext::none,
                                      shortcut);
}

MenuItemPtr menus() {
    MenuItemPtr file = subMenu(
        "~F~ile", item("~O~pen", open, key::ctrl('o'), "Ctrl-O"), item("~S~ave", save), menuSeparator(),
        subMenu("~R~ecent", item("First", firstFile), item("S~e~cond", secondFile, key::function(4))),
        item("E~x~it", Command::quit, key::alt('x'), "Alt-X"));
    // Puts Edit and Void beside File as titles of the bar, where subMenu would put them inside it.
    return appendItem(appendItem(std::move(file), subMenu("~E~dit", item("~P~aste", paste))),
                      subMenu("~V~oid"));
}

class SampleApplication : public Application {
public:
    explicit SampleApplication(ApplicationTest& owningTest) : test(owningTest) {
        keyBindings.pushFront({key::function(10), Command::menu});
        keyBindings.pushFront({key::function(2), save});
        keyBindings.pushFront({key::function(5), Command::moveWindow});
        keyBindings.pushFront({key::function(6), Command::nextWindow});
        keyBindings.pushFront({key::function(7), Command::prevWindow});
        statusLine = &add<StatusLine>({0, 450, 640, 30}, barColour, StatusLineColours{9, dark, light, 12});
        menuBar = &add<MenuBar>({0, 0, 640, 30}, menus(), barColour,
                                MenuColours{9, dark, light, 12, paper, selectionColour, 14});
        // Starts 30 pixels down, below the bar, and ends at 450, where the status line begins.
        // Bounds on the desktop therefore lie 30 pixels lower on the screen.
        desktop = &add<Desktop>({0, 30, 640, 420}, desktopColour);
    }

    std::string_view defaultHint() const override { return "Ready"; }

    std::string_view hint(HintContext context) const override {
        return context == openHint ? "Fetches a file" : Application::hint(context);
    }

    void getEvent(Event& event) override {
        Application::getEvent(event);
        if (event.isKey(taskKey) && test.task) {
            // Keeps the reserved key from reaching the views.
            markHandled(event);
            // The slot is emptied before the action runs. An action may start a modal loop, which
            // comes back to getEvent and must find the slot free for the next perform.
            std::exchange(test.task, {})();
        }
    }

    void handleEvent(Event& event) override {
        if (event.isCommand(Command::quit) && !test.mayQuit()) {
            // Dropped before the base class sees it, so the program runs on and the command is not
            // recorded.
            return;
        }
        Application::handleEvent(event);
        // Checked only after the base class has had the event, so a command that a view has used
        // up, and whose kind has changed, is not recorded.
        if (event.kind == EventKind::command) {
            test.commands.push_back(event.command);
        }
    }

private:
    ApplicationTest& test;
};

}  // namespace

int ApplicationTest::runProgram() {
    // Declared first so that it is destroyed last, after the application and its views.
    const Library library;
    Screen::setMode(platform::VideoMode::vga640x480);
    kit::setActivePage(scratchPage);
    SampleApplication program(*this);
    showMouse();
    beforeMainLoop();
    return program.execute() == Command::applicationEnded ? 0 : 1;
}

void ApplicationTest::restart() {
    reboot();
    start([this] { return runProgram(); });
}

void ApplicationTest::perform(std::function<void()> action) {
    // Must be stored before the key is pressed, since getEvent ignores the key when there is no
    // action. There is room for one at a time.
    task = std::move(action);
    press(taskKey);
}

Window& ApplicationTest::openWindow(const std::function<void(Window&)>& fill, const Bounds& bounds) {
    Window* opened = nullptr;
    // Captures locals by reference, which works because the action has finished by the time
    // perform returns.
    perform([&] {
        auto window = makeView<Window>(bounds, paper, "Notes", frameColours);
        fill(*window);
        opened = &desktop->insert(std::move(window));
    });
    return *opened;
}

void ApplicationTest::runDialog(const std::function<ViewPtr<Dialog>()>& make) {
    // Captures a copy, because the modal run goes on after this function has returned. The answer
    // is added only when the dialog ends, and the dialog is destroyed right after.
    perform([this, make] { answers.push_back(desktop->runModal(*make())); });
}

void ApplicationTest::ask(const std::string& question, Flags<ButtonKind> buttons) {
    perform([this, question, buttons] {
        answers.push_back(messageBox(question, MessageKind::confirmation, buttons));
    });
}

void ApplicationTest::drag(Point from, Point to) {
    mouseDown(from.x, from.y);
    moveMouse(to.x, to.y);
    mouseUp(to.x, to.y);
}

std::string ApplicationTest::pixelsIn(const Rect& area) const {
    std::string digits;
    // Both ends count: {50, 71, 50, 75} gives five rows of one digit.
    for (int y = area.y1; y <= area.y2; ++y) {
        digits += y > area.y1 ? " " : "";
        for (int x = area.x1; x <= area.x2; ++x) {
            digits += "0123456789ABCDEF"[pixel(x, y)];
        }
    }
    return digits;
}

NumberedLines::NumberedLines(int count) {
    for (int number = 0; number < count; ++number) {
        lines.push_back("Line " + std::to_string(number) + ".");
    }
    // Taken only when all strings are in place, since growing the vector moves them and would
    // leave earlier views dangling.
    views.assign(lines.begin(), lines.end());
}

ViewPtr<Dialog> makeHelp(LineTable lines) {
    return makeView<Helpwindow>(Bounds{0, 0, 400, 300}, paper, "Guide", lines, frameColours, buttonColours,
                                barColours, textColours, 3);
}

}  // namespace windowing::sample
