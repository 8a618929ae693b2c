/*
 * Takes the program from its arguments to an exit status. runWithLibrary checks the DOS version,
 * the switches and the screen in turn, and each can end the run early with its own ExitMessage;
 * after that runApplication runs the application. The message is printed only after the library
 * object has been destroyed.
 */
#include "story/app/run.h"

#include <new>
#include <optional>
#include <utility>

#include "platform/dos/directories.h"
#include "platform/equipment.h"
#include "story/app/exit_message.h"
#include "story/app/story_app.h"
#include "story/dialogs/about_box.h"
#include "story/views/colours.h"
#include "story/views/greyed_menu_bar.h"
#include "windowing/library.h"

namespace story {

using namespace windowing;

namespace {

constexpr std::pair oldestDos{3, 30};

bool isDosTooOld() {
    const platform::DosVersion version = platform::equipment().dosVersion;
    // Pairs compare the major number first: 3.20 is too old, while 3.30 and 4.0 pass.
    return std::pair{version.major, version.minor} < oldestDos;
}

bool setUpScreen(const Switches& switches) {
    constexpr auto mode = platform::VideoMode::vga640x480;
    noMouse = switches.noMouse;
    // Forcing VGA skips only the availability test; setting the mode still has to succeed.
    if ((!switches.forceVga && !kit::isModeAvailable(mode, 1)) || !Screen::setMode(mode)) {
        return false;
    }
    kit::setActivePage(scratchPage);
    kit::loadPalette(appPalette);
    return true;
}

void showFirstScreen(StoryApp& app, const Configuration& configuration) {
    if (!noMouse) {
        showMouse();
    }
    app.drawIfVisible();
    if (configuration.isFirstRun()) {
        // Lives to the end of this block, so it is gone before the introduction is shown.
        const GreyedMenuBar greyed;
        showAbout();
    }
    app.showIntro();
}

ExitMessage runApplication(Configuration& configuration, const Switches& switches) {
    // Declared outside the try so that the handler can tell whether construction finished: if
    // emplace throws, this stays empty and no message is given.
    std::optional<StoryApp> app;
    try {
        app.emplace(configuration, initExtendedPage(switches));
        if (app->isValidFor(Command::none)) {
            showFirstScreen(*app, configuration);
            app->execute();
        }
        return app->ranOutOfMemory() ? ExitMessage::outOfMemory : ExitMessage::none;
    } catch (const std::bad_alloc&) {
        return app ? ExitMessage::outOfMemory : ExitMessage::none;
    }
}

ExitMessage runWithLibrary(const std::vector<std::string_view>& arguments) {
    // Declared first, so it is destroyed last, after the configuration.
    const Library library;
    Configuration configuration;
    configuration.initPaths(platform::programPath());
    if (isDosTooOld()) {
        return ExitMessage::dosTooOld;
    }
    Switches switches;
    for (const std::string_view argument : arguments) {
        switches.parseSwitch(argument);
    }
    if (switches.onlyPrint != ExitMessage::none) {
        return switches.onlyPrint;
    }
    if (!setUpScreen(switches)) {
        return ExitMessage::noVga;
    }
    const ExitMessage message = runApplication(configuration, switches);
    // Also reached after running out of memory, but not after the early returns above.
    configuration.writeConfig();
    return message;
}

}  // namespace

int run(const std::vector<std::string_view>& arguments, std::ostream& out) {
    const ExitMessage exitMessageCode = runWithLibrary(arguments);
    printExitMessage(exitMessageCode, out);
    // Only an unmet requirement counts as failure; running out of memory still returns 0.
    return exitMessageCode == ExitMessage::dosTooOld || exitMessageCode == ExitMessage::noVga ? 1 : 0;
}

}  // namespace story
