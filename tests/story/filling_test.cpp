/*
 * Checks how raw story text with numbered markers becomes the filled text, and how such text is
 * then wrapped into lines. The filling tests hand tables of raw and expected texts to one helper,
 * which builds a Story from the same five responses and compares what fillStory returns. Raw texts
 * end their lines with \n, filled ones with \r. The wrapping test calls wrapLines directly, with a
 * width of 10.
 */
#include "story/model/filling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/model/wrapping.h"

namespace story {
namespace {

struct Case {
    std::string raw;
    std::string filled;
};

FilledText fill(const std::string& raw, const std::vector<std::string>& responses) {
    Story story;
    story.rawText = raw;
    for (const std::string& response : responses) {
        // The count is taken before the word is added, so the first response gets number 1 and
        // answers to |1|.
        story.words.add(SLWord("Prompt:", response, story.words.count() + 1));
    }
    return fillStory(story);
}

void expectFilled(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        // The third response is empty, to show what an unfilled blank reads like, and the fourth
        // looks like markers itself, to show that text from a response is not filled a second
        // time.
        EXPECT_EQ(fill(each.raw, {"owl", "yak", "", "|4| |1|", "Urn"}).text, each.filled) << each.raw;
    }
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int count = 0; count < times; ++count) {
        all += text;
    }
    return all;
}

TEST(Filling, MarkersBecomeResponsesAndAreRemovedAsWritten) {
    // Five responses leave |0|, |-1| and |6| without a blank, so they stay as written, while |05|,
    // |+2| and | 2| are read as 5, 2 and 2. Without a closing bar the marker ends after its
    // digits: |2s gives yaks.
    expectFilled({
        {"", "\r"},
        {"|1| and |2||2|\n", "owl and yakyak\r"},
        {"a |3| here", "a <Word #3> here\r"},
        {"|0|, |-1|, |6|, |x|.", "|0|, |-1|, |6|, |x|.\r"},
        {"|05|, |+2|, | 2|, |2s and |2", "Urn, yak, yak, yaks and yak\r"},
        {"say |4| twice", "say |4| |1| twice\r"},
    });
}

TEST(Filling, LoneArticleBeforeAVowelBecomesAn) {
    // The article must be a word of its own, one blank away from the marker and on the same line.
    // "banana", "grade-A", "a-", two blanks or a line break leave it alone.
    expectFilled({
        {"I saw a |1| there.", "I saw an owl there.\r"},
        {"I saw a |1|\nA |5| ran.", "I saw an owl\rAn Urn ran.\r"},
        {"a |1|", "an owl\r"},
        {"\"A |1|!\" (a |1|)", "\"An owl!\" (an owl)\r"},
        {"a |2| x", "a yak x\r"},
        {"banana |1|, grade-A |1|, a-|1|, a  |1| x", "banana owl, grade-A owl, a-owl, a  owl x\r"},
        {"see a\n|1|", "see a\rowl\r"},
    });
}

TEST(Filling, SpacingAtLineEndsIsSettled) {
    // Two blanks before a line end join the lines when plain text precedes them; after a marker
    // they shrink to one and the break stays.
    expectFilled({
        {"One.\n\nTwo.\n\n\n", "One.\r\rTwo.\r"},
        {"one \ntwo\t\nthree", "one \rtwo \rthree\r"},
        {"one  \ntwo", "one two\r"},
        {"|2|  \ntwo", "yak \rtwo\r"},
        {"One.  |2|.  Two.\n", "One.  yak. Two.\r"},
    });
}

TEST(Filling, LongLinesAreNeverSplitInsideAWord) {
    const std::string word(3000, 'x');
    expectFilled({
        {repeated("seventy ", 500) + "end\nnext", repeated("seventy ", 500) + "end\rnext\r"},
        {repeated("Hello.  ", 500) + "end", repeated("Hello.  ", 500) + "end\r"},
        {repeated("a |1|, ", 700) + "end", repeated("an owl, ", 700) + "end\r"},
        {word + "|2|" + word + "\nnext " + word, word + "yak" + word + "\rnext " + word + "\r"},
    });
}

TEST(Filling, TextThatGrowsTooLargeEndsWithTheLastChunkThatFitted) {
    const std::string response(999, 'x');
    // Each line grows to 999 characters and its \r, so 24 lines make 24,000 characters and fit,
    // while 25,000 do not.
    EXPECT_TRUE(fill(repeated("|1|\n", 24), {response}).complete);

    const FilledText filled = fill(repeated("|1|\n", 25), {response});
    EXPECT_FALSE(filled.complete);
    EXPECT_EQ(filled.text, repeated(response + "\r", 24));
}

TEST(Wrapping, BreaksAtHardBreaksThenAtBlanksThenInsideWords) {
    using Lines = std::vector<std::string>;
    // A blank in the eleventh column is dropped at the break, so "aaaaa bbbb" keeps all ten
    // columns when more text follows. With a hard break right behind it, the same text is split at
    // its blank. A leading blank is no place to break.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"\r", {""}},
        {"aaaa bbbb cccc\r", {"aaaa bbbb", "cccc"}},
        {"aaaaa bbbb cccc\r", {"aaaaa bbbb", "cccc"}},
        {"abcdefghijklmno\r", {"abcdefghij", "klmno"}},
        {"abcdefghij\rk\r", {"abcdefghij", "k"}},
        {" bcdefghijklm\r", {" bcdefghij", "klm"}},
        {"aaaa bbbb.  cc\r", {"aaaa bbbb.", "cc"}},
        {"aaaaa bbbb \rc\r", {"aaaaa bbbb", "", "c"}},
        {"aaaaa bbbb\r", {"aaaaa", "bbbb"}},
        {"a\r\r  b\r", {"a", "", "  b"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(wrapLines(text, 10), lines) << text;
    }
}

}  // namespace
}  // namespace story
