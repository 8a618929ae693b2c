/*
 * Runs the main screen: a menu bar and a status line with the desktop between them, an intro that
 * can be shown there, and the commands that act on the one open story. Events arrive in
 * handleEvent, which lets the base class act first and then passes commands to runCommand, where a
 * table pairs each with its action. A shortage of memory comes back as a broadcast from execute
 * and turns into an ordinary quit. The members commandsUnderWay, isQuitOwed and outOfMemory carry
 * that state from one event to the next.
 */
#include "story/app/story_app.h"

#include <algorithm>
#include <array>
#include <functional>
#include <new>
#include <utility>

#include "story/app/menus.h"
#include "story/dialogs/about_box.h"
#include "story/dialogs/messages.h"
#include "story/texts/long_texts.h"
#include "story/texts/product.h"
#include "story/views/colours.h"
#include "story/views/commands.h"
#include "story/views/greyed_menu_bar.h"
#include "story/views/hints.h"
#include "windowing/menus/menu_bar.h"
#include "windowing/views/status_line.h"

namespace story {

using namespace windowing;

namespace {

constexpr int barHeight = 30;
constexpr std::string_view backdropFile = "MABRELLE.BGD";

constexpr StatusLineColours statusLineColours{
    .bevelLight = blue, .bevelDark = darkGrey, .text = white, .hotLetter = orange};
constexpr MenuColours menuColours{.bevelLight = blue,
                                  .bevelDark = darkGrey,
                                  .text = white,
                                  .hotLetter = orange,
                                  .disabledText = darkGrey,
                                  .selectionBar = skyBlue,
                                  .selectedText = navy};

constexpr std::array functionKeys{
    KeyCommandNode{key::function(10), Command::menu},
    KeyCommandNode{key::function(2), StoryCommand::save},
    KeyCommandNode{key::function(3), StoryCommand::open},
    KeyCommandNode{key::function(5), StoryCommand::printStory},
};

// Those that need an open story.
constexpr std::array storyCommands{StoryCommand::save,     StoryCommand::saveAs, StoryCommand::saveText,
                                   StoryCommand::close,    StoryCommand::edit,   StoryCommand::printStory,
                                   StoryCommand::printForm};

struct IntroLine {
    Colour colour;
    std::string_view text;
};

constexpr std::array introLines{
    IntroLine{crimson, product::programName},
    IntroLine{black, product::publisherCredit},
    IntroLine{navy, ""},
    IntroLine{navy, R"(Select "New" from the "File" menu to begin,)"},
    IntroLine{navy, R"(or refer to "Help" if you have any questions.)"},
};

// Counts a command as under way until it ends, also when it ends by running out of memory.
class CommandUnderWay {
public:
    explicit CommandUnderWay(int& count) : count(count) { ++count; }
    ~CommandUnderWay() { --count; }
    CommandUnderWay(const CommandUnderWay&) = delete;
    CommandUnderWay& operator=(const CommandUnderWay&) = delete;

private:
    int& count;
};

}  // namespace

// The intro views are only built here, and showIntro puts them on screen later. Since no story is
// open yet, the commands that need one start out disabled.
StoryApp::StoryApp(Configuration& directories, std::optional<int> extendedPage)
    : configuration(directories),
      backdrop{withBackslash(directories.programDir) + std::string(backdropFile), extendedPage} {
    setName("StoryApp");
    for (const KeyCommandNode& binding : functionKeys) {
        // Each binding goes in front of those before it, so printStory, the last in the table,
        // ends up at the head of the list.
        keyBindings.pushFront(binding);
    }
    addBars();
    // extent holds the last coordinate and not the size, hence the + 1. With an extent.y of 479
    // the desktop gets 480 - 60 = 420 rows, from 30 to 449, and the status line begins at 450.
    desktop = &add<Desktop>({0, barHeight, extent.x + 1, extent.y + 1 - 2 * barHeight}, grey);
    makeIntro();
    disableStoryCommands();
}

void StoryApp::addBars() {
    const int width = extent.x + 1;
    statusLine = &add<StatusLine>({0, extent.y + 1 - barHeight, width, barHeight}, navy, statusLineColours);
    menuBar = &add<MenuBar>({0, 0, width, barHeight}, makeMenus(), navy, menuColours);
}

// Tops step down by 20 from y 150, so the five lines begin at 150, 170, 190, 210 and 230. At a
// height of 16, each leaves four rows free before the next.
void StoryApp::makeIntro() {
    int y = 150;
    for (const IntroLine& line : introLines) {
        auto view =
            makeView<TextView>(Bounds{0, y, textWidth(line.text) + 5, 16}, line.colour, grey, line.text);
        view->options |= ViewOptions::centreX;
        introViews.emplace_back(std::move(view));
        y += 20;
    }
}

void StoryApp::showIntro() {
    for (auto& view : introViews) {
        view.enter();
    }
}

void StoryApp::hideIntro() {
    for (auto& view : introViews) {
        view.leave();
    }
    // One redraw after the last view has left serves for all of them.
    desktop->drawIfVisible();
}

void StoryApp::enableStoryCommands() {
    for (const Command command : storyCommands) {
        enableCommand(command);
    }
}

void StoryApp::disableStoryCommands() {
    for (const Command command : storyCommands) {
        disableCommand(command);
    }
}

// Wherever memory runs out, the loop must go on, or the open story would be lost with it.
Command StoryApp::execute() {
    while (true) {
        try {
            // Only a normal end of the base loop leaves this function. After a bad_alloc the
            // broadcast reaches handleEvent, which notes that a quit is owed, and the loop then
            // starts again to deliver that quit.
            return Application::execute();
        } catch (const std::bad_alloc&) {
            sendEvent(this, EventKind::broadcast, StoryCommand::outOfMemory, this);
        }
    }
}

// Memory that runs out on the way out counts as a failed save. Quitting again would only fail again.
bool StoryApp::confirmQuit() {
    try {
        return confirmClose();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void StoryApp::handleEvent(Event& event) {
    // This has to come before the base class sees the event. If the user keeps the story open, or
    // saving fails, the quit is marked handled and goes no further.
    if (event.isCommand(Command::quit) && !confirmQuit()) {
        markHandled(event);
        return;
    }
    Application::handleEvent(event);
    if (event.kind == EventKind::command) {
        // The count drops again at the end of this branch, before the test below. If a command
        // runs inside another, the count goes from 1 to 2 and back to 1, so an owed quit waits.
        // The outer command then brings it to 0 and the quit is queued.
        const CommandUnderWay running(commandsUnderWay);
        runCommand(event.command);
    } else if (event.isBroadcast(StoryCommand::outOfMemory)) {
        outOfMemory = true;
        isQuitOwed = true;
    }
    // Leaving by the ordinary way gives the user the chance to save. The quit waits for the command that ran
    // out to end, since a dialog that it still shows would take the quit and drop it.
    if (commandsUnderWay == 0 && std::exchange(isQuitOwed, false)) {
        queueEvent(commandEvent(Command::quit));
    }
    markHandled(event);
}

void StoryApp::runCommand(Command command) {
    // Pairs a command with what it runs, and tells whether the menu bar is greyed meanwhile. The
    // table is built anew on each call because most of its lambdas capture this.
    struct Action {
        Command command;
        bool greysMenuBar;
        std::function<void()> run;
    };
    const std::array actions{
        Action{StoryCommand::newStory, true, [this] { openStory(configuration.newStoryDir); }},
        Action{StoryCommand::open, true, [this] { openStory(configuration.openStoryDir); }},
        Action{StoryCommand::close, true, [this] { confirmClose(); }},
        Action{StoryCommand::save, true, [this] { saveStory(SaveMode::plain, SaveKind::storyFile); }},
        Action{StoryCommand::saveAs, true, [this] { saveStory(SaveMode::askName, SaveKind::storyFile); }},
        Action{StoryCommand::saveText, true, [this] { saveStory(SaveMode::askName, SaveKind::textFile); }},
        Action{StoryCommand::edit, false, [this] { editAndShow(); }},
        Action{StoryCommand::printForm, false, [this] { printForm(); }},
        Action{StoryCommand::printStory, false, [this] { printStory(); }},
        Action{StoryCommand::about, true, showAbout},
        Action{StoryCommand::help, true, showHelp},
        Action{StoryCommand::hints, true, [] { showTextWindow(hintsText, "Hints"); }},
    };
    const auto* action = std::ranges::find(actions, command, &Action::command);
    // Commands that are not in the table are left alone. The enabled test also stops a story
    // command that arrives by some other way than its menu item while no story is open.
    if (action == actions.end() || !isCommandEnabled(command)) {
        return;
    }
    // Declared outside the if so that it lasts until run() has returned or thrown.
    std::optional<GreyedMenuBar> greyed;
    if (action->greysMenuBar) {
        greyed.emplace();
    }
    action->run();
}

std::string_view StoryApp::hint(HintContext context) const {
    // The argument of value_or is evaluated first, so the base class is asked even when the story
    // has a hint of its own.
    return storyHintText(context).value_or(Application::hint(context));
}

std::string_view StoryApp::defaultHint() const { return product::statusLineNotice; }

}  // namespace story
