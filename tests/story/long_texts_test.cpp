/*
 * Pins the size and shape of the built-in texts, since the windows that show them depend on their
 * number of lines, their longest line and the place of their empty lines.
 */
#include "story/texts/long_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace story {
namespace {

std::size_t longestLine(std::span<const std::string_view> text) {
    // The longest view is found by size, and its size returned. The text must have at least one
    // line, as the maximum of an empty range is undefined.
    return std::ranges::max(text, {}, &std::string_view::size).size();
}

TEST(LongTexts, KeepTheirNumberOfLines) {
    EXPECT_EQ(helpText.size(), 143);
    EXPECT_EQ(hintsText.size(), 65);
    EXPECT_EQ(contactText.size(), 52);
    EXPECT_EQ(warrantyText.size(), 43);
}

TEST(LongTexts, HelpAndHintsGiveTheirWindowsTheRightWidth) {
    const auto windowWidth = [](auto text) { return (longestLine(text) + 2) * 8 + 30; };
    // 638 pixels means a longest line of 74 characters: (74 + 2) * 8 + 30. The 614 of the hints
    // means 71.
    EXPECT_EQ(windowWidth(helpText), 638);
    EXPECT_EQ(windowWidth(hintsText), 614);
}

TEST(LongTexts, ContactAndWarrantyShowWholeInTheAboutBox) {
    // That leaves 484 pixels, which at 8 to a character hold 60 whole columns.
    constexpr std::size_t columns = 60;  // a scroller of 490 pixels, less a margin of 3 on each side
    EXPECT_LE(longestLine(contactText), columns);
    EXPECT_LE(longestLine(warrantyText), columns);
}

TEST(LongTexts, HelpKeepsItsParagraphsInPlace) {
    std::vector<std::size_t> emptyLines;
    for (std::size_t line = 0; line < helpText.size(); ++line) {
        if (helpText[line].empty()) {
            emptyLines.push_back(line);
        }
    }
    // Line numbers count from 0, so the last line, 142, is not empty.
    EXPECT_THAT(emptyLines, testing::ElementsAre(0, 2, 7, 12, 16, 19, 24, 26, 28, 31, 34, 37, 39, 43, 46, 48,
                                                 51, 53, 55, 58, 62, 65, 68, 73, 79, 82, 89, 91, 97, 99, 101,
                                                 106, 111, 117, 125, 128, 140, 141));
}

}  // namespace
}  // namespace story
