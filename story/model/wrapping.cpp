/*
 * Cuts lines off the front of a text while it exceeds the width or holds a hard break.
 */
#include "story/model/wrapping.h"

#include <algorithm>

#include "story/model/filling.h"

namespace story {

namespace {

constexpr auto nowhere = std::string_view::npos;

struct Break {
    std::size_t lineLength;
    std::size_t nextLine;
};

// For a text that has a hard break within the width, or is longer than the width.
Break firstBreak(std::string_view text, std::size_t width) {
    if (const std::size_t end = text.substr(0, width).find(hardBreak); end != nowhere) {
        return {end, end + 1};
    }
    // Searching from `width` itself lets a blank just past a full line count: "hello world" at
    // width 5 gives "hello" and goes on at index 6.
    if (const std::size_t blank = text.rfind(' ', width); blank != nowhere && blank > 0) {
        return {blank, std::min(text.find_first_not_of(' ', blank), text.size())};
    }
    return {width, text[width] == hardBreak ? width + 1 : width};
}

}  // namespace

std::vector<std::string> wrapLines(std::string_view text, int columns) {
    // A width of 0 could take nothing off the text, and the loop would not end.
    const auto width = static_cast<std::size_t>(std::max(columns, 1));
    std::vector<std::string> lines;
    while (text.size() > width || text.find(hardBreak) != nowhere) {
        const Break lineBreak = firstBreak(text, width);
        lines.emplace_back(text.substr(0, lineBreak.lineLength));
        text.remove_prefix(lineBreak.nextLine);
    }
    return lines;
}

}  // namespace story
