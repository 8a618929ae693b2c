/*
 * Checks the screen on which the responses to a story's prompts are edited. edit opens a story and
 * presses Ctrl-E; the tests then type, click or scroll and look at the screen or at the story that
 * comes back. Alt-O takes the responses over, while Escape and Cancel ask before they drop a
 * change. When the story closes without a question, nothing in it was changed.
 */
#include "story_test.h"

namespace story {
namespace {

class Answers : public StoryTest {
protected:
    void edit(std::string_view file = hatStory) {
        launchWithStory(file);
        press(key::ctrl('e'));
    }

    bool closesWithoutAQuestion() {
        press(key::ctrl('c'));
        return shows(intro);
    }
};

const std::string dropQuestion = "Return to story without updating the responses?";

TEST_F(Answers, FirstLetterReplacesTheResponseUnlessAnotherKeyCameFirst) {
    edit();
    respond("  cap  ");
    // The typed blanks at both ends are gone; \xB3 is a vertical line in code page 437.
    EXPECT_TRUE(shows("\xB3 cap "));
    press(key::enter);
    EXPECT_TRUE(shows("Enter/Edit your response"));
    press(key::end);
    // End came first, so the e is added to cap and does not replace it. \x82, an accented letter,
    // is refused.
    type("e\x82\n");
    EXPECT_TRUE(shows("\xB3 cape "));
    press(key::enter);
    press(key::function(4));
    type("es\n");
    press(key::alt('o'));
    // F4 came before the typing as well, so es landed in front of cape, and the article changed
    // from A to An.
    EXPECT_TRUE(shows("An escape for Ed."));
}

TEST_F(Answers, ClickIntoTheResponseEditsThereAndClickBeforeItReplaces) {
    edit();
    press(key::enter);
    press(key::tab);
    // Lands between a and t, so the X goes in there.
    click(183, 255);
    type("X");
    EXPECT_TRUE(waitUntil([this] { return shows("haXt"); }, std::chrono::seconds{1}));
    press(key::tab);
    // Lands left of the text, which counts as entering it afresh: the Y replaces all of haXt.
    click(164, 255);
    type("Y\n");
    EXPECT_TRUE(shows("\xB3 Y"));
    EXPECT_FALSE(shows("haXt"));
}

TEST_F(Answers, ResponseThatWasNotChangedIsKeptWholeAndChangesNothing) {
    // 42 characters with a blank in front. Trimming, as typed responses get it, would lose that
    // blank.
    const std::string response = " a response of well over thirty characters";
    edit("T\n1\nWord:\n" + response + "\n[|1|]");
    respond("");
    press(key::alt('o'));
    EXPECT_TRUE(shows("[" + response + "]"));
    EXPECT_TRUE(closesWithoutAQuestion());
}

TEST_F(Answers, CancelAsksOnceAndLeavesTheStoryAsItWas) {
    edit();
    respond("cap");
    press(key::escape);
    // No at this question returns to the editor with the change still pending, so Cancel has to
    // ask again.
    EXPECT_TRUE(says(dropQuestion));
    type("n");
    EXPECT_FALSE(says(dropQuestion));
    clickOn("Cancel");
    dismiss(dropQuestion);
    EXPECT_TRUE(shows("A hat for Ed."));
    EXPECT_TRUE(closesWithoutAQuestion());
}

TEST_F(Answers, ClearEmptiesEveryResponseOnlyOnYes) {
    edit();
    type("ln");
    EXPECT_TRUE(shows("\xB3 hat"));
    type("l");
    dismiss("Clear all Responses?");
    type("o");
    // Emptied responses show as numbered marks in the story.
    EXPECT_TRUE(shows("A <Word #1> for <Word #2>."));
    EXPECT_FALSE(closesWithoutAQuestion());
}

TEST_F(Answers, PromptTooLongForItsBoxShowsAsMuchAsFits) {
    // Four runs of 58 and the word in the middle make a prompt of 238 characters, with a single
    // blank at which it could be broken.
    const std::string line(58, 'x');
    edit("T\n2\nWhat is asked first of all, at some length:\na\n" + line + line + "third " + line + line +
         "\nb\n");
    EXPECT_TRUE(shows("at some length:"));
    press(key::down);
    EXPECT_FALSE(shows("at some length:"));
    EXPECT_TRUE(shows(line));
    EXPECT_TRUE(shows("third xxx"));
}

TEST_F(Answers, EditBringsARowThatWasScrolledAwayBackToTheMiddle) {
    std::string file = "T\n40\n";
    for (int number = 1; number <= 40; ++number) {
        file += "Word:\nw\n";
    }
    edit(file);
    press(key::pageDown);
    // Taken while 01 still heads the list, to remember where the top row is drawn.
    const auto firstRow = find("01. Word:");
    click(625, 360);
    click(625, 370);
    EXPECT_FALSE(shows("13. Word:"));
    press(key::alt('e'));
    press(key::escape);
    // With 07 on top, row 13, which the two clicks had hidden, is back as the seventh row.
    EXPECT_TRUE(showsAt(firstRow->x, firstRow->y, "07. Word:"));
}

TEST_F(Answers, StoryWithoutBlanksIsShownAgainUnchanged) {
    edit("T\n0\nNothing to fill.");
    EXPECT_TRUE(shows("Nothing to fill."));
    EXPECT_FALSE(shows("Error"));
}

}  // namespace
}  // namespace story
