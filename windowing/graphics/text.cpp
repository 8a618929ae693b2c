/*
 * Draws text pixel by pixel in the pen's font and measures it in characters. drawText turns the
 * anchor into the top left pixel of the first character and hands the characters to drawGlyph.
 * Labels and delimited text call it for one character at a time, so that each can have its own
 * colour.
 */
#include "windowing/graphics/text.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "windowing/graphics/shapes.h"

namespace windowing {
namespace {

constexpr unsigned leftmostBit = 0x80;

void drawGlyph(char character, Point topLeft, Colour colour) {
    int y = topLeft.y;
    for (const unsigned row : platform::glyph(kit::pen().font, character)) {
        for (int column = 0; column < columnWidth; ++column) {
            // Clear bits leave the background as it is; a row of 0x18 draws columns 3 and 4.
            if ((row & (leftmostBit >> column)) != 0) {
                drawPoint({topLeft.x + column, y}, colour);
            }
        }
        ++y;
    }
}

}  // namespace

int rowHeight() { return static_cast<int>(kit::pen().font); }

int longestLine(LineTable lines) {
    // Taking the maximum of an empty range is undefined, hence the check.
    return lines.empty() ? 0 : lengthOf(std::ranges::max(lines, {}, lengthOf));
}

int displayLength(std::string_view text, char marker) {
    // "E~x~it" has 6 characters, 2 of them markers, and gives 4.
    return lengthOf(text) - static_cast<int>(std::ranges::count(text, marker));
}

char hotLetterOf(std::string_view label) {
    const auto marker = label.find(hotLetterMarker);
    return marker != std::string_view::npos && marker + 1 < label.size()
               ? platform::upperCase(label[marker + 1])
               : '\0';
}

void drawText(std::string_view text, Point at, Colour colour, Anchor anchor) {
    if (anchor == Anchor::lowerCentre || anchor == Anchor::centre) {
        at.x -= textWidth(text) / 2;
    }
    if (anchor == Anchor::middleLeft || anchor == Anchor::centre) {
        at.y += rowHeight() / 2;
    }
    // From the bottom pixel row to the top one: with a row height of 16, y 100 becomes 85, and the
    // glyph fills 85 to 100.
    at.y -= rowHeight() - 1;
    for (const char character : text) {
        drawGlyph(character, at, colour);
        at.x += columnWidth;
    }
}

void drawLabel(std::string_view label, Point lowerLeft, Colour plain, Colour hot) {
    const std::size_t marker = label.find(hotLetterMarker);
    // Without a marker this is an index that the loop never reaches, so the whole label is plain.
    const std::size_t hotIndex = marker == std::string_view::npos ? label.size() : marker + 1;
    for (std::size_t index = 0; index < label.size(); ++index) {
        if (label[index] != hotLetterMarker) {
            drawText(label.substr(index, 1), lowerLeft, index == hotIndex ? hot : plain);
            lowerLeft.x += columnWidth;
        }
    }
}

void drawDelimitedText(std::string_view text, Point lowerLeft, Colour plain, Colour marked, char delimiter) {
    // A delimiter without a partner leaves the rest of the text in the marked colour.
    bool betweenDelimiters = false;
    for (const char& character : text) {
        if (character == delimiter) {
            betweenDelimiters = !betweenDelimiters;
        } else {
            drawText({&character, 1}, lowerLeft, betweenDelimiters ? marked : plain);
            lowerLeft.x += columnWidth;
        }
    }
}

}  // namespace windowing
