/*
 * Lays out a scroll bar, a text scroller and two buttons by the size of the client area, and
 * prints the text when Command::print arrives. The scroller and print() both work from the same
 * line table.
 */
#include "windowing/dialogs/helpwindow.h"

#include "windowing/printing/line_table_printing.h"
#include "windowing/printing/printer_output.h"

namespace windowing {
namespace {

constexpr int barWidth = 14;
constexpr int textTop = 3;
constexpr int buttonRowHeight = 44;
constexpr int titleColumns = 79;
constexpr int titleLines = 2;

// Centred on so many thirds of the client's width.
Bounds buttonBounds(Point clientExtent, int thirds) {
    // Multiplies before dividing to lose less in rounding. A client 300 wide puts the buttons at
    // 100 - 32 = 68 and 200 - 32 = 168.
    return {thirds * clientExtent.x / 3 - 32, clientExtent.y - 38, 65, 32};
}

}  // namespace

Helpwindow::Helpwindow(const Bounds& bounds, Colour background, std::string_view caption, LineTable text,
                       const FrameColours& frameColours, const ButtonColours& buttonColours,
                       const ScrollBarColours& barColours, const TextScrollerColours& textColours, int margin,
                       FontHeight font)
    : Dialog(bounds, background, caption, frameColours), lines(text) {
    setName("Helpwindow");
    options |= centred;
    const Point inner = client->extent;
    const int textHeight = inner.y - buttonRowHeight;

    auto& bar = add<ScrollBar>({inner.x - barWidth, textTop, barWidth, textHeight}, colour, barColours);
    bar.takeKeys();
    // The bar has to exist by now: the text ends 4 pixels short of its left edge, and the scroller
    // is given its address.
    add<TextScroller>({0, textTop, bar.origin.x - 4, textHeight}, colour, textColours, lines, nullptr, &bar,
                      margin, font);

    View::enableCommand(Command::print);
    add<Button>(buttonBounds(inner, 1), colour, "~P~rint", Command::print, buttonColours, ButtonRole::normal,
                font)
        .hintContext = HintContext::print;
    add<Button>(buttonBounds(inner, 2), colour, "~O~K", Command::ok, buttonColours, ButtonRole::isDefault,
                font)
        .hintContext = HintContext::accept;
}

void Helpwindow::handleEvent(Event& event) {
    // Command::ok ends a modal run in here. Command::print is not among the answers, so printing
    // leaves the window open.
    Dialog::handleEvent(event);
    if (event.isCommand(Command::print)) {
        print();
        markHandled(event);
    }
}

void Helpwindow::print() {
    Printout printout(*this);
    // The chain stops at the first step that fails, so the table is printed only after the whole
    // heading has gone out.
    if (printString("\r") && printCentered(title, titleColumns) && printString("\r\n\n")) {
        static_cast<void>(printLineTable(printout, lines, frame->colours, titleLines));
    }
}

}  // namespace windowing
