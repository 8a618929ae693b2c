/*
 * Prints from the help window and through the printing functions, and compares the printer's
 * output character by character. Most tests open a help dialog with openHelp, press its Print
 * button and read the finished jobs from printouts. Progress is judged by the title of the
 * progress window and by counting coloured pixels in its bar. Other tests stop the job with
 * Escape, make the printer fail or leave the text empty.
 */
#include <array>

#include "sample_application.h"
#include "windowing/dialogs/progress_window.h"
#include "windowing/printing/printer_output.h"
#include "windowing/printing/printout.h"

namespace windowing::sample {
namespace {

constexpr std::string_view progressTitle = "Press ESC to cancel";

std::string blanks(int count) { return std::string(count, ' '); }

// "Guide" has 5 characters, so (80 - 5) / 2 gives 37 blanks.
const std::string titleBlock = "\r" + blanks(37) + "Guide\r\n\n";

class Printing : public ApplicationTest {
protected:
    void openHelp(LineTable lines) {
        runDialog([lines] { return makeHelp(lines); });
    }

    void printToTheEnd() {
        clickOn("Print");
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return !shows(progressTitle); }));
    }

    // How much of the progress bar is filled.
    long barWidth() const { return std::ranges::count(pixelsIn({170, 252, 469, 252}), '1'); }

    const NumberedLines longText{120};
};

TEST_F(Printing, HelpIsCentredOnPaperInPlainCharacters) {
    static constexpr std::array<std::string_view, 4> lines{
        "\x03Heading", "\xC9\xCD\xBB \xBA\xB1\xFE\xAF\x11\x1E\x1F \x82", "", "The longest of lines"};
    openHelp(lines);
    printToTheEnd();
    // The heading is centred by itself: (80 - 7) / 2 is 36. The other lines share a margin set by
    // the longest, 39 less half of its 20 characters, which is 29. The empty line still gets that
    // margin.
    EXPECT_THAT(printouts(),
                ElementsAre(titleBlock + blanks(36) + "Heading\n\r" + blanks(29) + "+-+ |:#><^v \x82\n\r" +
                            blanks(29) + "\n\r" + blanks(29) + "The longest of lines\n\r\f"));
}

TEST_F(Printing, MarginIsNeverLessThanOneBlank) {
    // A line of 76 leaves 39 - 38 = 1 blank. At 79 the same sum gives 0, and one blank is printed
    // all the same.
    for (const auto& [length, margin] : {std::pair{76, 1}, {79, 1}, {81, 1}, {82, 2}}) {
        const std::string line(length, 'x');
        const std::array<std::string_view, 1> lines{line};
        openHelp(lines);
        printToTheEnd();
        // Closes the dialog while the line it shows still exists, and clears the screen for the
        // next round.
        press(key::escape);
        EXPECT_EQ(printouts().back(), titleBlock + blanks(margin) + line + "\n\r\f");
    }
}

TEST_F(Printing, PagesHoldFiftyNineLinesAndTheProgressWindowLeavesNoTrace) {
    openHelp(longText.table());
    press(key::tab);
    const platform::Page before = screen();
    printToTheEnd();

    std::string expected = titleBlock;
    for (int line = 0; line < 120; ++line) {
        expected +=
            blanks(35) + "Line " + std::to_string(line) + ".\n\r" + (line == 56 || line == 115 ? "\f" : "");
    }
    EXPECT_THAT(printouts(), ElementsAre(expected + "\f"));
    EXPECT_TRUE(screenIs(before));
    type("o");
    EXPECT_THAT(answers, ElementsAre(Command::ok));
}

TEST_F(Printing, ProgressIsSeenAndEscapeStopsWithThePageEjected) {
    openHelp(longText.table());
    clickOn("Print");
    waitTicks(10);
    EXPECT_TRUE(shows(progressTitle));
    // 272 * 39 / 120 is 88 in whole numbers, so the bar is 89 pixels wide.
    EXPECT_EQ(barWidth(), 272 * 39 / 120 + 1);

    press(key::escape);
    EXPECT_THAT(printouts(), ElementsAre(testing::EndsWith("Line 39.\n\r\f")));
    EXPECT_FALSE(shows(progressTitle));
    EXPECT_TRUE(shows("Guide"));
}

TEST_F(Printing, EscapeTypedAheadLeavesOnlyTheTitle) {
    openHelp(longText.table());
    queueKey(key::typing('p'));
    // Waits in the queue before printing starts, so the job stops ahead of the first line.
    queueKey(key::escape);
    settle();
    EXPECT_THAT(printouts(), ElementsAre(titleBlock + "\f"));
}

TEST_F(Printing, FailingPrinterEndsTheHelpPrintoutWithoutAMessage) {
    openHelp(longText.table());
    press(key::tab);
    const platform::Page before = screen();
    clickOn("Print");
    {
        // The job has already begun when the disk fills up, and the disk has room again after this
        // block. Below, the printer is broken before the job starts.
        const support::FullDisk disk(500);
        waitTicks(4);
    }
    EXPECT_TRUE(screenIs(before));

    breakPrinter();
    clickOn("Print");
    EXPECT_TRUE(screenIs(before));
}

TEST_F(Printing, EachWriteAndTheEndOfTheJobTellOfFailure) {
    perform([] {
        Printout printout(*application);
        // Ten characters in a width of 80 get 35 blanks, while text wider than its field gets
        // none. Finishing adds no form feed.
        EXPECT_TRUE(printCentered("0123456789", 80) && printCentered("too wide", 4) && printout.finish());
    });
    EXPECT_THAT(printouts(), ElementsAre(blanks(35) + "0123456789too wide"));

    breakPrinter();
    perform([] {
        Printout printout(*application);
        // Nothing has to be written for an empty string, so it succeeds even on a broken printer.
        EXPECT_TRUE(printString(""));
        EXPECT_FALSE(printString("x"));
        EXPECT_FALSE(printout.finish());
    });
}

TEST_F(Printing, EmptyTextAndATotalOfNothingAreHarmless) {
    openHelp({});
    printToTheEnd();
    EXPECT_THAT(printouts(), ElementsAre(titleBlock + "\f"));

    perform([] {
        // Placed so that barWidth's row of pixels, 170 to 469 at height 252, crosses this window.
        auto window =
            makeView<ProgressWindow>(Bounds{170, 175, 300, 70}, paper, "Nothing", frameColours, 0, 2, 1);
        sendEvent(&desktop->insert(std::move(window)), EventKind::broadcast, Command::progress, 0);
    });
    // The one pixel that is there at no progress, also when the total is 0.
    EXPECT_EQ(barWidth(), 1);
}

}  // namespace
}  // namespace windowing::sample
