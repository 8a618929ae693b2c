#pragma once

#include "windowing/views/view.h"

namespace windowing {

struct StatusLineColours {
    Colour bevelLight = 0;
    Colour bevelDark = 0;
    Colour text = 0;
    Colour hotLetter = 0;  // for the message box, which takes its colours from here
};

// Shows the application's hint for whatever has the focus.
class StatusLine : public View {
public:
    StatusLine(const Bounds& bounds, Colour background, const StatusLineColours& palette);
    ~StatusLine() override;

    void setHintContext(HintContext context);
    void draw() override;

    const StatusLineColours colours;
};

}  // namespace windowing
