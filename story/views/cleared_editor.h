#pragma once

#include <string_view>

#include "windowing/controls/editor.h"

namespace story {

// Broadcast to the desktop, about the editor that is no longer selected.
constexpr windowing::Command editorFocusLost{13342};

enum class EnterKey { ignored, movesDown };

// A field for plain ASCII in which the first character typed replaces the line that was there.
class ClearedEditor : public windowing::Editor {
public:
    ClearedEditor(const windowing::Bounds& bounds, windowing::Colour background,
                  const windowing::EditorColours& palette, const windowing::EditorSettings& limits,
                  EnterKey enter = EnterKey::ignored);

    void clear() { setText(""); }

    void select() override;
    void handleEvent(windowing::Event& event) override;
    void setState(windowing::Flags<windowing::ViewState> bits, bool enable,
                  windowing::Redraw redraw) override;

private:
    bool processKey(windowing::KeyCode keyCode);

    bool firstKeyClears = true;
    EnterKey enterKey;
};

// The same inside a sunken frame.
class FramedClearedEditor : public ClearedEditor {
public:
    FramedClearedEditor(const windowing::Bounds& bounds, windowing::Colour background,
                        const windowing::MessageColours& palette, const windowing::EditorSettings& limits,
                        int frameWidth, EnterKey enter = EnterKey::ignored);
};

// Gives the editor as much of the text as it can show, with the cursor at the start. The caller redraws.
void setFittingText(windowing::Editor& editor, std::string_view text);

}  // namespace story
