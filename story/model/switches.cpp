/*
 * Collects command-line arguments, one call each, into flags that a later argument cannot clear.
 * An argument must match a whole name, in upper or lower case.
 */
#include "story/model/switches.h"

#include <string>

#include "platform/code_page.h"

namespace story {

void Switches::parseSwitch(std::string_view argument) {
    // After /VER, a later /NOEMS leaves noEms false.
    if (onlyPrint != ExitMessage::none) {
        return;
    }
    const std::string name = platform::upperCase(argument);
    noMouse = noMouse || name == "/NOMOUSE";
    noEms = noEms || name == "/NOEMS" || name == "/NOXMEM";
    noXms = noXms || name == "/NOXMS" || name == "/NOXMEM";
    forceVga = forceVga || name == "/V";
    if (name == "/VER") {
        onlyPrint = ExitMessage::version;
    } else if (name == "/QAVVER") {
        onlyPrint = ExitMessage::libraryVersion;
    } else if (name == "/?" || name == "/H") {
        onlyPrint = ExitMessage::usage;
    }
}

}  // namespace story
