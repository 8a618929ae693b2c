/*
 * Classifies single characters and edits strings in place by plain byte comparison. Letters are
 * folded to upper case first, so each test needs only the capitals. Trimming and number reading
 * share one set of white space, and readDecimal skips leading blanks with the same helper that
 * trimSpaces uses.
 */
#include "story/model/characters.h"

#include <algorithm>
#include <cstdint>

#include "platform/code_page.h"

namespace story {

namespace {

bool isDigit(char character) { return character >= '0' && character <= '9'; }

std::size_t leadingWhiteSpace(std::string_view text) {
    return std::min(text.find_first_not_of(whiteSpace), text.size());
}

}  // namespace

bool isWhiteSpace(char character) { return whiteSpace.find(character) != std::string_view::npos; }

bool isLetterOrDigit(char character) {
    const char upper = platform::upperCase(character);
    return isDigit(upper) || (upper >= 'A' && upper <= 'Z');
}

bool isVowel(char character) {
    return std::string_view("AEIOU").find(platform::upperCase(character)) != std::string_view::npos;
}

void trimSpaces(std::string& text) {
    trimTrailingSpaces(text);
    deleteLeadingChars(text, leadingWhiteSpace(text));
}

// For text that is all white space the search gives npos, and npos + 1 wraps to 0, so everything
// is erased.
void trimTrailingSpaces(std::string& text) { text.erase(text.find_last_not_of(whiteSpace) + 1); }

void stripLineBreaks(std::string& text) {
    std::erase_if(text, [](char character) { return character == '\r' || character == '\n'; });
}

void deleteLeadingChars(std::string& text, std::size_t count) { text.erase(0, count); }

void insertAtFront(std::string& text, std::string_view front) { text.insert(0, front); }

Decimal readDecimal(std::string_view text) {
    std::size_t at = leadingWhiteSpace(text);
    const bool negative = text.substr(at).starts_with('-');
    if (negative || text.substr(at).starts_with('+')) {
        ++at;
    }
    const std::size_t firstDigit = at;
    // Unsigned, so that a long run of digits wraps instead of overflowing; 40000 then narrows to
    // -25536.
    unsigned value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 + static_cast<unsigned>(text[at] - '0');
    }
    // A lone sign or blank text gives length 0, which tells it from a written 0.
    if (at == firstDigit) {
        return {};
    }
    return {.value = static_cast<std::int16_t>(negative ? 0 - value : value), .length = at};
}

}  // namespace story
