/*
 * Compares the exact bytes sent to the printer for a story, its form and the warranty, and checks
 * what the screen shows during a printout and after it ends, is cancelled or fails. Most tests
 * launch with a made-up story, start printing by key or menu, and collect the result through
 * finishedPrintout. A printed line ends with \n\r, and a page with \f.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "story_test.h"

namespace story {
namespace {

class Printing : public StoryTest {
protected:
    void launchWithLines(int count) {
        std::string file = "Long\n0\n";
        for (int line = 0; line < count; ++line) {
            file += "line\n";
        }
        launchWithStory(file);
    }

    std::string finishedPrintout() {
        // The box that offers to cancel stays up while printing goes on, so its disappearance
        // marks the end.
        EXPECT_TRUE(waitUntil([this] { return !shows("Press ESC to "); }));
        // Anything but exactly one printout gives a text that no expectation matches, so the
        // calling test fails.
        return printouts().size() == 1 ? printouts().front() : "not one printout";
    }
};

TEST_F(Printing, StoryHasAMarginAndPlainCharacters) {
    launchWithStory("T\n1\nWord:\n\xC9\xCD\x10\nA |1|\n\nEnd.");
    const platform::Page before = screen();
    press(key::function(5));
    // The three bytes of the response come out as "+->", the story gets a margin of four blanks
    // even on its empty line, and the title is not printed.
    EXPECT_EQ(finishedPrintout(), "\r    A +->\n\r    \n\r    End.\n\r\f");
    EXPECT_TRUE(screen() == before);
}

TEST_F(Printing, FullPageOfStoryIsFollowedByAnEmptyOne) {
    launchWithLines(58);
    press(key::ctrl('p'));
    std::string page = "\r";
    for (int line = 0; line < 58; ++line) {
        page += "    line\n\r";
    }
    // The 58th line fills the page and ejects it, and the end of the printout ejects once more.
    EXPECT_EQ(finishedPrintout(), page + "\f\f");
}

TEST_F(Printing, EscStopsTheStoryAndEjectsThePage) {
    launchWithLines(50);
    press(key::ctrl('p'));
    EXPECT_TRUE(shows("Press ESC to Cancel"));
    press(key::escape);
    const std::string printout = finishedPrintout();
    // Fewer than 50 line ends show that the printout really stopped early; the form feed must come
    // all the same.
    EXPECT_LT(std::ranges::count(printout, '\n'), 50);
    EXPECT_THAT(printout, testing::EndsWith("\r\f"));
}

TEST_F(Printing, FormHoldsFourteenPromptsToThePage) {
    std::string file = "My Form\n15\n";
    std::string form = "\r" + std::string(34, ' ') + "My Form\n\r\n\r";
    for (int number = 1; number <= 15; ++number) {
        file += "A word:\nw\n";
        form += std::to_string(number) + ".A word:\n\r\n\r" + std::string(40, '_') + "\n\r\n\r";
        // The fourteenth prompt fills the first page, and the fifteenth ends the second as the
        // last of the form.
        form += number >= 14 ? "\f" : "";
    }
    launchWithStory(file);
    const platform::Page before = screen();
    chooseFromMenu('p', 'f');
    EXPECT_EQ(finishedPrintout(), form);
    wait(platform::tickLength);
    EXPECT_TRUE(screen() == before);
}

TEST_F(Printing, FormWithoutPromptsPrintsNothing) {
    launchWithLines(1);
    chooseFromMenu('p', 'f');
    EXPECT_TRUE(printouts().empty());
}

TEST_F(Printing, WarrantyIsPrintedAndStaysOnTheScreen) {
    launch();
    press(key::function(9));
    type("wp");
    const std::string printout = finishedPrintout();
    // This is the number of lines in the warranty text, so none is lost or added.
    EXPECT_EQ(std::ranges::count(printout, '\n'), 43);
    EXPECT_EQ(printout.find('\f'), printout.size() - 1);
    EXPECT_TRUE(shows("LIMITED WARRANTY AND DISCLAIMER"));
    EXPECT_FALSE(shows("Artwork by"));
}

TEST_F(Printing, DeadPrinterIsReportedForEveryPrintout) {
    launchWithStory();
    breakPrinter();
    press(key::ctrl('p'));
    dismiss("Printing NOT successful");
    chooseFromMenu('p', 'f');
    dismiss("Printing NOT successful");
    press(key::function(9));
    type("qp");
    dismiss("Printing NOT successful");
    press(key::escape);
    EXPECT_TRUE(shows("A hat for Ed."));
}

TEST_F(Printing, PrinterThatFailsHalfWayIsReported) {
    launchWithLines(50);
    // The 50 lines come to more than 500 bytes, so a limit of 100 is met after printing has begun.
    const support::FullDisk full(100);
    press(key::ctrl('p'));
    EXPECT_TRUE(waitUntil([this] { return shows("Printing NOT successful"); }));
    press(key::enter);
    EXPECT_FALSE(shows("Press ESC to Cancel"));
}

}  // namespace
}  // namespace story
