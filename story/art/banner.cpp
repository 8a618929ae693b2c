/*
 * Paints the 207 by 70 banner from back to front: the shaded sky, dots and twinkles, the lettering
 * and last the quill. The letters begin as lists of points, which paintName slants, smooths and
 * thickens into one shape. Lettering and quill are drawn about origins of their own, and canvas.at
 * puts them in place.
 */
#include <vector>

#include "story/art/scenes.h"
#include "tools/art/canvas.h"
#include "tools/art/noise.h"

// The program's name, written on a night sky by a quill. It keeps to black, navy, grey and white.
namespace story {
namespace {

using namespace tools;

constexpr int bannerWidth = 207;
constexpr int bannerHeight = 70;

// The strokes of "Mabrelle", upright, with the baseline at y 0.
std::vector<Path> handwriting() {
    return {
        {{-5, -4}, {-2, 0}, {3, -5}, {5, -18}, {6, -31}},
        {{6, -31}, {10, -17}, {15, -5}},
        {{15, -5}, {20, -18}, {25, -31}},
        {{25, -31}, {25, -16}, {26, -3}, {29, 0}},
        {{46, -13}, {41, -15}, {35, -11}, {34, -3}, {38, 0}, {43, -3}, {46, -9}},
        {{46, -15},
         {46, -4},
         {48, 0},
         {52, -3},
         {58, -15},
         {60, -27},
         {57, -31},
         {54, -25},
         {54, -7},
         {57, 0},
         {63, -1},
         {66, -8},
         {64, -14}},
        {{64, -14}, {60, -14}, {55, -9}},
        {{72, -14}, {74, -14}, {74, -7}, {74, 0}},
        {{74, -6}, {77, -12}, {81, -15}, {84, -13}},
        {{90, -5},   {94, -6},   {98, -8},   {99, -13},  {95, -15},  {90, -10}, {91, -2},  {98, 0},
         {105, -5},  {111, -17}, {112, -27}, {109, -31}, {106, -24}, {107, -6}, {111, 0},  {117, -5},
         {123, -17}, {124, -27}, {121, -31}, {118, -24}, {119, -6},  {123, 0},  {130, -3}, {138, -8},
         {139, -13}, {135, -15}, {131, -10}, {132, -2},  {138, 0},   {146, -3}},
    };
}

void paintName(const Canvas& canvas, const Palette& palette) {
    constexpr double slant = 0.2;
    // The flourish under the baseline joins the same shape as the letters, so shadow and outline
    // run round both as one.
    Shape name = taper(curve({{4, 11}, {40, 8}, {100, 11}, {135, 11}, {154, 6}}), 0.6, 2);
    for (Path path : handwriting()) {
        for (Point& point : path) {
            // Above the baseline y is negative, so points there move right: one at y -31 by 6.2,
            // one at y 0 not at all.
            point.x -= slant * point.y;
        }
        const Shape line = stroke(curve(path), 1.7);
        // The second copy, one pixel to the right, thickens upright strokes more than level ones,
        // as a broad nib does.
        name = name | line | line.moved({1, 0});
    }
    // Shadow, outline and white face must come in this order, as each covers most of the one
    // before.
    canvas.paint(name.moved({1.5, 1.5}).grown(0.5), palette['k']);
    canvas.paint(name.grown(0.35), palette['N']);
    canvas.paint(name, palette['W']);
}

// The nib is at the origin and the feather points up.
void paintQuill(const Canvas& canvas, const Palette& palette) {
    const Shape vane = blob({{0, -14}, {-7, -24}, {-8, -40}, {-1, -54}, {8, -62}, {10, -46}, {8, -27}}) -
                       taper({{-9, -38}, {-3, -30}}, 2.5, 0) - taper({{12, -42}, {5, -34}}, 2.5, 0);
    const Shape shaft = taper(curve({{0, -5}, {0, -22}, {2, -42}, {6, -57}}), 2, 0.5);
    canvas.paint(vane, palette['W'], palette['k']);
    // Subtracting a copy moved to the left leaves a strip of shade along the right edge.
    canvas.paint(vane - vane.moved({-4, -1}), palette['N']);
    canvas.paint(taper({{0, 0}, {0, -14}}, 0.8, 3.5), palette['W'], palette['k']);
    canvas.paint(shaft & vane, palette['k']);
}

}  // namespace

Picture paintBanner(const Artwork& art) {
    const Palette& palette = art.palette;
    Picture picture(bannerWidth, bannerHeight);
    const Canvas canvas(picture);
    canvas.fill(shaded(
        {palette['k'], palette['b']}, [](Point p) { return 0.35 + p.y / 30; }, 1));
    // The dots keep to y 2 to 14, above the lettering: with the baseline at 47 and a height of 31
    // times 1.03, its tops lie near y 15.
    for (const Point place : scatter(22, {{50, 2}, {bannerWidth - 2, 14}}, 1)) {
        canvas.paint(disc(place, 0.6), palette['N']);
    }
    picture.stamp(art.grid("twinkle"), 6, 7);
    picture.stamp(art.grid("twinkle"), 93, 12);
    picture.stamp(art.grid("twinkle"), 157, 8);
    picture.stamp(art.grid("twinkle"), 193, 54);
    paintName(canvas.at({14, 47}, 1.03), palette);
    paintQuill(canvas.at({173, 53}, 0.88, 17), palette);
    return picture;
}

}  // namespace story
