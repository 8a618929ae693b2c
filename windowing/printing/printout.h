#pragma once

#include "windowing/input/event_loop.h"
#include "windowing/views/view.h"

namespace windowing {

// All that is printed while this lives is one job, which ends at the latest when this does.
class Printout {
public:
    // The view that prints must be in the application's tree, since it takes the events.
    explicit Printout(View& printingView) : view(printingView) {}
    ~Printout();
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    // Ask before each line. Takes one event, which is lost unless it is Esc or the window is being closed.
    // Every few lines it waits for input or a tick, so that the screen is seen and there is time to cancel.
    bool isCancelled();

    // Call after each line: broadcasts Command::printTick.
    void announceLine();

    // False when any write has failed, or the print queue refuses the job.
    [[nodiscard]] bool finish();

private:
    EventLoop loop{EventLoop::EndedBy::escape};
    View& view;
    int linesAsked = 0;
};

// Shows a centred view on top of a group for as long as it lives: the notice that printing is under way.
class PrintingNotice {
public:
    PrintingNotice(Group& host, ViewPtr<> notice);
    ~PrintingNotice() { destroyView(shown); }
    PrintingNotice(const PrintingNotice&) = delete;
    PrintingNotice& operator=(const PrintingNotice&) = delete;

    View& view() const { return *shown; }

private:
    View* shown = nullptr;
};

}  // namespace windowing
