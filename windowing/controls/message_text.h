#pragma once

#include "windowing/controls/editor.h"

namespace windowing {

// An editor in a sunken frame. Made unselectable, it shows a wrapped message.
class MessageText : public Editor {
public:
    MessageText(const Bounds& bounds, Colour background, const MessageColours& palette,
                const EditorSettings& limits, int frameWidth)
        : Editor(bounds, background, palette.editor, limits) {
        setFrame(frameWidth, palette);
    }
};

}  // namespace windowing
