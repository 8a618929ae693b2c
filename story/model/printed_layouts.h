#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "story/model/array.h"
#include "story/model/sl_word.h"

// The bytes of the program's two printouts, in entries between which the user can cancel. An entry that
// fills a page ends in a form feed.
namespace story {

struct PrintedLayout {
    std::string heading;  // to be centred
    std::vector<std::string> entries;
};

PrintedLayout layOutForm(std::string_view title, const Array<SLWord>& words);
PrintedLayout layOutStory(std::span<const std::string> lines);

}  // namespace story
