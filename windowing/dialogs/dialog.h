#pragma once

#include "windowing/views/window.h"

namespace windowing {

// A movable window whose modal run ends with cancel, ok, yes or no. Esc reaches it as Command::cancel.
class Dialog : public Window {
public:
    Dialog(const Bounds& bounds, Colour background, std::string_view caption,
           const FrameColours& frameColours);

    void handleEvent(Event& event) override;
};

}  // namespace windowing
