#pragma once

#include "windowing/views/group.h"

namespace windowing {

// The background that holds the windows, and on which dialogs run.
class Desktop : public Group {
public:
    Desktop(const Bounds& bounds, Colour background);
    ~Desktop() override;

    void handleEvent(Event& event) override;
    void draw() override;

    // Draws the desktop afresh after a view that is not its own.
    Command runModal(View& view) override;
};

}  // namespace windowing
