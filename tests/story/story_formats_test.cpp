/*
 * Checks the readers of the story formats, the writer of the newer one, and the result each kind
 * of damage gives. The readers fill a Story handed to them and return a ReadResult. An older story
 * takes several calls on the same Story: parsePromptCount before parsePromptFile, with
 * parseLegacyText adding title and text to the words. Round trips through formatStoryFile and
 * fillStory show that what loads can be saved and reopened unchanged.
 */
#include "story/model/story_formats.h"

#include <gtest/gtest.h>

#include <string>

#include "story/model/filling.h"
#include "support/machine_test.h"
#include "support/random_trials.h"

namespace story {
namespace {

using StoryFormats = support::MachineTest;

// For cases where only the result counts; the story itself is dropped.
ReadResult parse(const std::string& file) {
    Story story;
    return parseStoryFile(file, story);
}

TEST_F(StoryFormats, StoryFileIsReadAndWrittenBackUnchanged) {
    const std::string file = "The Hat\n2\nEnter a noun:\nhat\nEnter a name:\n\nA |1|\n\nfor |2|.";
    Story story;
    ASSERT_EQ(parseStoryFile(file, story), ReadResult::ok);
    EXPECT_EQ(story.title, "The Hat");
    ASSERT_EQ(story.words.count(), 2);
    EXPECT_EQ(story.words[0].response, "hat");
    EXPECT_EQ(story.words[1].prompt, "Enter a name:");
    EXPECT_EQ(story.words[1].number, 2);
    // The second response is an empty line, which leaves its blank unfilled in this format.
    EXPECT_FALSE(story.allFilled);
    EXPECT_EQ(story.rawText, "A |1|\n\nfor |2|.");
    EXPECT_EQ(formatStoryFile(story), file);
}

TEST_F(StoryFormats, LongLinesAndALastLineWithoutItsEndAreKeptWhole) {
    const std::string title(40, 't');
    const std::string prompt(300, 'p');
    Story story;
    // The file ends inside the last response, with neither a line end nor any text, and is
    // complete all the same.
    ASSERT_EQ(parseStoryFile(title + "\n1\n" + prompt + "\nlast", story), ReadResult::ok);
    EXPECT_EQ(story.title, title);
    EXPECT_EQ(story.words[0].prompt, prompt);
    EXPECT_EQ(story.words[0].response, "last");
    EXPECT_TRUE(story.allFilled);
}

TEST_F(StoryFormats, EachKindOfDamageHasItsResult) {
    // A count is read as far as its digits go: " +2 blanks" is 2, so one pair of lines is too few.
    // "none", -4 and 65536 all load without any prompts, which a count above 0 would not allow. A
    // text may have 24,998 bytes but not 24,999.
    const std::pair<std::string, ReadResult> cases[] = {
        {"", ReadResult::unusable},
        {"Title\n", ReadResult::unusable},
        {"Title\n\ntext", ReadResult::unusable},
        {"Title\n1\nPrompt\n", ReadResult::storyCutShort},
        {"Title\n +2 blanks\nPrompt\nword\n", ReadResult::storyCutShort},
        {"Title\nnone\ntext", ReadResult::ok},
        {"Title\n-4\ntext", ReadResult::ok},
        {"Title\n65536\ntext", ReadResult::ok},
        {"Title\n0\n" + std::string(24'998, '\n'), ReadResult::ok},
        {"Title\n0\n" + std::string(24'999, 'x'), ReadResult::tooLarge},
    };
    for (const auto& [file, result] : cases) {
        EXPECT_EQ(parse(file), result) << file.substr(0, 40);
    }
}

TEST_F(StoryFormats, StoryThatCouldOutgrowTheLargestFileOnceAnsweredIsRefused) {
    const auto blanks = [](int count) {
        // One line feed ends the count, and each blank then takes two empty lines, for its prompt
        // and its response. 29,000 blanks make a file of 58,012 bytes, and the answers still to
        // come must have room as well.
        return "Title\n" + std::to_string(count) + std::string(2 * count + 1, '\n');
    };
    EXPECT_EQ(parse(blanks(29'000)), ReadResult::ok);
    EXPECT_EQ(parse(blanks(30'000)), ReadResult::tooLarge);
}

TEST_F(StoryFormats, RecordsNeedMoreThan38000FreeBytes) {
    equipment().freeHeapBytes = 38'001;
    EXPECT_EQ(parse("Title\n1\nPrompt\nword\n"), ReadResult::ok);
    equipment().freeHeapBytes = 38'000;
    EXPECT_EQ(parse("Title\n1\nPrompt\nword\n"), ReadResult::tooLarge);
    // Without blanks there are no records, so the same shortage does not matter.
    EXPECT_EQ(parse("Title\n0\ntext"), ReadResult::ok);
}

TEST_F(StoryFormats, AnswersFileIsUnfilledOnlyWhenLinesAreMissing) {
    const std::string longResponse(45, 'r');
    Story story;
    std::string name;
    // The first response is an empty line but it is there, so the story counts as filled. Below,
    // the second line is missing altogether, and that leaves it unfilled.
    ASSERT_EQ(parseAnswerFile("zoo\n2\n\n" + longResponse, story, name), ReadResult::ok);
    EXPECT_EQ(name, "zoo");
    EXPECT_EQ(story.words[1].response, longResponse);
    EXPECT_TRUE(story.allFilled);

    // The same story is used again, so the reader must replace the earlier words and not add to
    // them.
    ASSERT_EQ(parseAnswerFile("zoo\n2\nowl\n", story, name), ReadResult::ok);
    EXPECT_EQ(story.words[0].response, "owl");
    EXPECT_FALSE(story.allFilled);
}

TEST_F(StoryFormats, AnswersFileNamesOnlyAPlainBaseName) {
    for (const std::string first :
         {"..\\..\\X", "C:X", "a/b", "PRN", "lpt1", "X.STY", "*", "", "NINECHARS"}) {
        Story story;
        std::string name;
        EXPECT_EQ(parseAnswerFile(first + "\n0\n", story, name), ReadResult::unusable) << first;
    }
}

TEST_F(StoryFormats, PromptFileMustHoldAsManyPromptsAsTheStoryHasBlanks) {
    Story story;
    EXPECT_EQ(parsePromptCount("", story), ReadResult::unusable);
    // This call sets the number of blanks that the prompt files below are measured against.
    ASSERT_EQ(parsePromptCount("2\n", story), ReadResult::ok);
    EXPECT_EQ(parsePromptFile("", story), ReadResult::promptsCutShort);
    EXPECT_EQ(parsePromptFile("2\nFirst\n", story), ReadResult::promptsCutShort);
    EXPECT_EQ(parsePromptFile("3\nFirst\nSecond\nThird\n", story), ReadResult::countsDiffer);
    // The failed attempts above must leave the story fit for another try.
    ASSERT_EQ(parsePromptFile("2\nFirst\nSecond", story), ReadResult::ok);
    EXPECT_EQ(story.words[1].prompt, "Second");
}

TEST_F(StoryFormats, OlderTextJoinsItsLinesAndBreaksAtTwoBars) {
    // Joined lines get one blank between them, or two after a full stop. In "|1||b" the marker
    // ends at its digit, so both bars are left to make the break. |123 has no word here and gains
    // a closing bar, while a bar without a number stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"one\ntwo.\nthree", "one two.  three\r"},
        {"one\n\ntwo", "one two\r"},
        {"one||\ntwo||three", "one \rtwo \rthree\r"},
        {"one.\n||||two", "one. \r \rtwo\r"},
        {"I saw a\n|1, |01s and |1||b", "I saw an owl, owls and owl \rb\r"},
        {"|123 and a bar|", "|123| and a bar|\r"},
        {"either|or |-", "either|or |-\r"},
        {std::string(100, 'x'), std::string(100, 'x') + "\r"},
    };
    for (const auto& [text, filled] : cases) {
        Story story;
        story.words.add(SLWord("Bird:", "owl", 1));
        ASSERT_EQ(parseLegacyText("Title\n" + text, story), ReadResult::ok);
        EXPECT_EQ(fillStory(story).text, filled) << text;
    }
}

TEST_F(StoryFormats, OlderTextThatIsTooLongIsCutSoThatItCanBeSavedAndReopened) {
    std::string file = "Title\n";
    // The file holds 40,000 bytes of text, far more than a saved story may have.
    for (int line = 0; line < 4000; ++line) {
        file += "a |1 word\n";
    }
    Story story;
    ASSERT_EQ(parseLegacyText(file, story), ReadResult::ok);
    EXPECT_TRUE(story.textWasCut);
    // The lower bound shows that no more is cut than necessary, and reopening shows that enough
    // is.
    EXPECT_GT(story.rawText.size(), 24'900U);
    EXPECT_EQ(parse(formatStoryFile(story)), ReadResult::ok);
}

void expectSameWhenReopened(const Story& story) {
    Story reopened;
    ASSERT_EQ(parseStoryFile(formatStoryFile(story), reopened), ReadResult::ok);
    EXPECT_EQ(formatStoryFile(reopened), formatStoryFile(story));
    EXPECT_EQ(fillStory(reopened).text, fillStory(story).text);
}

TEST_F(StoryFormats, WhateverLoadsIsTheSameStoryOnceSavedAndReopened) {
    const std::string sample = "Zoo\n2\nAnimal:\nowl\nVerb:\n\nA |1| can |2.||Can a |1?\n\nNo.  \n";
    support::feedDamagedCopies(sample, [](const std::string& file) {
        Story story;
        // Copies too damaged to load are passed over, since only what loads has to survive a save.
        if (parseStoryFile(file, story) == ReadResult::ok) {
            expectSameWhenReopened(story);
            // The words of the first parse stay in the story, as the older format brings only
            // title and text, so its markers still have responses to take.
            if (parseLegacyText(file, story) == ReadResult::ok) {
                expectSameWhenReopened(story);
            }
        }
    });
}

}  // namespace
}  // namespace story
