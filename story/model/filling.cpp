#include "story/model/filling.h"

#include <algorithm>

#include "story/model/characters.h"

namespace story {

namespace {

constexpr std::size_t longestChunk = 1204;  // not counting its line feed
constexpr auto nowhere = std::string_view::npos;

// A line, or a run of whole words from a long one. The last word of a line with markers is a chunk of its
// own, which shows in the spacing before it.
std::string_view nextChunk(std::string_view text) {
    const std::size_t lineLength = std::min(text.substr(0, longestChunk + 1).find('\n'), text.size());
    const bool isLong = lineLength > longestChunk;
    const std::string_view chunk = text.substr(0, isLong ? longestChunk : lineLength + 1);
    const std::size_t lastBlank = chunk.rfind(' ');
    if (lastBlank != nowhere && chunk.find(markerBar) != nowhere) {
        return chunk.substr(0, lastBlank + 1);
    }
    if (!isLong) {
        return chunk;
    }
    const std::size_t wordEnd = std::min(text.find_first_of(" \n", longestChunk - 1), text.size());
    return text.substr(0, wordEnd + 1);
}

bool isPartOfWord(char character) {
    return isLetterOrDigit(character) || static_cast<unsigned char>(character) >= 0x80;
}

// Whether a word that followed would stand alone. An opening quote or bracket lets it; a single sign that
// ties it to the word before, as in "grade-A", does not.
bool endsBetweenWords(std::string_view text) {
    if (text.empty() || isWhiteSpace(text.back())) {
        return true;
    }
    return !isPartOfWord(text.back()) && (text.size() == 1 || !isPartOfWord(text[text.size() - 2]));
}

bool endsWithArticle(std::string_view text) {
    return (text.ends_with("a ") || text.ends_with("A ")) &&
           endsBetweenWords(text.substr(0, text.size() - 2));
}

void appendResponse(const SLWord& word, std::string& filled) {
    if (word.response.empty()) {
        filled += "<Word #" + std::to_string(word.number) + ">";
        return;
    }
    if (isVowel(word.response.front()) && endsWithArticle(filled)) {
        filled.insert(filled.size() - 1, 1, 'n');
    }
    filled += word.response;
}

}  // namespace

FilledText fillStory(const Story& story) {
    FilledText filled;
    for (std::string_view rest = story.rawText; !rest.empty() && filled.complete;) {
        const std::string_view chunk = nextChunk(rest);
        rest.remove_prefix(chunk.size());
        const std::size_t fitted = filled.text.size();
        filled.complete = fitted + chunk.size() < textCapacity && fillLine(chunk, story.words, filled.text);
        if (!filled.complete) {
            filled.text.resize(fitted);
        }
    }
    trimTrailingSpaces(filled.text);
    filled.text += hardBreak;
    return filled;
}

bool fillLine(std::string_view chunk, const Array<SLWord>& words, std::string& filled) {
    const std::size_t start = filled.size();
    while (!chunk.empty() && filled.size() < textCapacity) {
        const char character = chunk.front();
        chunk.remove_prefix(1);
        const Decimal number = character == markerBar ? readDecimal(chunk) : Decimal{};
        if (number.value >= 1 && number.value <= words.count()) {
            chunk.remove_prefix(number.length);
            chunk.remove_prefix(chunk.starts_with(markerBar) ? 1 : 0);
            appendResponse(words[number.value - 1], filled);
        } else {
            filled += character == '\n' ? hardBreak : character;
        }
    }
    spaceLineEnd(filled, start);
    return chunk.empty() && filled.size() < textCapacity;
}

void spaceLineEnd(std::string& text, std::size_t start) {
    if (text.size() == start) {
        return;
    }
    const char last = text.back();
    if (!isWhiteSpace(last)) {
        text += last == '.' ? "  " : " ";
        return;
    }
    std::size_t runStart = text.size() - 1;
    while (runStart > start && isWhiteSpace(text[runStart - 1])) {
        --runStart;
    }
    const std::size_t runLength = text.size() - 1 - runStart;
    if (runLength == 0) {
        return;
    }
    // Two blanks before a line's end join it to the next line.
    text.resize(runStart);
    text += ' ';
    if (runLength == 1 && last == hardBreak) {
        text += hardBreak;
    }
}

}  // namespace story
