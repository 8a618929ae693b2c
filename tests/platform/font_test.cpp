/*
 * Checks the shapes of the three fonts by rules instead of stored pictures, running each test once
 * for every cell height. Small helpers reduce a character to its rows, to one edge column or to
 * its first and last inked row. With these the tests demand distinct shapes, common lines for
 * letters, gaps between characters and frame pieces that meet at their edges.
 */
#include "platform/font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
namespace {

using testing::Each;
using testing::ElementsAre;

// Each row of a character is one byte, with its leftmost pixel in the highest bit.
constexpr std::uint8_t leftColumn = 0x80;
constexpr std::uint8_t rightColumn = 0x01;

// Rows count from 0 at the top, and each one named here still has ink in it, the baseline
// included.
struct Metrics {
    Font font;
    int height;
    int capitalTop;
    int baseline;
    int descenderBottom;
};

// GoogleTest finds this by its name and the type of the argument, and uses it to show which font a
// test ran with.
void PrintTo(const Metrics& metrics, std::ostream* out) { *out << "8x" << metrics.height; }

class EveryFont : public testing::TestWithParam<Metrics> {
protected:
    static std::vector<std::uint8_t> rows(char character) {
        const auto found = glyph(GetParam().font, character);
        return {found.begin(), found.end()};
    }

    static std::vector<bool> column(char character, std::uint8_t bit) {
        std::vector<bool> pixels;
        for (const auto row : rows(character)) {
            pixels.push_back((row & bit) != 0);
        }
        return pixels;
    }

    // Both rows are inclusive. With 8 rows and the last ink in row 6, the backward search stops
    // one step in, and 7 - 1 gives 6. A character without ink would give 8 and -1.
    static std::pair<int, int> topAndBottom(char character) {
        const auto all = rows(character);
        const auto inked = [](std::uint8_t row) { return row != 0; };
        return {std::find_if(all.begin(), all.end(), inked) - all.begin(),
                all.rend() - std::find_if(all.rbegin(), all.rend(), inked) - 1};
    }
};

TEST_P(EveryFont, HasThreeBlanksAndAShapeOfItsOwnForEveryOtherCode) {
    const std::vector<std::uint8_t> blank(GetParam().height, 0);
    // Groups the codes by their shape, so two characters that look the same end up in one list.
    std::map<std::vector<std::uint8_t>, std::vector<int>> codesByShape;
    for (int code = 0; code < 256; ++code) {
        codesByShape[rows(static_cast<char>(code))].push_back(code);
    }
    EXPECT_THAT(codesByShape[blank], ElementsAre(0x00, 0x20, 0xFF));
    // The blank shape has been checked and rightly has three codes, so it must go before each
    // remaining shape is held to one.
    codesByShape.erase(blank);
    for (const auto& [shape, codes] : codesByShape) {
        EXPECT_EQ(shape.size(), blank.size());
        EXPECT_THAT(codes, testing::SizeIs(1));
    }
}

TEST_P(EveryFont, LettersStandOnOneLine) {
    const Metrics& metrics = GetParam();
    // Q, j and t are missing from all three lists, so nothing is required of them here.
    for (const char tall : std::string_view("ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789bdfhikl")) {
        EXPECT_EQ(topAndBottom(tall), std::pair(metrics.capitalTop, metrics.baseline)) << tall;
    }
    // The height of small letters is taken from x and not from the metrics, so the test demands
    // only that they agree.
    const int smallTop = topAndBottom('x').first;
    for (const char small : std::string_view("acemnorsuvwxz")) {
        EXPECT_EQ(topAndBottom(small), std::pair(smallTop, metrics.baseline)) << small;
    }
    for (const char hanging : std::string_view("gpqy")) {
        EXPECT_EQ(topAndBottom(hanging), std::pair(smallTop, metrics.descenderBottom)) << hanging;
    }
}

TEST_P(EveryFont, OnlyUnderscoresRunIntoTheNextCharacter) {
    for (char character = ' '; character <= '~'; ++character) {
        if (character != '_') {
            // An empty last column keeps neighbouring characters apart, since the cells themselves
            // touch.
            EXPECT_THAT(column(character, rightColumn), Each(false)) << character;
        }
    }
    // A row with all eight pixels set makes underscores join into an unbroken line.
    EXPECT_THAT(rows('_'), testing::Contains(0xFF));
}

TEST_P(EveryFont, FramesJoin) {
    // Two by two panes, in single lines, in double lines and in the two mixtures.
    struct Frame {
        std::string_view junctions;  // three rows of three
        char across;
        char down;
    };
    // Each entry lists the nine junctions from top left to bottom right, then the line that
    // connects them across and the one that connects them down.
    for (const auto& [junctions, across, down] : {
             Frame{"\xDA\xC2\xBF\xC3\xC5\xB4\xC0\xC1\xD9", '\xC4', '\xB3'},
             Frame{"\xC9\xCB\xBB\xCC\xCE\xB9\xC8\xCA\xBC", '\xCD', '\xBA'},
             Frame{"\xD5\xD1\xB8\xC6\xD8\xB5\xD4\xCF\xBE", '\xCD', '\xB3'},
             Frame{"\xD6\xD2\xB7\xC7\xD7\xB6\xD3\xD0\xBD", '\xC4', '\xBA'},
         }) {
        for (std::size_t index = 0; index < junctions.size(); ++index) {
            const char junction = junctions[index];
            SCOPED_TRACE(testing::PrintToString(junction));
            // A junction's left edge must match the right edge of what stands before it: a line,
            // or a blank in the first column. The other sides work alike. Index 5, at the right of
            // the middle row, has a line to its left, above and below, and a blank to its right.
            EXPECT_EQ(column(junction, leftColumn), column(index % 3 > 0 ? across : ' ', rightColumn));
            EXPECT_EQ(column(junction, rightColumn), column(index % 3 < 2 ? across : ' ', leftColumn));
            EXPECT_EQ(rows(junction).front(), rows(index / 3 > 0 ? down : ' ').back());
            EXPECT_EQ(rows(junction).back(), rows(index / 3 < 2 ? down : ' ').front());
        }
    }
}

// Capitals fill rows 0 to 6 of the 8-row font, 1 to 10 of the 14-row one and 2 to 11 of the 16-row
// one. In the first two, hanging letters reach the very last row.
INSTANTIATE_TEST_SUITE_P(Fonts, EveryFont,
                         testing::Values(Metrics{Font::cell8x8, 8, 0, 6, 7},
                                         Metrics{Font::cell8x14, 14, 1, 10, 13},
                                         Metrics{Font::cell8x16, 16, 2, 11, 14}));

}  // namespace
}  // namespace platform
