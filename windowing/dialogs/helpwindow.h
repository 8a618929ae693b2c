#pragma once

#include "windowing/controls/button.h"
#include "windowing/controls/text_scroller.h"
#include "windowing/dialogs/dialog.h"

namespace windowing {

// A centred dialog that scrolls through a text and can print it.
class Helpwindow : public Dialog {
public:
    Helpwindow(const Bounds& bounds, Colour background, std::string_view caption, LineTable text,
               const FrameColours& frameColours, const ButtonColours& buttonColours,
               const ScrollBarColours& barColours, const TextScrollerColours& textColours, int margin,
               FontHeight font = FontHeight::inForce);

    void handleEvent(Event& event) override;

    // A printer that fails ends the printout without a message.
    virtual void print();

private:
    LineTable lines;
};

}  // namespace windowing
