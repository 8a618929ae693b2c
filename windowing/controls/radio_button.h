#pragma once

#include "windowing/controls/toggle_item.h"

namespace windowing {

// A toggle with a diamond, which goes off when one of its siblings is pressed.
class RadioButton : public ToggleItem {
public:
    RadioButton(const Bounds& bounds, Colour background, const ToggleColours& palette, std::string_view text,
                Command identity, HintContext context = HintContext::none,
                FontHeight font = FontHeight::inForce);

    void setOn(Redraw redraw) override;
    void handleEvent(Event& event) override;

protected:
    void drawMark() override;
};

}  // namespace windowing
