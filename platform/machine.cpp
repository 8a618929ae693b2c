/*
 * Brings host input in through collectInput and sends picture and pointer out through present;
 * free functions reach that state through `currentMachine`, which is set from constructor to
 * destructor.
 */
#include "platform/machine.h"

#include <cassert>

namespace platform {
namespace {

Machine* currentMachine = nullptr;

}  // namespace

Machine::Machine(Host& desktop, const Settings& settings)
    : host(desktop),
      programName(settings.programName),
      drives(settings.drives),
      spooler(settings.printoutFolder, settings.printQueue) {
    assert(currentMachine == nullptr);
    currentMachine = this;
    host.showPointer(shownPointer);
}

Machine::~Machine() {
    spooler.finish();
    host.closeWindow();
    currentMachine = nullptr;
}

Machine& Machine::current() {
    assert(currentMachine != nullptr);
    return *currentMachine;
}

void Machine::present() {
    if (const auto frame = adapter.takeChanges()) {
        host.showFrame(*frame);
    }
    // Compared with the last shape sent, so an unchanged pointer costs the host no call.
    if (mouse.visiblePointer() != shownPointer) {
        shownPointer = mouse.visiblePointer();
        host.showPointer(shownPointer);
    }
}

void Machine::collectInput() {
    while (const auto arrived = host.pollInput()) {
        // Without a mouse its events are still taken from the host, but dropped here.
        if (equipment.hasMouse || !isMouseInput(*arrived)) {
            input.add(*arrived);
        }
    }
}

const Equipment& equipment() { return Machine::current().equipment; }

}  // namespace platform
