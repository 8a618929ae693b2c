#pragma once

#include <cstddef>
#include <string>

#include "story/model/array.h"
#include "story/model/sl_word.h"

namespace story {

// A story's text, filled or not, stays below this many characters.
constexpr std::size_t textCapacity = 25'000;
constexpr std::size_t longestRawText = textCapacity - 2;

struct Story {
    std::string title;
    int promptCount = 0;  // as the file gave it, so possibly negative
    Array<SLWord> words;
    std::string rawText;      // with its markers; lines end in a line feed
    bool allFilled = false;   // when it was read
    bool textWasCut = false;  // an older story's text did not fit, and the user has not been told yet
};

// Enough of the heap must stay free for the dialogs that let the user save and leave.
bool hasRoomForRecord();

// Gives the story one empty record for each of its blanks, or none at all when memory is short.
[[nodiscard]] bool allocPrompts(Story& story);

}  // namespace story
