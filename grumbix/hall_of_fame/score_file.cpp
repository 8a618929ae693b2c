/*
 * Turns the hall of fame into text and back. Parsing eats the text from the front, line by line,
 * and a single bad line rejects the whole table.
 */
#include "grumbix/hall_of_fame/score_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "grumbix/runtime/number_format.h"

namespace grumbix {
namespace {

void skipAny(std::string_view& text, std::string_view characters) {
    // When nothing else is left the search gives npos, which min turns into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

// Uses up the delimiter too. Without one it takes all that is left.
std::string_view takeUntil(std::string_view& text, char delimiter) {
    const std::string_view taken = text.substr(0, text.find(delimiter));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::optional<Entry> parseEntry(std::string_view line) {
    skipAny(line, " \t");
    // Sixteen bits set the range: 32768 is out of range and fails the line.
    std::int16_t score = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), score);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    skipAny(line, " \t,");
    // The second quote is checked here because takeUntil would accept a name without an end.
    if (!line.starts_with('"') || std::ranges::count(line, '"') < 2) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    return Entry{score, std::string(takeUntil(line, '"').substr(0, longestName))};
}

}  // namespace

std::string formatScoreFile(const HallOfFame& table) {
    std::string text;
    for (const Entry& entry : table.entries) {
        text += formatNumber(entry.score) + '"' + entry.name + "\"\r\n";
    }
    return text;
}

std::optional<HallOfFame> parseScoreFile(std::string_view text) {
    HallOfFame table;
    for (Entry& entry : table.entries) {
        // The CR stays in the line, but it comes after the closing quote and is ignored.
        const auto parsed = parseEntry(takeUntil(text, '\n'));
        if (!parsed) {
            return std::nullopt;
        }
        entry = *parsed;
    }
    return table;
}

}  // namespace grumbix
