/*
 * Builds the plain art and the saved files, brings the program to a wanted state and reads its
 * screen back. The constructor writes the art before a test can launch the program. The helpers
 * build on one another: loseWith and makeLastMatchOf use play, which uses openMenu, which uses
 * launch. Since sprite n is painted in colour 150 + n, single pixels are enough to recover the
 * board and the flipper.
 */
#include "fribb_test.h"

#include <algorithm>

#include "fribb/run.h"

namespace fribb {
namespace {

std::string textOf(const std::vector<long long>& values) {
    std::string text;
    for (const long long value : values) {
        text += std::to_string(value) + ' ';
    }
    return text;
}

std::string plainSprites() {
    std::vector<long long> values;
    for (int sprite = 0; sprite < 100; ++sprite) {
        const int width = sprite > 9 || sprite == 8 ? 16 : 8;
        const int height = sprite == 8 ? 1 : width;
        for (int pixel = 0; pixel < 256; ++pixel) {
            // The remainder is the pixel's column and the quotient its row, so sprite 8 gets a
            // single line of 16 pixels.
            values.push_back(pixel % 16 < width && pixel / 16 < height ? FribbTest::inkOf(sprite) : -1);
        }
    }
    return textOf(values);
}

// A blank header, then one byte per pixel. This works only for colours below 192, since higher
// bytes are read as run lengths.
std::string plainPicture(int colour) { return std::string(128 + 64'000, static_cast<char>(colour)); }

}  // namespace

std::string savedGame(const Sketch& board, const Fields& changes) {
    std::vector<long long> values;
    for (const auto& row : boardOf(board)) {
        values.insert(values.end(), row.begin(), row.end());
    }
    // These fill places 300 to 306, after 20 rows of 15 cells: the flipper's row and column, the
    // difficulty and its four periods.
    values.insert(values.end(), {19, 0, 1, 20, 15, 10, 6});
    // Score, level, colours and counters become zero, and the 2 pushed next lands exactly at place
    // 430.
    values.resize(field::mode);
    values.push_back(2);
    for (const auto& [place, value] : changes) {
        // Changes come last and so override anything above. A place past the end throws instead of
        // lengthening the file.
        values.at(place) = value;
    }
    return textOf(values);
}

std::string storedNames(const std::vector<std::string>& names) {
    std::string bytes;
    for (std::string name : names) {
        // Cuts or pads the name to 15 characters, then adds five zero bytes.
        name.resize(15, ' ');
        name.resize(20, '\0');
        bytes += name;
    }
    bytes.resize(200, '\0');
    return bytes;
}

FribbTest::FribbTest() {
    support::writeBytes(drive('D') / "pal3.pal", textOf(std::vector<long long>(768, 31)));
    support::writeBytes(drive('D') / "bricks.spt", plainSprites());
    support::writeBytes(drive('D') / "aqua2.pcx", plainPicture(titleInk));
    support::writeBytes(drive('D') / "sunspot.pcx", plainPicture(sunInk));
    support::writeBytes(drive('D') / "aqua1.pcx", plainPicture(waterInk));
    support::writeBytes(drive('D') / "dstorm1.pcx", plainPicture(dustInk));
}

void FribbTest::launch() {
    reboot();
    start(run);
}

void FribbTest::openMenu() {
    launch();
    press(key::space);
}

void FribbTest::play(const std::string& saved) {
    store("BRICK.SAV", saved);
    openMenu();
    // The r restores, and the spaces close the message and the level box.
    type("r  ");
    ASSERT_TRUE(inGame());
}

void FribbTest::loseWith(long long score) {
    // Place periods + 1 belongs to difficulty 1. At zero the next row is due at once and pushes
    // the full column over the top.
    play(savedGame(tower(), {{field::score, score}, {field::periods + 1, 0}}));
    ASSERT_TRUE(waitUntil([&] { return says(112, 93, "Game Over"); }));
}

// Returns as the flash of the match ends. The score is then 1100.
void FribbTest::makeLastMatchOf(int level) {
    // The long period keeps new rows from rising during the test.
    Fields fields{{field::level, level}, {field::score, 1000}, {field::periods + 1, 1000}};
    for (int counter = field::shapeColour; counter < field::total; ++counter) {
        fields[counter] = 200;
    }
    play(savedGame({"1211"}, fields));
    // Swaps the first two cells, turning "1211" into "2111", a match worth 100 points.
    queueKey(key::space);
    wait(500ms);
}

int FribbTest::pixelsOf(int colour) const {
    return static_cast<int>(std::ranges::count(screen().pixels(), colour));
}

Board FribbTest::shownBoard() const {
    Board board{};
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 15; ++column) {
            // Takes the bottom right pixel of each cell, which the flipper's line along the top
            // never covers.
            const int sprite = pixel(107 + 8 * column, 7 + 8 * row) - inkOf(0);
            board[row][column] = sprite == 7 ? 0 : sprite;
        }
    }
    return board;
}

bool FribbTest::flipperIsAt(int row, int column) const {
    // Both ends must be in place and no further flipper pixels may exist, so a trail left behind
    // fails too.
    return pixel(100 + 8 * column, 8 * row) == inkOf(8) && pixel(115 + 8 * column, 8 * row) == inkOf(8) &&
           pixelsOf(inkOf(8)) == 16;
}

}  // namespace fribb
