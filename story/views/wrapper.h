#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "windowing/controls/scroller.h"

namespace story {

struct WrapperColours {
    windowing::Colour bevelLight = 0;
    windowing::Colour bevelDark = 0;
    windowing::Colour text = 0;
};

enum class ExportResult { written = 0, noFileName = 1, cannotOpen = 2, writeError = 3 };

// Shows the filled story, wrapped to its width, and prints and exports those same lines.
class Wrapper final : public windowing::Scroller {
public:
    Wrapper(const windowing::Bounds& bounds, windowing::Colour background, const WrapperColours& palette,
            windowing::ScrollBar* bar);

    // Goes back to the first line. The caller redraws.
    void setText(std::string_view filledText);
    int columns() const;

    void print();
    ExportResult saveText(std::string_view path) const;

    void handleEvent(windowing::Event& event) override;
    void draw() override;
    void sizeChanged() override;

private:
    int lineCount() const { return static_cast<int>(lines.size()); }
    void wrap();
    void drawLine(int index);

    WrapperColours colours;
    int visibleRows;  // one row more is drawn, as far as it fits
    std::string text;
    std::vector<std::string> lines;
};

}  // namespace story
