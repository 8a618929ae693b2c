#pragma once

#include <string>
#include <string_view>

#include "windowing/graphics/screen.h"
#include "windowing/views/view.h"

namespace windowing {

struct ToggleColours {
    Colour focusedBackground = 0;
    Colour markFirst = 0;
    Colour markSecond = 0;
    Colour focusedMarkFirst = 0;
    Colour focusedMarkSecond = 0;
    Colour text = 0;
    Colour hotLetter = 0;
    Colour disabledText = 0;
    Colour focusedText = 0;
    Colour focusedHotLetter = 0;
};

// A mark and a label. When pressed it switches on and broadcasts Command::radioSelected to its owner.
class ToggleItem : public View {
public:
    ToggleItem(const Bounds& bounds, Colour background, const ToggleColours& palette, std::string_view text,
               Command identity, HintContext context = HintContext::none,
               FontHeight font = FontHeight::inForce);

    bool isOn() const { return on; }
    virtual void setOn(Redraw redraw) = 0;

    void handleEvent(Event& event) override;
    void draw() override;
    void setState(Flags<ViewState> bits, bool enable, Redraw redraw) override;

    const Command command;

protected:
    // The room left of the label, with the font in force.
    static int markWidth();

    virtual void drawMark() = 0;
    virtual bool canPress() const { return true; }

    bool on = false;
    const ToggleColours colours;

private:
    void press();

    bool disabled = false;
    std::string label;
    FontHeight fontHeight;
};

}  // namespace windowing
