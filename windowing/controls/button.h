#pragma once

#include <string>
#include <string_view>

#include "windowing/graphics/screen.h"
#include "windowing/views/view.h"

namespace windowing {

struct ButtonColours {
    Colour bevelLight = 0;
    Colour bevelDark = 0;
    Colour text = 0;
    Colour hotLetter = 0;
    Colour disabledText = 0;
    Colour frame = 0;
};

// The default button answers an Enter that no other view has used.
enum class ButtonRole { normal, isDefault };

// A push button. It queues its command, and is greyed while that command is disabled.
class Button : public View {
public:
    Button(const Bounds& bounds, Colour background, std::string_view text, Command sent,
           const ButtonColours& palette, ButtonRole role = ButtonRole::normal,
           FontHeight font = FontHeight::inForce);

    bool usesEnter() const override { return true; }
    void handleEvent(Event& event) override;
    void draw() override;
    void setState(Flags<ViewState> bits, bool enable, Redraw redraw) override;

    const Command command;

protected:
    // Called again and again while the mouse holds the button down.
    virtual void pressHook() {}

private:
    bool answersKey(KeyCode keyCode) const;
    bool trackPress(Point press);
    void showPressed(bool down);
    void followCommandSet(bool enabled);
    bool showsOuterFrame() const;

    std::string label;
    ButtonColours colours;
    bool pressed = false;
    FontHeight fontHeight;
};

}  // namespace windowing
