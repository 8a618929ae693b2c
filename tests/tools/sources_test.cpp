#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/art/grids.h"
#include "tools/art/palette.h"

namespace tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ArtSources, ARampBlendsItsColoursAndLendsItsLettersToGrids) {
    const Palette palette("# a comment\n\nsky 10 a---b 000000 204060 ffffff\r\n");
    EXPECT_THAT(palette.ramp("sky"), ElementsAre(10, 11, 12, 13, 14));
    EXPECT_THAT(palette.rgb(11), ElementsAre(0x10, 0x20, 0x30));
    EXPECT_THAT(palette.rgb(14), ElementsAre(0xFF, 0xFF, 0xFF));

    const Grids grids = readGrids("= wide thin\n a.b b\n ... a", palette);
    EXPECT_EQ(grids.at("wide").pixel(1, 0), transparent);
    EXPECT_EQ(grids.at("wide").pixel(2, 0), 14);
    EXPECT_EQ(grids.at("thin").width(), 1);
    EXPECT_EQ(grids.at("thin").pixel(0, 1), 10);
}

TEST(ArtSources, AMistakeIsReportedWithItsLine) {
    const std::string first = "one 1 a 000000\n";
    const auto onSecondLine = ThrowsMessage<std::runtime_error>(HasSubstr("line 2:"));
    for (const char* ramp : {"two 1 b 000000", "two 255 bc 000000", "two 2 a 000000", "one 2 b 000000",
                             "two 2 b 00000g", "two 2 b"}) {
        EXPECT_THAT([&] { return Palette(first + ramp); }, onSecondLine) << ramp;
    }
    const auto onThirdLine = ThrowsMessage<std::runtime_error>(HasSubstr("line 3:"));
    for (const char* row : {"aaa", "az", "aa aa", "= it"}) {
        EXPECT_THAT([&] { return readGrids(std::string("= it\naa\n") + row, Palette(first)); }, onThirdLine)
            << row;
    }
}

}  // namespace
}  // namespace tools
