/*
 * Keeps the desktop machine alive while the game runs, and returns the game's exit code.
 */
#include "grumbix/program.h"
#include "platform/sdl/desktop_machine.h"

int main() {
    const platform::DesktopMachine machine("grumbix");
    return grumbix::run();
}
