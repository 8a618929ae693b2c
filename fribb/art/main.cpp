/*
 * Builds the game's art files from one Artwork. The recipe table pairs an output name with a
 * function that turns the artwork into that file's contents, and main hands the command line and
 * the table to compileArt. Pictures are painted into a Picture and then encoded together with the
 * artwork's palette.
 */
#include <array>
#include <string>
#include <vector>

#include "fribb/art/scene.h"
#include "tools/art/compiler.h"
#include "tools/art/formats.h"

namespace {

using namespace tools;

struct SpriteSlot {
    int number;
    const char* grid;
};

// The numbers index the sheet directly and unchecked, so they must stay below spriteCount. Numbers
// left out, such as 10, keep the empty 0 by 0 picture.
constexpr std::array<SpriteSlot, 22> spriteSlots{{
    {1, "redBrick"},   {2, "yellowBrick"}, {3, "greenBrick"}, {4, "blueBrick"},   {5, "violetBrick"},
    {6, "stoneBrick"}, {7, "emptyCell"},   {8, "flipper"},    {9, "flash"},       {11, "splat"},
    {12, "jellyfish"}, {13, "rocket"},     {14, "fribb"},     {15, "bunny"},      {16, "chick"},
    {17, "monster"},   {18, "cat"},        {19, "octopus"},   {20, "strawberry"}, {21, "robot"},
    {29, "sadBrick"},  {52, "cage"},
}};

constexpr int spriteCount = 100;
constexpr int spriteSize = 16;
constexpr int screenWidth = 320;
// 200 rows of pixelHeight 1.2 make up the 240 units of a scene.
constexpr int screenHeight = 200;

std::string paletteFile(const Artwork& art) { return paletteText(art.palette); }

std::string spriteSheet(const Artwork& art) {
    std::vector<Picture> sprites(spriteCount, Picture(0, 0));
    for (const auto& slot : spriteSlots) {
        sprites[slot.number] = art.grid(slot.grid);
    }
    return spriteText(sprites, spriteSize);
}

std::string title(const Artwork& art) {
    Picture picture(screenWidth, screenHeight);
    fribb::paintTitle(picture, art);
    return pcx256(picture, art.palette);
}

// Taking the painter as a template argument gives each backdrop a plain function with the
// signature that the table's other entries have.
template <auto paintScene>
std::string backdrop(const Artwork& art) {
    Picture picture(screenWidth, screenHeight);
    const Canvas canvas(picture, fribb::pixelHeight);
    paintScene(canvas, art.palette);
    fribb::paintBoardFrame(canvas, art.palette);
    return pcx256(picture, art.palette);
}

}  // namespace

int main(int argc, char* argv[]) {
    const Recipes recipes{
        {"pal3.pal", paletteFile},
        {"bricks.spt", spriteSheet},
        {"aqua2.pcx", title},
        {"sunspot.pcx", backdrop<fribb::paintSunnyHills>},
        {"aqua1.pcx", backdrop<fribb::paintUnderWater>},
        {"dstorm1.pcx", backdrop<fribb::paintDustStorm>},
    };
    return compileArt({argv, argv + argc}, recipes);
}
