#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace fribb {

// Reads decimal integers, set apart by white space, from a text that outlives it.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : rest(text) {}

    // Nothing at the end of the text, and for a word that is no number or does not fit the type.
    template <typename Integer>
    std::optional<Integer> next() {
        const std::string_view word = nextWord();
        const char* const end = word.data() + word.size();
        Integer value{};
        const std::from_chars_result result = std::from_chars(word.data(), end, value);
        if (result.ec != std::errc{} || result.ptr != end) {
            return std::nullopt;
        }
        return value;
    }

private:
    std::string_view nextWord();

    std::string_view rest;
};

}  // namespace fribb
