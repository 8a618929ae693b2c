#pragma once

#include <optional>
#include <string>

#include "platform/dos/drives.h"
#include "platform/equipment.h"
#include "platform/host.h"
#include "platform/input_queue.h"
#include "platform/mouse_driver.h"
#include "platform/settings.h"
#include "platform/spooler.h"
#include "platform/vga_adapter.h"

namespace platform {

// The PC: all the state behind this layer's functions. One exists at a time, and programs never name it.
class Machine {
public:
    Machine(Host& desktop, const Settings& settings);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    static Machine& current();

    // Sends the host what has changed of the picture and the pointer.
    void present();

    // Queues all the input that the host has.
    void collectInput();

    Host& host;
    const std::string programName;
    Equipment equipment;
    VgaAdapter adapter;
    InputQueue input;
    MouseDriver mouse;
    Drives drives;
    Spooler spooler;

private:
    std::optional<PointerShape> shownPointer;
};

}  // namespace platform
