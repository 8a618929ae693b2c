#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "story/model/story.h"

// The story file, and the three files of the older formats, as text whose lines end in a line feed.
namespace story {

// No larger file is read. Every story that the parsers accept stays below it when saved.
constexpr std::size_t largestStoryFile = 1'000'000;

enum class ReadResult {
    ok,
    unusable,  // there is nothing more to say than that the load failed
    storyCutShort,
    promptsCutShort,
    countsDiffer,
    tooLarge,
};

// .STT: the title, the number of blanks, a prompt and a response for each, and the text.
[[nodiscard]] ReadResult parseStoryFile(std::string_view file, Story& story);
std::string formatStoryFile(const Story& story);

// .FIL: the number of blanks and their prompts. The count is read first unless a .TLR has given it.
[[nodiscard]] ReadResult parsePromptCount(std::string_view file, Story& story);
[[nodiscard]] ReadResult parsePromptFile(std::string_view file, Story& story);

// .TLR: the base name of a .FIL and a .STY, the number of blanks, and their responses.
[[nodiscard]] ReadResult parseAnswerFile(std::string_view file, Story& story, std::string& storyName);

// .STY, the last of an older story's files to be read: the title and the text.
[[nodiscard]] ReadResult parseLegacyText(std::string_view file, Story& story);

}  // namespace story
