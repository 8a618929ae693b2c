#pragma once

#include <memory>
#include <string_view>

#include "platform/host.h"
#include "platform/machine.h"

namespace platform {

// The machine that users get: a window on their desktop, and drives as their environment asks.
// `program` is the lower-case name of the executable.
class DesktopMachine {
public:
    explicit DesktopMachine(std::string_view program);

private:
    std::unique_ptr<Host> host;
    Machine machine;
};

}  // namespace platform
