/*
 * Paints the underwater backdrop from back to front: water with light shafts, a distant ridge and
 * minnows, then two banks of sand with plants and creatures, and last the fish and bubbles. The
 * helpers draw about a local origin, except paintKelp, which takes its root in scene units. Colour
 * ramps are passed in or picked by name, so one drawing serves several differently coloured fish
 * and corals.
 */
#include <algorithm>
#include <string>

#include "fribb/art/scene.h"
#include "tools/art/noise.h"

namespace fribb {
namespace {

using namespace tools;

void paintWater(const Canvas& canvas, const Palette& palette) {
    const Ramp& sea = palette.ramp("sea");
    canvas.fill(shaded(sea, [](Point p) {
        const double depth = p.y / sceneHeight;
        // The noise depends only on the direction seen from a point beyond the top right corner,
        // so its value is constant along lines from there. Scaling and clamping give 0 for noise
        // up to 0.5 and 1 from 0.75, which separates the shafts.
        const double shaft = std::clamp(noise({(p - Point{330, -150}).angle() / 2.2, 0}) * 4 - 2, 0.0, 1.0);
        // The ripples fade out at a tenth of the depth, y 24.
        const double ripple = noise({p.x / 11, p.y / 2.5}) * std::max(0.3 - depth * 3, 0.0);
        // The base light falls from 0.76 at the surface to 0.14 at the bottom, and the shafts fade
        // with it.
        return 0.76 - 0.62 * depth + 0.14 * shaft * (1 - depth) + ripple;
    }));
    paintGround(canvas,
                {{0, 178}, {30, 186}, {70, 176}, {130, 204}, {200, 200}, {250, 174}, {290, 184}, {320, 168}},
                {sea[1], sea[2], sea[3], sea[4]}, 30);
    const Shape minnow = ellipse({}, 4.5, 2) | polygon({{3, 0}, {8, -3}, {8, 3}});
    for (const Point place : {Point{240, 102}, {255, 96}, {253, 110}, {269, 104}, {238, 117}, {272, 118}}) {
        canvas.at(place).paint(minnow, sea[6]);
    }
}

// It faces left.
void paintFish(const Canvas& canvas, const Palette& palette, const std::string& hue,
               const std::string& finHue) {
    const Ramp& scales = palette.ramp(hue);
    const Ramp& fins = palette.ramp(finHue);
    // Fins come before the body, which then covers their roots and outlines there.
    for (const Shape& fin : {blob({{18, 0}, {28, -12}, {37, -15}, {33, 0}, {37, 15}, {28, 12}}),
                             blob({{-10, -15}, {0, -26}, {15, -24}, {14, -10}}),
                             blob({{-2, 15}, {6, 24}, {14, 21}, {12, 10}})}) {
        canvas.paint(fin, rounded(fin, fins, 5), palette['k']);
    }
    const Shape body =
        blob({{-26, 1}, {-18, -13}, {-2, -18}, {14, -12}, {24, 0}, {14, 12}, {-2, 18}, {-18, 14}});
    canvas.paint(body, rounded(body, scales, 14), palette['k']);
    for (const double x : {-18, -4}) {
        // The ring's right-hand arc makes the stripe: the box cuts away the left part, and the cut
        // with the body trims the ends. For x -18 the stripe's outer edge crosses the middle at x
        // 2, for x -4 at x 16.
        const Shape stripe = disc({x, 0}, 20).rim(4.5) & body & box({x + 4, -20}, {30, 20});
        // Shading comes from the body's shape, not the stripe's, so the stripe follows the
        // roundness of the fish. The fin ramp needs at least five colours.
        canvas.paint(stripe, rounded(body, {fins[1], fins[2], fins[3], fins[4], fins[4]}, 14));
    }
    canvas.paint(blob({{-5, 4}, {5, 2}, {7, 8}, {2, 11}}), fins[2], scales[0]);
    canvas.paint(stroke(curve({{-24, 5}, {-19, 8}, {-13, 6}}), 1.6), scales[0]);
    paintEye(canvas.at({-14, -4}, 6), palette, {-0.25, 0});
}

void paintBubble(const Canvas& canvas, const Palette& palette, double radius) {
    // The transparent fill leaves just the outline, so whatever lies behind the bubble stays
    // visible.
    canvas.paint(disc({}, radius), transparent, palette['~']);
    canvas.paint(disc({-radius / 3, -radius / 3}, radius / 3.5), palette['W']);
}

void paintKelp(const Canvas& canvas, const Palette& palette, Point root, int bends) {
    Path stem;
    for (int bend = 0; bend <= bends; ++bend) {
        // The stem rises 13 units per bend and swings 2 to either side. Nine bends give ten points
        // and a height of 117.
        stem.push_back(root + Point{bend % 2 == 0 ? -2.0 : 2.0, -13.0 * bend});
    }
    const Shape frond = taper(curve(stem), 7, 2);
    canvas.paint(frond, rounded(frond, {palette['4'], palette['g'], palette['G'], palette['h']}, 5),
                 palette['4']);
}

void paintCoral(const Canvas& canvas, const Ramp& hue) {
    const auto branch = [](const Path& path) { return taper(curve(path), 5.5, 4); };
    // The branches start on or close to one another and are joined into one shape, so a single
    // outline runs round the coral.
    const Shape coral = branch({{0, 0}, {-1, -16}, {2, -32}}) | branch({{0, -6}, {-11, -13}, {-14, -26}}) |
                        branch({{0, -9}, {10, -14}, {14, -25}}) | branch({{-1, -20}, {-6, -25}, {-6, -31}}) |
                        branch({{-10, -12}, {-17, -12}, {-21, -17}}) |
                        branch({{9, -13}, {16, -11}, {20, -15}});
    canvas.paint(coral, rounded(coral, hue, 3.5), hue[0]);
}

void paintChest(const Canvas& canvas, const Palette& palette) {
    canvas.paint(box({-15, -27}, {15, -10}, 4), palette['T'], palette['k']);
    // From here the order builds the depth: the dark inside goes over the lid, the gold over the
    // inside, and the front box over the gold's lower half.
    canvas.paint(box({-12, -24}, {12, -10}, 2), palette['9']);
    const Shape gold = disc({-7, -12}, 6) | disc({1, -14}, 6.5) | disc({8, -11}, 6);
    canvas.paint(gold, shaded(
                           palette.ramp("yellow"), [](Point p) { return 0.2 + 0.7 * noise(p * 0.6); }, 0));
    canvas.paint(box({-15, -12}, {15, 2}), gradient({palette['s'], palette['T'], palette['t']}, -14, 2),
                 palette['k']);
    for (const double x : {-10, 10}) {
        canvas.paint(box({x - 1, -12}, {x + 1, 2}), palette['y'], palette['9']);
    }
    canvas.paint(box({-2, -11}, {2, -6}), palette['Y'], palette['9']);
}

void paintCrab(const Canvas& canvas, const Palette& palette) {
    const Ramp& red = palette.ramp("red");
    for (const Canvas& side : {canvas, canvas.mirrored()}) {
        const Shape legs = stroke({{6, 1}, {13, 2}, {15, 6}}, 1.6) | stroke({{5, 3}, {9, 5}, {10, 8}}, 1.6);
        // The wedge has its tip near the disc's centre and opens upwards, which leaves two
        // pincers.
        const Shape claw = disc({15, -10}, 4.5) - polygon({{15, -9}, {13, -17}, {19, -16}});
        side.paint(legs | stroke({{8, -1}, {13, -3}, {15, -7}}, 2) | claw, red[2], red[0]);
    }
    // The body follows the limbs to cover their inner ends.
    canvas.paint(ellipse({}, 10, 6), rounded(ellipse({}, 10, 6), red, 6), red[0]);
    canvas.paint(stroke(curve({{-3.5, 0}, {0, 2}, {3.5, 0}}), 1.2), red[0]);
    paintEye(canvas.at({-4, -7}, 3), palette, {0, -0.1});
    paintEye(canvas.at({4, -7}, 3), palette, {0, -0.1});
}

void paintSeaBed(const Canvas& canvas, const Palette& palette) {
    const Ramp& sand = palette.ramp("seaBed");
    paintGround(canvas, {{0, 208}, {60, 214}, {150, 212}, {240, 206}, {320, 212}},
                {sand[1], sand[2], sand[3], sand[4]}, 16);
    paintGround(canvas, {{0, 226}, {70, 220}, {160, 224}, {250, 219}, {320, 226}}, sand, 44);
    // No skyline point of the near bank lies below y 226, so grains from there down land on sand.
    for (const Point grain : scatter(70, {{0, 226}, {sceneWidth, sceneHeight}}, 5)) {
        canvas.paint(ellipse(grain, 1.2, 0.6), sand[3]);
    }
    paintKelp(canvas, palette, {4, 232}, 9);
    paintKelp(canvas, palette, {15, 236}, 4);
    // This kelp and the one at x 231 fill the narrow gaps beside the board's rail, which spans x
    // 95 to 225.
    paintKelp(canvas, palette, {89, 222}, 7);
    paintKelp(canvas, palette, {231, 220}, 5);
    paintKelp(canvas, palette, {314, 232}, 11);
    paintCoral(canvas.at({42, 230}), palette.ramp("pink"));
    paintCoral(canvas.at({296, 235}, 0.85), palette.ramp("violet"));
    paintChest(canvas.at({256, 229}), palette);
    paintCrab(canvas.at({160, 226}), palette);
    const Shape starfish = star({}, 5, 7, 2.4).grown(1.3);
    canvas.at({108, 228}, 1, 15).paint(starfish, rounded(starfish, palette.ramp("orange"), 3), palette['2']);
    canvas.at({208, 231}, 0.75, -20)
        .paint(starfish, rounded(starfish, palette.ramp("pink"), 3), palette['8']);
}

}  // namespace

void paintUnderWater(const Canvas& canvas, const Palette& palette) {
    paintWater(canvas, palette);
    paintSeaBed(canvas, palette);
    paintFish(canvas.at({270, 56}, 1, 5), palette, "violet", "yellow");
    // Fish are drawn facing left, so the mirrored one swims to the right.
    paintFish(canvas.at({66, 186}, 0.42).mirrored(), palette, "orange", "yellow");
    paintFish(canvas.at({278, 180}, 0.42), palette, "yellow", "blue");
    paintBubble(canvas.at({237, 46}), palette, 2);
    paintBubble(canvas.at({240, 33}), palette, 3.2);
    paintBubble(canvas.at({235, 17}), palette, 4.5);
    paintBubble(canvas.at({246, 190}), palette, 2);
    paintBubble(canvas.at({250, 176}), palette, 3);
    paintBubble(canvas.at({28, 182}), palette, 3);
}

}  // namespace fribb
