/*
 * Disables the command that the titles share and redraws the bar, then undoes both at the end of
 * its life. An inner object finds the command disabled already and leaves the enabling to the
 * outer one.
 */
#include "story/views/greyed_menu_bar.h"

#include "windowing/menus/menu_bar.h"
#include "windowing/views/application.h"

namespace story {

using namespace windowing;

namespace {

// Every title of the bar carries this command.
constexpr Command menuTitles = Command::none;

}  // namespace

GreyedMenuBar::GreyedMenuBar() : wasEnabled(application->isCommandEnabled(menuTitles)) {
    if (wasEnabled) {
        application->disableCommand(menuTitles);
        menuBar->drawIfVisible();
    }
}

GreyedMenuBar::~GreyedMenuBar() {
    if (wasEnabled) {
        application->enableCommand(menuTitles);
        menuBar->drawIfVisible();
    }
}

}  // namespace story
