#pragma once

#include <string>
#include <string_view>

#include "windowing/graphics/screen.h"
#include "windowing/views/group.h"

namespace windowing {

// Holds radio buttons and sees to it that one of them is on. It draws nothing of its own.
class ControlGoup : public Group {
public:
    ControlGoup(const Bounds& bounds, Colour background, Colour lineA, Colour lineB, Colour titleText,
                std::string_view caption, FontHeight font = FontHeight::inForce);

    void tearDown() override;

protected:
    void insertView(View& view) override;
    void removeView(View& view) override;

    // For subclasses that draw.
    std::string title;
    Colour lineColourA;
    Colour lineColourB;
    Colour titleColour;
    FontHeight fontHeight;

private:
    View* firstButtonOn() const;

    bool closing = false;
};

}  // namespace windowing
