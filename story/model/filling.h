#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "story/model/story.h"

// Puts the responses into a story's text.
namespace story {

constexpr char markerBar = '|';
constexpr char hardBreak = '\r';

struct FilledText {
    std::string text;      // every line ends in a hard break, the last one too
    bool complete = true;  // false when it grew too large and stops early
};

FilledText fillStory(const Story& story);

// Fills one chunk of the raw text onto the end of `filled`. False when that makes it too large.
bool fillLine(std::string_view chunk, const Array<SLWord>& words, std::string& filled);

// Settles the white space at the end of the piece that begins at `start`, so that the next can follow it.
void spaceLineEnd(std::string& text, std::size_t start);

}  // namespace story
