#include "fribb/storage/number_reader.h"

#include <algorithm>

namespace fribb {
namespace {

// DOS editors end a text with Ctrl-Z.
bool isSeparator(char character) {
    constexpr char endOfText = 0x1A;
    return character == ' ' || (character >= '\t' && character <= '\r') || character == endOfText;
}

}  // namespace

// Takes the next word off the front of the text. At the end both searches stop at once and give an
// empty word, which next() turns into nothing. A leading plus is dropped because from_chars does
// not accept one.
std::string_view NumberReader::nextWord() {
    const auto first = std::ranges::find_if_not(rest, isSeparator);
    const auto last = std::find_if(first, rest.end(), isSeparator);
    rest = {last, rest.end()};
    const std::string_view word{first, last};
    return word.starts_with('+') ? word.substr(1) : word;
}

}  // namespace fribb
