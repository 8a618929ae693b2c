#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace story {

// Hands out the lines of a text, whole and without their line ends. The last one needs none.
class LineReader {
public:
    explicit LineReader(std::string_view text) : unread(text) {}

    std::optional<std::string_view> next() {
        if (unread.empty()) {
            return std::nullopt;
        }
        const std::string_view line = unread.substr(0, unread.find('\n'));
        unread.remove_prefix(std::min(line.size() + 1, unread.size()));
        return line;
    }

    std::string_view rest() const { return unread; }

private:
    std::string_view unread;
};

}  // namespace story
