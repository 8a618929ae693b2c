#include "platform/sdl/desktop_machine.h"

#include <csignal>

#include "platform/code_page.h"
#include "platform/sdl/sdl_host.h"

// For the sanitizer build: the D-Bus library, which SDL loads, leaks a buffer that we cannot reach.
// NOLINTBEGIN(readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(readability-identifier-naming)

namespace platform {

DesktopMachine::DesktopMachine(std::string_view program)
    : host(std::make_unique<SdlHost>(upperCase(program))), machine(*host, settingsFromEnvironment(program)) {
    // A file that reaches the size limit, or a message to a closed pipe, is a failed write. By default
    // either would kill the program, with the user's work unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace platform
