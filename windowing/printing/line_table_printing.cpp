/*
 * Sends a table of lines to the printer, each given its margin and translated by printLine, with
 * form feeds to end the pages. After each line the loop broadcasts the index for the progress
 * window and calls announceLine; cancelling is checked before the next one. A failed write returns
 * at once.
 */
#include "windowing/printing/line_table_printing.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>

#include "windowing/dialogs/progress_window.h"
#include "windowing/printing/printer_output.h"
#include "windowing/views/application.h"
#include "windowing/views/desktop.h"

namespace windowing {
namespace {

constexpr int paperColumns = 80;
constexpr int linesPerPage = 59;

constexpr Bounds progressBounds{0, 0, 300, 70};
constexpr Colour progressBackground = 11;
constexpr Colour progressBarColour = 1;
constexpr int progressInset = 2;

// Nothing when there is no memory for it: printing goes on without.
std::optional<PrintingNotice> showProgressWindow(std::int32_t total, const FrameColours& colours) {
    try {
        return std::optional<PrintingNotice>(
            std::in_place, *desktop,
            makeView<ProgressWindow>(progressBounds, progressBackground, "Press ESC to cancel", colours,
                                     total, progressInset, progressBarColour));
    } catch (const std::bad_alloc&) {
        return {};
    }
}

bool printLine(std::string_view line, int margin) {
    // A centred line gets a single space instead of the margin, because printCentered works out
    // its place.
    std::string text = std::string(isCentred(line) ? 1 : margin, ' ') + toPrinterCharacters(line) + "\n\r";
    std::ranges::replace(text, centreMark, ' ');
    return isCentred(line) ? printCentered(text, paperColumns) : printString(text);
}

}  // namespace

// A longest line of 59 characters gives a margin of (80 - 1 - 59) / 2 = 10. The margin is at least
// 1.
bool printLineTable(Printout& printout, LineTable lines, const FrameColours& progressColours,
                    int linesOnPage) {
    // A text that is wider than the paper gets a margin again, of half the excess.
    const int margin = std::max(std::abs(halfOf(paperColumns - 1 - longestLine(lines))), 1);
    const auto total = static_cast<std::int32_t>(lines.size());
    const std::optional<PrintingNotice> progress = showProgressWindow(total, progressColours);

    for (std::int32_t index = 0; index < total && !printout.isCancelled(); ++index) {
        if (!printLine(lines[index], margin)) {
            return false;
        }
        // The index counts from 0, so the last value sent is at most total - 1.
        sendEvent(progress ? &progress->view() : nullptr, EventKind::broadcast, Command::progress, index);
        printout.announceLine();
        // The count goes on from the lines that the caller says are already on the page: starting
        // at 57, the second line makes 59 and ejects it.
        if (++linesOnPage % linesPerPage == 0 && !printString(formFeed)) {
            return false;
        }
    }
    return printString(formFeed);
}

}  // namespace windowing
