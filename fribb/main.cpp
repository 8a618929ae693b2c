/*
 * Runs the program while the desktop machine object is alive.
 */
#include "fribb/run.h"
#include "platform/sdl/desktop_machine.h"

int main() {
    const platform::DesktopMachine machine("fribb");
    return fribb::run();
}
