/*
 * Checks the shipped palette, sprite sheet and pictures against the sizes and shapes that the
 * game's drawing relies on. The sheet is read once per test into one flat list of numbers; at()
 * finds a pixel in it and covered() counts opaque ones, which most shape checks compare between a
 * corner and the whole sprite. Pictures are not decoded, only their run lengths are added up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/folders.h"
#include "support/machine_test.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr int transparent = -1;
constexpr int spriteSize = 16;
constexpr int cellSize = 8;

// The files that the build paints, read without the game's own loaders.
class ShippedArt : public support::MachineTest {
protected:
    ShippedArt() : MachineTest("fribb") {}

    std::string contents(const std::string& name) const { return support::readBytes(drive('D') / name); }

    std::vector<int> numbers(const std::string& name) const {
        std::istringstream text(contents(name));
        // Reading stops at the first thing that is not a number, so broken text shows as a wrong
        // size in the tests.
        return {std::istream_iterator<int>(text), {}};
    }

    // Sprites follow one another, 16 rows of 16 numbers each: sprite 2, x 3, y 1 is (2 * 16 + 1) *
    // 16 + 3 = 531. A short sheet makes vector::at throw, but an x above 15 would quietly read the
    // next row.
    int at(int sprite, int x, int y) const { return sheet.at((sprite * spriteSize + y) * spriteSize + x); }

    // The opaque pixels in the sprite's top-left corner of that size.
    int covered(int sprite, int width = spriteSize, int height = spriteSize) const {
        int count = 0;
        // The index walks the corner row by row, with the remainder as x and the quotient as y.
        for (int i = 0; i < width * height; ++i) {
            count += at(sprite, i % width, i / width) == transparent ? 0 : 1;
        }
        return count;
    }

    // The initialiser may already use the drive, because the base class is constructed first.
    const std::vector<int> sheet = numbers("bricks.spt");
};

TEST_F(ShippedArt, PaletteAndSheetAreWholeAndInRange) {
    const auto palette = numbers("pal3.pal");
    EXPECT_EQ(palette.size(), 768);
    EXPECT_THAT(palette, Each(AllOf(Ge(0), Le(63))));
    EXPECT_EQ(sheet.size(), 25600);
    EXPECT_THAT(sheet, Each(AllOf(Ge(transparent), Le(255))));
}

TEST_F(ShippedArt, EachPictureIsDistinctAndFillsTheScreenExactly) {
    constexpr std::size_t headerSize = 128;
    // A marker byte and 256 colours of three bytes, which end the file and must not be counted as
    // pixels.
    constexpr std::size_t paletteSize = 769;
    std::set<std::string> pictures;
    for (const char* name : {"aqua2.pcx", "sunspot.pcx", "aqua1.pcx", "dstorm1.pcx"}) {
        const std::string file = contents(name);
        int pixels = 0;
        // Adding on the left avoids an unsigned subtraction that would wrap round for a file
        // shorter than the palette.
        for (std::size_t i = headerSize; i + paletteSize < file.size(); ++i) {
            // Without the cast, a signed char would make bytes from 128 up negative and count them
            // as single pixels.
            const int byte = static_cast<unsigned char>(file[i]);
            // A byte of 197 stands for 197 - 192 = 5 pixels, and the colour byte after it is
            // skipped.
            pixels += byte < 192 ? 1 : byte - 192;
            i += byte < 192 ? 0 : 1;
        }
        EXPECT_EQ(pixels, 320 * 200) << name;
        EXPECT_TRUE(pictures.insert(file).second) << name;
    }
}

TEST_F(ShippedArt, BricksEmptyCellAndFlashCoverExactlyOneCell) {
    for (const int sprite : {1, 2, 3, 4, 5, 6, 7, 9}) {
        // The first count shows that the cell has no holes, the second that nothing lies outside
        // it.
        EXPECT_EQ(covered(sprite, cellSize, cellSize), cellSize * cellSize) << sprite;
        EXPECT_EQ(covered(sprite), cellSize * cellSize) << sprite;
    }
}

TEST_F(ShippedArt, FlipperIsAWhiteOutlineRoundExactlyTwoCells) {
    constexpr int flipper = 8;
    constexpr int white = 15;
    EXPECT_EQ(covered(flipper), covered(flipper, 2 * cellSize, cellSize));
    for (int x = 0; x < 2 * cellSize; ++x) {
        // While x runs from 0 to 15 along the top and bottom, x / 2 runs from 0 to 7 down both
        // sides.
        EXPECT_THAT((std::vector{at(flipper, x, 0), at(flipper, x, 7), at(flipper, 0, x / 2),
                                 at(flipper, 15, x / 2)}),
                    Each(white));
    }
    // One point inside each of the two cells, where the bricks must show through.
    EXPECT_EQ(at(flipper, 3, 3), transparent);
    EXPECT_EQ(at(flipper, 11, 3), transparent);
}

TEST_F(ShippedArt, EveryStampIsDrawnAndEveryPrisonerShowsThroughTheCage) {
    constexpr int cage = 52;
    for (const int sprite : {11, 12, 13, 29, cage}) {
        EXPECT_GT(covered(sprite), 80) << sprite;
    }
    for (int prisoner = 14; prisoner <= 21; ++prisoner) {
        // A prisoner stands two pixels in from the cage's corner, so 14 pixels are left, and x + 2
        // stays within the sprite.
        constexpr int room = spriteSize - 2;
        EXPECT_EQ(covered(prisoner, room, room), covered(prisoner)) << prisoner;
        int seen = 0;
        for (int i = 0; i < room * room; ++i) {
            const int x = i % room;
            const int y = i / room;
            seen += at(prisoner, x, y) != transparent && at(cage, x + 2, y + 2) == transparent ? 1 : 0;
        }
        // Doubling avoids a rounded half: of 101 opaque pixels, 51 must be seen.
        EXPECT_GT(2 * seen, covered(prisoner)) << prisoner;
    }
}

}  // namespace
