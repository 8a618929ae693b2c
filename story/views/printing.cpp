/*
 * Sends a laid-out text to the printer while a notice offers to cancel. The printer is tested
 * first; then come the heading, the entries and a form feed, and the first step that fails ends
 * the work with a message to the user.
 */
#include "story/views/printing.h"

#include <new>
#include <optional>
#include <string>

#include "story/views/colours.h"
#include "windowing/controls/error_line.h"
#include "windowing/dialogs/dialog.h"
#include "windowing/graphics/text.h"
#include "windowing/printing/printer_output.h"
#include "windowing/printing/printout.h"

namespace story {

using namespace windowing;

namespace {

constexpr int paperWidth = 80;

ViewPtr<> makeNotice() {
    auto notice = makeView<Dialog>(Bounds{1, 1, 200, 100}, grey, "Printing", navyFrame);
    notice->add<ErrorLine>({1, 3, 180, 20}, black, grey, white, darkGrey,
                           centreMark + std::string("Press ESC to Cancel"), BevelStyle::sunken, 2);
    notice->hintContext = HintContext::print;
    notice->options.clear(ViewOptions::selectable);
    return notice;
}

bool printLayout(const PrintedLayout& layout, Printout& printout) {
    if (!layout.heading.empty() && !printCentered(layout.heading, paperWidth)) {
        return false;
    }
    for (const std::string& entry : layout.entries) {
        if (printout.isCancelled()) {
            // Leaves the loop only, so that a cancelled printout still gets its form feed and does
            // not count as a failure.
            break;
        }
        if (!printString(entry)) {
            return false;
        }
        printout.announceLine();
    }
    return printString(formFeed);
}

}  // namespace

bool testPrinter() {
    const bool answers = printString("\r");
    if (!answers) {
        showPrintFailed();
    }
    return answers;
}

void printWithNotice(const PrintedLayout& layout, View& view, Group& noticeHost) {
    Printout printout(view);
    if (!testPrinter()) {
        // testPrinter has already told the user.
        return;
    }
    // Declared outside the try block, so that the notice stays up until the function returns. It
    // remains empty if memory runs out.
    std::optional<PrintingNotice> notice;
    try {
        notice.emplace(noticeHost, makeNotice());
    } catch (const std::bad_alloc&) {
        // Printing goes on without it.
    }
    // finish is called only after the layout has gone through, and a failure of either gives a
    // single message.
    if (!printLayout(layout, printout) || !printout.finish()) {
        showPrintFailed();
    }
}

}  // namespace story
