/*
 * Rewrites older story text line by line into the form that filling expects. Each line first gets
 * its markers closed and its double bars turned into line feeds, and is then appended piece by
 * piece with the spacing at each join settled. The length is checked after each appended line, so
 * the text can briefly exceed the limit before it is cut.
 */
#include "story/model/legacy_text.h"

#include "story/model/characters.h"
#include "story/model/filling.h"
#include "story/model/line_reader.h"
#include "story/model/story.h"

namespace story {

namespace {

// Exactly one blank stands before each break: filling joins a line that ends in more to the next.
void appendBreak(std::string& rawText) {
    // A line feed is not in this set, so trimming stops at an earlier break and empty lines
    // survive.
    rawText.erase(rawText.find_last_not_of(" \t\v\f") + 1);
    rawText += " \n";
}

void appendLine(std::string_view line, std::string& rawText) {
    for (auto end = line.find('\n'); end != std::string_view::npos; end = line.find('\n')) {
        rawText += line.substr(0, end);
        appendBreak(rawText);
        line.remove_prefix(end + 1);
    }
    // Only the piece after the last break is spaced here; if it is empty, nothing is added.
    const std::size_t start = rawText.size();
    rawText += line;
    spaceLineEnd(rawText, start);
}

}  // namespace

void convertLegacyLine(std::string& line) {
    stripLineBreaks(line);
    std::string converted;
    for (std::string_view rest = line; !rest.empty();) {
        // A bar and its number are copied together and closed, so "|12" becomes "|12|". A bar
        // without a number is copied as it is.
        const std::size_t numberLength = rest.front() == markerBar ? readDecimal(rest.substr(1)).length : 0;
        if (rest.starts_with("||")) {
            converted += '\n';
            rest.remove_prefix(2);
        } else {
            converted += rest.substr(0, 1 + numberLength);
            if (numberLength > 0) {
                converted += markerBar;
            }
            rest.remove_prefix(1 + numberLength);
        }
    }
    line = converted;
}

bool convertLegacyText(std::string_view legacyText, std::string& rawText) {
    rawText.clear();
    LineReader lines(legacyText);
    while (const auto legacyLine = lines.next()) {
        std::string line(*legacyLine);
        convertLegacyLine(line);
        appendLine(line, rawText);
        if (rawText.size() > longestRawText) {
            rawText.resize(longestRawText);
            // Drops the word that the cut may have split. Without any white space the whole text
            // goes.
            rawText.erase(rawText.find_last_of(whiteSpace) + 1);
            return false;
        }
    }
    return true;
}

}  // namespace story
