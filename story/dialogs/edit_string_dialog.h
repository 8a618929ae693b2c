#pragma once

#include <string>
#include <string_view>

#include "story/views/cleared_editor.h"
#include "windowing/dialogs/dialog.h"

namespace story {

// Asks for one line of text. Enter means OK wherever the focus is.
class EditStringDialog : public windowing::Dialog {
public:
    EditStringDialog(std::string_view caption, std::string_view initialText, int maxLength);

    // Without white space at either end.
    std::string getData() const;
    bool isChanged() const { return editor->getText() != shownAtFirst; }

    void handleEvent(windowing::Event& event) override;

private:
    FramedClearedEditor* editor = nullptr;
    std::string shownAtFirst;
};

}  // namespace story
