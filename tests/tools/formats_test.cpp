#include "tools/art/formats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/art/canvas.h"
#include "tools/art/grids.h"

namespace tools {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr std::size_t pcxHeaderSize = 128;

class Formats : public testing::Test {
protected:
    Picture grid(const std::string& rows) const { return readGrids("= it\n" + rows, palette).at("it"); }

    static Picture plain(int width, int height, int colour) {
        Picture picture(width, height);
        Canvas(picture).fill(colour);
        return picture;
    }

    static std::vector<std::uint8_t> bytes(const std::string& part) { return {part.begin(), part.end()}; }

    const Palette palette{"low 0 0123456789abcdef 000000 ffffff\nhigh 200 H ff8004"};
};

TEST_F(Formats, PcxRunsEndWithTheirRowAndHighColoursAreEscaped) {
    const std::string file = pcx256(grid("H122\n2222"), palette);

    EXPECT_THAT(bytes(file.substr(0, 12)), ElementsAre(10, 5, 1, 8, 0, 0, 0, 0, 3, 0, 1, 0));
    EXPECT_THAT(bytes(file.substr(65, 3)), ElementsAre(1, 4, 0));
    EXPECT_THAT(bytes(file.substr(pcxHeaderSize, 8)), ElementsAre(0xC1, 200, 1, 0xC2, 2, 0xC4, 2, 12));
    ASSERT_EQ(file.size(), pcxHeaderSize + 8 + 768);
    EXPECT_THAT(bytes(file.substr(pcxHeaderSize + 8 + 600, 3)), ElementsAre(0xFF, 0x80, 0x04));
}

TEST_F(Formats, PcxRunsAreAtMost63Long) {
    EXPECT_THAT(bytes(pcx256(plain(130, 1, 7), palette).substr(pcxHeaderSize, 6)),
                ElementsAre(0xFF, 7, 0xFF, 7, 0xC4, 7));
}

TEST_F(Formats, PlanarPcxHoldsOneBitOfEachPixelInEachEvenlyPaddedPlane) {
    const std::string file = pcx16(grid("01248000f"), palette);

    EXPECT_EQ(file[3], 1);
    EXPECT_THAT(bytes(file.substr(65, 3)), ElementsAre(4, 2, 0));
    EXPECT_THAT(bytes(file.substr(pcxHeaderSize)),
                ElementsAre(0x40, 0x80, 0x20, 0x80, 0x10, 0x80, 0x08, 0x80));
}

TEST_F(Formats, PixelRunsClimbFromTheBottomAcrossRowsAndSplitAt255) {
    EXPECT_THAT(pixelRuns(grid("223\n112")), ElementsAre(1, 2, 2, 3, 3, 1));
    EXPECT_THAT(pixelRuns(plain(100, 3, 4)), ElementsAre(4, 255, 4, 45));
}

TEST_F(Formats, TextFormatsHoldSixBitColoursAndPaddedSprites) {
    EXPECT_THAT(paletteText(Palette("one 1 - ff8004")), StartsWith("0 0 0\n63 32 1\n0 0 0\n"));
    EXPECT_EQ(spriteText({grid("H"), grid(".1\n23")}, 2), "200 -1\n-1 -1\n-1 1\n2 3\n");
}

TEST_F(Formats, WhatAFormatCannotHoldIsRefused) {
    EXPECT_THROW(pcx256(grid("1."), palette), std::runtime_error);
    EXPECT_THROW(pcx16(grid("1H"), palette), std::runtime_error);
    EXPECT_THROW(pixelRuns(grid("1.")), std::runtime_error);
    EXPECT_THROW(spriteText({grid("111")}, 2), std::runtime_error);
}

}  // namespace
}  // namespace tools
