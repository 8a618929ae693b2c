#pragma once

#include "windowing/controls/scroll_bar.h"

namespace windowing {

// A view whose contents follow two scroll bars. Either may be null; they are its siblings, not its own.
class Scroller : public View {
public:
    Scroller(const Bounds& bounds, ScrollBar* horizontal, ScrollBar* vertical, Colour background);

    void handleEvent(Event& event) override;
    void doSizeTo(int ex, int ey) override;

    // Measures the contents again and sets the bars' ranges.
    virtual void sizeChanged() = 0;
    virtual void syncWithBars();

    Point delta;  // the first column and line shown

protected:
    // Takes the bars' values and redraws the bars. True when there is something new to show.
    bool followBars();

    ScrollBar* vScrollBar;
    ScrollBar* hScrollBar;
};

}  // namespace windowing
