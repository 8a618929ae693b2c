/*
 * Creates the machine first, then runs the story without the program name.
 */
#include <iostream>

#include "platform/sdl/desktop_machine.h"
#include "story/app/run.h"

int main(int argc, char** argv) {
    const platform::DesktopMachine machine("mabrelle");
    return story::run({argv + 1, argv + argc}, std::cout);
}
