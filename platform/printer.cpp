/*
 * Passes printing on to the current machine's spooler, so a Machine must exist.
 */
#include "platform/printer.h"

#include "platform/machine.h"

namespace platform {

bool writePrinter(std::string_view bytes) { return Machine::current().spooler.write(bytes); }

bool finishPrintout() { return Machine::current().spooler.finish(); }

}  // namespace platform
