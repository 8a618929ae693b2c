#include "tools/art/canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tools {
namespace {

using testing::ElementsAre;

std::vector<std::string> rowsOf(const Picture& picture) {
    std::vector<std::string> rows(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            rows[y] += picture.pixel(x, y) == transparent ? "." : std::to_string(picture.pixel(x, y));
        }
    }
    return rows;
}

TEST(Painting, AnOutlineLiesJustOutsideItsShapeAndBothAreClipped) {
    Picture picture(6, 4);
    Canvas(picture).paint(box({-5, 1}, {4, 9}) - box({1, 3}, {2, 9}), 1, 2);
    Canvas(picture).paint(disc({-20, 30}, 3), 3, 3);
    EXPECT_THAT(rowsOf(picture), ElementsAre("2222..", "11112.", "11112.", "12112."));
}

TEST(Painting, AFigureIsMovedScaledTurnedAndMirroredOnTallPixels) {
    Picture picture(6, 3);
    const Canvas placed = Canvas(picture, 2).at({4, 2}, 2, 90);
    const Shape bar = polygon({{0, 0}, {1, 0}, {1, 2}, {0, 2}});
    placed.paint(bar, 1);
    placed.mirrored().paint(bar, 2);
    EXPECT_THAT(rowsOf(picture), ElementsAre("2222..", "1111..", "......"));
}

TEST(Painting, ALevelBetweenTwoColoursMixesThemInProportion) {
    Picture picture(4, 4);
    Canvas(picture).fill(shaded(
        {1, 2, 3}, [](Point) { return 0.625; }, 1));
    std::string pixels;
    for (const auto& row : rowsOf(picture)) {
        pixels += row;
    }
    EXPECT_EQ(std::ranges::count(pixels, '2'), 12);
    EXPECT_EQ(std::ranges::count(pixels, '3'), 4);
}

}  // namespace
}  // namespace tools
