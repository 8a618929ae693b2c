/*
 * Puts hand-made art files over the plain ones from FribbTest and checks what reaches the frame or
 * the display. Some tests call a loader directly, others launch the program and look at its
 * screen, palette or exit status. The palette and the sprites are required, so a bad one ends the
 * program, while a bad picture only costs the background.
 */
#include "fribb/drawing/art_files.h"

#include <gmock/gmock.h>

#include "fribb_test.h"

namespace fribb {
namespace {

struct ArtFiles : FribbTest {
    void install(std::string_view name, const std::string& bytes) {
        support::writeBytes(drive('D') / name, bytes);
    }

    // The separator comes first, so the result can follow hand-written values directly.
    static std::string ones(int count) {
        std::string text;
        while (count-- > 0) {
            text += "\r\n1";
        }
        return text;
    }

    // The pattern must match the whole output, so it allows exactly one line.
    void expectRefusalNaming(const std::string& word) {
        testing::internal::CaptureStderr();
        launch();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("[^\n]*" + word + "[^\n]*\n"));
        EXPECT_EQ(exitStatus(), 1);
        EXPECT_FALSE(host.windowOpen);
    }
};

TEST_F(ArtFiles, PaletteReachesTheDisplayInOrder) {
    install("pal3.pal", "1 2 3\t63 0 7" + ones(762));
    launch();
    EXPECT_EQ(host.palette[0], (platform::Rgb{1, 2, 3}));
    EXPECT_EQ(host.palette[1], (platform::Rgb{63, 0, 7}));
    EXPECT_EQ(host.palette[255], (platform::Rgb{1, 1, 1}));
}

TEST_F(ArtFiles, SpriteZeroIsShadowMinusOneIsClearAndEdgesDoNotWrap) {
    // The 4 written values and 25,596 ones make 100 sprites of 256 pixels.
    install("bricks.spt", "0 -1 255 259" + ones(25'596));
    FrameBuffer frame(320, 200);
    frame.fill(0, 0, 320, 200, 9);
    paintSprite(frame, {316, 198}, loadSpriteSheet().value()[0]);
    // Only four columns fit at x 316. There 0 becomes 128, -1 leaves the 9, 255 stays and 259
    // wraps to 3.
    EXPECT_THAT(frame.row(198).last(5), testing::ElementsAre(9, 128, 9, 255, 3));
    // A fifth pixel running past the right edge would land here.
    EXPECT_EQ(frame.pixel(0, 199), 9);
}

TEST_F(ArtFiles, PictureRunsMayBeEmptyAndAreCutAtTheLastPixel) {
    // C0 is a run of none and C3 a run of three. The pixels before FF number 1 + 0 + 3 + 1 +
    // 63,993 = 63,998, so only two of its 63 fit.
    const std::string body = "\x05\xC0\x09\xC3\xC8\xBF" + std::string(63'993, '\x01') + "\xFF\x07";
    install("aqua1.pcx", std::string(128, '\xFF') + body);
    const FrameBuffer picture = readPicture("aqua1.pcx").value();
    EXPECT_THAT(picture.pixels().first(6), testing::ElementsAre(5, 200, 200, 200, 191, 1));
    EXPECT_THAT(picture.pixels().last(3), testing::ElementsAre(1, 7, 7));
}

TEST_F(ArtFiles, MissingOrShortPictureGivesAPlainBackground) {
    // The final C1 announces a run but has no colour byte after it, leaving the picture one pixel
    // short.
    install("aqua2.pcx", std::string(128 + 63'999, '\x01') + "\xC1");
    launch();
    EXPECT_EQ(pixelsOf(117), 64'000);
    std::filesystem::remove(drive('D') / "sunspot.pcx");
    type(" l ");
    EXPECT_TRUE(inGame());
    EXPECT_EQ(pixel(310, 190), 117);
}

TEST_F(ArtFiles, UnusablePaletteOrSpritesEndTheProgramWithTheirName) {
    for (const auto& [name, count] : {std::pair{"bricks.spt", 25'600}, {"pal3.pal", 768}}) {
        // One number too few, a letter in place of the last number, and a full count behind a
        // 40000.
        for (const std::string& damaged : {ones(count - 1), ones(count - 1) + "x", "40000" + ones(count)}) {
            install(name, damaged);
            expectRefusalNaming(name);
        }
        // bricks.spt stays missing in the second round, so the message must name pal3.pal even
        // then.
        std::filesystem::remove(drive('D') / name);
        expectRefusalNaming(name);
    }
}

TEST_F(ArtFiles, WithoutADisplayTheProgramSaysSo) {
    host.displayPresent = false;
    expectRefusalNaming("display");
}

}  // namespace
}  // namespace fribb
