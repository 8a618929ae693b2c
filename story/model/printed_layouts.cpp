/*
 * Turns a story's prompts or its finished lines into strings ready for the printer. Both layouts
 * pass their entries through addEntry, which counts them to decide where a page ends.
 */
#include "story/model/printed_layouts.h"

#include <utility>

#include "story/model/characters.h"

namespace story {

namespace {

const std::string lineEnd = "\n\r";
const std::string paragraphEnd = lineEnd + lineEnd;
const std::string answerLine(40, '_');
constexpr std::string_view storyMargin = "    ";
constexpr std::size_t promptsPerPage = 14;
constexpr std::size_t storyLinesPerPage = 58;

void addEntry(PrintedLayout& layout, std::string entry, std::size_t entriesPerPage) {
    layout.entries.push_back(std::move(entry));
    // Counted after the entry is added, so prompts 14 and 28 get a form feed, even if nothing
    // follows.
    if (layout.entries.size() % entriesPerPage == 0) {
        layout.entries.back() += '\f';
    }
}

}  // namespace

PrintedLayout layOutForm(std::string_view title, const Array<SLWord>& words) {
    PrintedLayout layout;
    layout.heading = std::string(title) + paragraphEnd;
    for (int index = 0; index < words.count(); ++index) {
        // Numbered by position in the array, not by the word's own number.
        const std::string prompt = std::to_string(index + 1) + '.' + words[index].prompt;
        addEntry(layout, prompt + paragraphEnd + answerLine + paragraphEnd, promptsPerPage);
    }
    return layout;
}

PrintedLayout layOutStory(std::span<const std::string> lines) {
    PrintedLayout layout;
    // A copy, because the margin is inserted into it and the caller's lines are const.
    for (std::string line : lines) {
        insertAtFront(line, storyMargin);
        addEntry(layout, line + lineEnd, storyLinesPerPage);
    }
    return layout;
}

}  // namespace story
