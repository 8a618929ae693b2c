/*
 * Draws one cell of the board, either as a black square or by copying a ready-made block image.
 * The images, one plain and one selected for each colour, are computed pixel by pixel on the first
 * draw and kept for the rest of the run. The sign of a cell's value chooses between the two sets.
 */
#include "grumbix/drawing/blocks.h"

#include <array>

#include "grumbix/drawing/palette.h"
#include "grumbix/rules/playfield.h"
#include "grumbix/runtime/graphics.h"

namespace grumbix {
namespace {

constexpr int rimWidth = 3;
constexpr Box face{rimWidth, rimWidth, cellSize - 1 - rimWidth, cellSize - 1 - rimWidth};

enum class Form { plain, selected };

struct BlockImages {
    std::array<Image, blockColours> selected;
    std::array<Image, blockColours> plain;
};

// The face is chequered. The rim is lit from the top left, or from the bottom right to look pressed.
bool isBright(Point pixel, Form form) {
    const int diagonal = pixel.x + pixel.y;
    // Neighbouring pixels differ by one in x + y, so odd and even sums alternate both across and
    // down.
    if (face.contains(pixel)) {
        return diagonal % 2 != 0;
    }
    // Pixels on the diagonal itself, where x + y is cellSize - 1, go with the lower right half.
    const bool inUpperLeftHalf = diagonal < cellSize - 1;
    return inUpperLeftHalf == (form == Form::plain);
}

Image makeBlockImage(int blockColour, Form form) {
    Image image(cellSize, cellSize);
    for (int y = 0; y < cellSize; ++y) {
        for (int x = 0; x < cellSize; ++x) {
            const bool bright = isBright({x, y}, form);
            image.setPixel(x, y, bright ? colour::brightTone(blockColour) : colour::darkTone(blockColour));
        }
    }
    return image;
}

BlockImages makeBlockImages() {
    BlockImages images;
    for (int blockColour = 1; blockColour <= blockColours; ++blockColour) {
        images.selected[blockColour - 1] = makeBlockImage(blockColour, Form::selected);
        images.plain[blockColour - 1] = makeBlockImage(blockColour, Form::plain);
    }
    return images;
}

}  // namespace

void drawBlock(Point corner, int value) {
    static const BlockImages images = makeBlockImages();
    // The empty cell has to be dealt with before the lookup, where a 0 would give the index -1.
    if (value == emptyCell) {
        fillBox({corner.x, corner.y, corner.x + cellSize - 1, corner.y + cellSize - 1}, colour::black);
    } else {
        // Colours count from 1 and the arrays from 0: value 3 takes plain[2], and -3 takes
        // selected[2]. A value beyond blockColours either way would run off the array.
        putImage(corner, value > 0 ? images.plain[value - 1] : images.selected[-value - 1]);
    }
}

}  // namespace grumbix
