#pragma once

#include <optional>

#include "windowing/graphics/shapes.h"
#include "windowing/views/view.h"

namespace windowing {

struct ScrollBarColours {
    Colour boxLight = 0;
    Colour boxDark = 0;
    Colour frameLight = 0;
    Colour frameDark = 0;
    Colour arrow = 0;
    Colour arrowShade = 0;
};

// A vertical bar for a value from 0 to a maximum. It broadcasts Command::scrollValueChanged to its owner, and
// leaves redrawing the thumb to the view that listens.
class ScrollBar : public View {
public:
    ScrollBar(const Bounds& bounds, Colour background, const ScrollBarColours& palette);

    // From now on the bar also gets the keys that its owner's current child leaves.
    void takeKeys();

    void setMax(int newMaximum);
    void setSteps(int arrow, int page);

    Point minSize() const override;
    Point minOrigin() const override { return {}; }
    Point maxOrigin() const override;
    void handleEvent(Event& event) override;
    void draw() override;

    int maximum = 0;
    int value = 0;
    int arrowStep = 1;
    int pageStep = 1;

private:
    // Where a press has to stay in order to repeat, and what each repeat adds to the value.
    struct Stepper {
        Rect area;
        int step = 0;
        bool isArrow = false;
    };

    int boxSide() const;
    bool isVertical() const { return extent.x <= extent.y; }
    bool isLongEnough() const;
    bool hasRoomForThumb() const;
    Rect boxAt(int top) const;
    Rect upArrowBox() const;
    Rect downArrowBox() const;
    Rect trackRect() const;
    Rect thumbBox() const;

    void drawArrow(const Rect& box, Point apex, int towardsStem);
    void drawBoxEdge(const Rect& box, BevelStyle style);
    void toggleOutline(std::optional<int> top);

    void handleKey(Event& event);
    bool clickStep(Point press);
    void repeatWhileHeld(Point press, const Stepper& stepper);
    bool dragThumb(Point press, int grabOffset);
    void stepBy(int step);
    void announce();

    bool tracking = false;  // keeps a redraw from raising the arrow that is being held
    ScrollBarColours colours;
    int repeatDelay = 9;  // in ticks
};

}  // namespace windowing
