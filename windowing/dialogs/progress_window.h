#pragma once

#include <cstdint>

#include "windowing/views/window.h"

namespace windowing {

class ProgressBar : public View {
public:
    using View::View;

    Point minSize() const override { return {}; }
};

// A bar that grows as Command::progress broadcasts tell how many items are done.
class ProgressWindow : public Window {
public:
    ProgressWindow(const Bounds& bounds, Colour background, std::string_view caption,
                   const FrameColours& frameColours, std::int32_t itemCount, int boxWidth, Colour barColour);

    void handleEvent(Event& event) override;

private:
    Point fullBarExtent() const;

    ProgressBar* bar = nullptr;
    std::int32_t total;
    int inset;
};

}  // namespace windowing
