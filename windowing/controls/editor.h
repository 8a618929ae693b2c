#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "windowing/graphics/screen.h"
#include "windowing/views/view.h"

namespace windowing {

struct EditorColours {
    Colour text = 0;
    Colour marked = 0;  // between two delimiters
    Colour cursor = 0;
};

// The colours of an editor with a frame.
struct MessageColours {
    EditorColours editor;
    Colour frameLight = 0;
    Colour frameDark = 0;
};

struct EditorSettings {
    int maxLines = 1;
    int maxLength = 0;
    char delimiter = '\x01';
    FontHeight fontHeight = FontHeight::inForce;
    int blinkTicks = 9;
};

// A text field that wraps its words as they are typed, and refuses an edit after which they would not fit.
class Editor : public View {
public:
    Editor(const Bounds& bounds, Colour background, const EditorColours& palette,
           const EditorSettings& limits);

    const std::string& getText() const { return text; }

    // Cuts the text at maxLength and does not redraw. False when it does not fit; such a text is never drawn.
    bool setText(std::string_view source);

    void setCursor(int column, int line);
    void blink();

    // Both say whether they have used the input.
    bool handleKey(KeyCode keyCode);
    bool clickAt(Point onScreen);

    int columns() const;
    int lineCount() const { return lastLine + 1; }
    bool wrapText();

    bool usesEnter() const override { return true; }
    void handleEvent(Event& event) override;
    void draw() override;
    void setState(Flags<ViewState> bits, bool enable, Redraw redraw) override;

protected:
    // Puts text and cursor inside a sunken bevel. Wrapping and clicks still go by the whole view.
    void setFrame(int thickness, const MessageColours& palette);

    // Removes the cursor's display line from the text, and wraps what is left.
    void eraseCursorLine();

    void drawLine(int index);
    void showCursor();
    void hideCursor();
    void locateCursor();

    int cursorColumn = 0;
    int cursorLine = 0;
    int cursorOffset = 0;

private:
    struct DisplayLine {
        int start = 0;
        int length = 0;  // without the blank or carriage return at which it was broken
        bool dirty = false;
    };

    void storeLine(int index, int start, int length);
    std::optional<int> cursorTarget(KeyCode keyCode) const;
    bool edit(KeyCode keyCode);
    void replaceAtCursor(int count, std::string_view replacement);
    void markDirtyFromCursor();
    void placeCursor(int offset);
    Rect textArea() const { return extentRect().inset(margin); }
    Rect cursorShape() const;
    void invert(Rect shape);
    void restartBlink();

    EditorSettings settings;
    MessageColours colours;
    int margin = 0;
    std::string text;
    std::vector<DisplayLine> lines;
    int lastLine = 0;
    std::optional<Rect> shownCursor;
    bool insertMode = true;
    std::uint32_t nextBlink = 0;
};

}  // namespace windowing
