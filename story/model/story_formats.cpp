/*
 * Translates between file contents and a Story, one line at a time through a LineReader. A count
 * line sets promptCount and creates that many empty records, which the parsers then fill in order.
 * Story and answers files carry their own count, whereas parsePromptFile relies on a story that
 * already has its count and records. A failed parse can leave the story partly changed, so callers
 * must go by the result.
 */
#include "story/model/story_formats.h"

#include <algorithm>

#include "story/model/characters.h"
#include "story/model/file_names.h"
#include "story/model/legacy_text.h"
#include "story/model/line_reader.h"

namespace story {

namespace {

// The story's size on disk at its worst: every blank answered at length, and two bytes to each line end.
std::size_t largestSavedSize(const Story& story) {
    constexpr std::size_t lineEnd = 2;
    std::size_t size = story.title.size() + std::to_string(story.promptCount).size() + 2 * lineEnd;
    for (int index = 0; index < story.words.count(); ++index) {
        const SLWord& word = story.words[index];
        // The larger length is used so that a story with short or empty responses still fits once
        // they are typed: an empty one counts as 30, one of 50 as 50.
        size += word.prompt.size() + std::max(word.response.size(), typedResponseLength) + 2 * lineEnd;
    }
    // Every character is counted as if it were a line feed, which gives an upper bound without a
    // search.
    return size + story.rawText.size() * lineEnd;
}

ReadResult checkSize(const Story& story) {
    const bool fits = story.rawText.size() <= longestRawText && largestSavedSize(story) <= largestStoryFile;
    return fits ? ReadResult::ok : ReadResult::tooLarge;
}

ReadResult makeBlanks(std::string_view countLine, Story& story) {
    // A line without a number reads as 0, which makes a story with no blanks rather than an error.
    story.promptCount = readDecimal(countLine).value;
    return allocPrompts(story) ? ReadResult::ok : ReadResult::tooLarge;
}

// The first two lines of a story file and of an answers file.
ReadResult readHeading(LineReader& lines, std::string& firstLine, Story& story) {
    firstLine = lines.next().value_or("");
    const std::string_view count = lines.next().value_or("");
    // Starts as true so that the parsers can lower it while they read the responses.
    story.allFilled = true;
    return count.empty() ? ReadResult::unusable : makeBlanks(count, story);
}

}  // namespace

ReadResult parseStoryFile(std::string_view file, Story& story) {
    LineReader lines(file);
    if (const ReadResult heading = readHeading(lines, story.title, story); heading != ReadResult::ok) {
        return heading;
    }
    for (int index = 0; index < story.words.count(); ++index) {
        const auto prompt = lines.next();
        const auto response = lines.next();
        // An empty response still needs its own line; a file that ends right after a prompt is cut
        // short.
        if (!prompt || !response) {
            return ReadResult::storyCutShort;
        }
        story.words[index].prompt = *prompt;
        story.words[index].response = *response;
        story.allFilled = story.allFilled && !response->empty();
    }
    // All that is left is taken unsplit, so the text keeps its line feeds.
    story.rawText = lines.rest();
    return checkSize(story);
}

// Writes the order that parseStoryFile reads. An empty response still gets its line feed, without
// which the following lines would shift by one.
std::string formatStoryFile(const Story& story) {
    std::string file = story.title + '\n' + std::to_string(story.promptCount) + '\n';
    for (int index = 0; index < story.words.count(); ++index) {
        file += story.words[index].prompt + '\n' + story.words[index].response + '\n';
    }
    return file + story.rawText;
}

ReadResult parsePromptCount(std::string_view file, Story& story) {
    const auto count = LineReader(file).next();
    return count ? makeBlanks(*count, story) : ReadResult::unusable;
}

ReadResult parsePromptFile(std::string_view file, Story& story) {
    LineReader lines(file);
    const auto count = lines.next();
    if (!count) {
        return ReadResult::promptsCutShort;
    }
    // Both counts have gone through readDecimal, so they are compared after any wrap to 16 bits.
    if (readDecimal(*count).value != story.promptCount) {
        return ReadResult::countsDiffer;
    }
    for (int index = 0; index < story.words.count(); ++index) {
        const auto prompt = lines.next();
        if (!prompt) {
            return ReadResult::promptsCutShort;
        }
        story.words[index].prompt = *prompt;
    }
    return ReadResult::ok;
}

ReadResult parseAnswerFile(std::string_view file, Story& story, std::string& storyName) {
    LineReader lines(file);
    if (const ReadResult heading = readHeading(lines, storyName, story); heading != ReadResult::ok) {
        return heading;
    }
    // The name becomes part of a path, so a file from elsewhere must not be able to steer it.
    if (!isPlainBaseName(storyName)) {
        return ReadResult::unusable;
    }
    // Only a missing line counts as unfilled here; an empty one does not.
    for (int index = 0; index < story.words.count(); ++index) {
        const auto response = lines.next();
        story.words[index].response = response.value_or("");
        // Plain assignment is enough: once the lines run out they stay out, so the last blank
        // decides. Three blanks and two lines give true, true, false.
        story.allFilled = response.has_value();
    }
    return ReadResult::ok;
}

ReadResult parseLegacyText(std::string_view file, Story& story) {
    LineReader lines(file);
    const auto title = lines.next();
    if (!title) {
        return ReadResult::unusable;
    }
    story.title = *title;
    // Text that is too long is cut and flagged rather than refused, so checkSize can then fail
    // only on the estimated size on disk. That estimate includes whatever prompts the story holds
    // by now.
    story.textWasCut = !convertLegacyText(lines.rest(), story.rawText);
    return checkSize(story);
}

}  // namespace story
