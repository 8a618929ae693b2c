/*
 * Runs a print job while the screen stays alive: the caller asks isCancelled, prints a line and
 * calls announceLine, until finish or the destructor closes the job.
 */
#include "windowing/printing/printout.h"

#include <utility>

#include "platform/printer.h"
#include "windowing/input/event_queue.h"
#include "windowing/views/application.h"

namespace windowing {
namespace {

// About a page a second.
constexpr int linesPerTick = 4;

}  // namespace

Printout::~Printout() { platform::finishPrintout(); }

bool Printout::isCancelled() {
    // The count is tested before it is raised, so calls 1, 5 and 9 allow a sleep.
    if (linesAsked++ % linesPerTick == 0) {
        eventQueue->allowNextSleep();
    } else {
        eventQueue->skipNextSleep();
    }
    Event event;
    view.getEvent(event);
    return event.isKey(key::escape);
}

void Printout::announceLine() { sendEvent(application, EventKind::broadcast, Command::printTick, &view); }

bool Printout::finish() { return platform::finishPrintout(); }

PrintingNotice::PrintingNotice(Group& host, ViewPtr<> notice) {
    notice->options |= centred;
    shown = &host.insert(std::move(notice));
}

}  // namespace windowing
