#pragma once

#include "windowing/controls/scroller.h"
#include "windowing/graphics/screen.h"
#include "windowing/graphics/text.h"

namespace windowing {

struct TextScrollerColours {
    Colour frameLight = 0;
    Colour frameDark = 0;
    Colour text = 0;
};

// Shows a line table in a sunken frame. Rows below a short text are left as they are.
class TextScroller : public Scroller {
public:
    TextScroller(const Bounds& bounds, Colour background, const TextScrollerColours& palette, LineTable text,
                 ScrollBar* horizontal, ScrollBar* vertical, int frameWidth,
                 FontHeight font = FontHeight::inForce);

    // Goes back to the top and fits the bars to the new text. The caller redraws.
    void setLines(LineTable text);
    LineTable shownLines() const { return lines; }

    void draw() override;
    void sizeChanged() override;
    void syncWithBars() override;
    void drawLines();

private:
    int columns() const;
    int rows() const;
    Rect rowRect(int row) const;
    void drawRow(int row);

    TextScrollerColours colours;
    int margin;
    LineTable lines;
    FontHeight fontHeight;
};

}  // namespace windowing
