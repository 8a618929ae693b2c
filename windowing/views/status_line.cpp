/*
 * Keeps a one-row hint bar up to date. draw() asks the application for the text that belongs to
 * the current context and centres it, and setHintContext() redraws only when the context really
 * changes.
 */
#include "windowing/views/status_line.h"

#include "windowing/views/application.h"
#include "windowing/views/view_drawing.h"

namespace windowing {
namespace {

constexpr int bevelWidth = 2;
constexpr int textRow = 22;

}  // namespace

StatusLine::StatusLine(const Bounds& bounds, Colour background, const StatusLineColours& palette)
    : View(bounds, background), colours(palette) {
    setName("StatusLine");
    options |= ViewOptions::earlyDispatch;
}

StatusLine::~StatusLine() {
    // The global is cleared only if it still points here, so destroying one status line leaves
    // another in place.
    if (statusLine == this) {
        statusLine = nullptr;
    }
}

void StatusLine::setHintContext(HintContext context) {
    if (std::exchange(hintContext, context) != context) {
        drawIfVisible();
    }
}

void StatusLine::draw() {
    const std::string_view text = application != nullptr ? application->hint(hintContext) : "";
    const OffscreenDrawing drawing(*this);
    fillRect(extentRect(), colour);
    drawBevel(colours.bevelLight, colours.bevelDark, BevelStyle::raised, extentRect(), bevelWidth);
    drawText(text, {halfOf(extent.x - textWidth(text)), textRow}, colours.text);
}

}  // namespace windowing
