/*
 * Paints the sunny backdrop from back to front: a sky with rays, a smiling sun, two clouds,
 * layered hills with a cottage and trees, and three large sunflowers nearest the eye. The sky is
 * computed in scene coordinates, while the objects are drawn about their own origin and placed
 * through canvas.at. The sky's rays and the sun share sunCentre, so moving it moves both.
 */
#include <cmath>

#include "fribb/art/scene.h"
#include "tools/art/noise.h"

namespace fribb {
namespace {

using namespace tools;

constexpr Point sunCentre{273, 54};

void paintSky(const Canvas& canvas, const Palette& palette) {
    canvas.fill(shaded(palette.ramp("sky"), [](Point p) {
        const Point fromSun = p - sunCentre;
        // The x of the unit vector is positive for half of each turn, so multiplying the angle by
        // 14 gives 14 bright rays with equal gaps. A whole multiple is needed, or a seam would
        // show where the angle wraps.
        const double beam = polar(1, fromSun.angle() * 14).x > 0 ? 0.07 : 0;
        // The glow adds 1.1 at the sun's centre and about 0.4 at 62 units away.
        return 0.05 + p.y / 330 + 1.1 * std::exp(-fromSun.length() / 62) + beam;
    }));
}

void paintSun(const Canvas& canvas, const Palette& palette) {
    const Ramp& heat = palette.ramp("sun");
    const Shape flame = taper(curve({{26, 0}, {34, 1.5}, {40, -1}, {45, 0.5}}), 12, 0.5);
    for (int degrees = 0; degrees < 360; degrees += 30) {
        // The back flames are smaller and turned by 15 degrees, half of the 30 degree step, so
        // they show between the front ones.
        canvas.at({}, 0.88, degrees + 15).paint(flame, heat[1], heat[0]);
    }
    for (int degrees = 0; degrees < 360; degrees += 30) {
        // The light is measured along the flame's own x axis, so it fades outwards at any turn:
        // 0.75 at the root, x 26, and about 0.28 at the tip, x 45.
        canvas.at({}, 1, degrees)
            .paint(flame, shaded(heat, [](Point p) { return (56 - p.x) / 40; }), heat[0]);
    }
    const auto glow = [](Point p) { return 1.1 - (p - Point{-8, -10}).length() / 52; };
    // With a radius of 28 the disc covers the flames' roots, which start at 26. It must therefore
    // follow both rings.
    canvas.paint(disc({}, 28), shaded(heat, glow), heat[0]);

    for (const Canvas& side : {canvas, canvas.mirrored()}) {
        side.paint(ellipse({17, 6}, 5.5, 4), palette['a']);
        for (const Point freckle : {Point{15, 5}, {19, 4.5}, {17.5, 7.5}}) {
            side.paint(disc(freckle, 0.8), palette['o']);
        }
        side.paint(stroke(curve({{5, -15}, {10, -17.5}, {15, -15}}), 1.5), palette['o']);
    }
    // The eyes are placed one by one instead of mirrored, because mirroring would flip the gaze
    // and make the sun squint.
    paintEye(canvas.at({-9.5, -5}, 6), palette, {-0.25, 0.2});
    paintEye(canvas.at({9.5, -5}, 6), palette, {-0.25, 0.2});
    const Shape mouth = ellipse({0, 7}, 10, 12) - ellipse({0, 2}, 16, 6.5);
    canvas.paint(mouth, palette['1'], palette['2']);
    canvas.paint(ellipse({0, 18}, 6, 4.5) & mouth, palette['e']);
}

void paintCloud(const Canvas& canvas, const Palette& palette) {
    const Shape puffs = disc({-13, -5}, 8) | disc({-1, -10}, 11) | disc({13, -5}, 8);
    const Shape cloud = (puffs | box({-28, -6}, {27, 3}, 4.5)) & box({-30, -30}, {30, 3});
    const Ramp& white = palette.ramp("cloud");
    canvas.paint(cloud, white[0], white[0]);
    // A copy moved right and up leaves a strip of the colour below it along the lower left edge.
    // The cut with the cloud keeps the copy inside the outline.
    canvas.paint(cloud & cloud.moved({1, -1.5}), white[1]);
    canvas.paint(cloud & cloud.moved({2, -3.5}), white[2]);
}

void paintTree(const Canvas& canvas, const Palette& palette) {
    canvas.paint(taper({{0, 0}, {0, -12}}, 4, 2.5), palette['t'], palette['9']);
    const Shape crown = disc({-5, -14}, 6) | disc({5, -14}, 6) | disc({0, -20}, 7);
    canvas.paint(crown, rounded(crown, {palette['4'], palette['g'], palette['G']}, 9), palette['4']);
    for (const Point apple : {Point{-5, -14}, {2, -21}, {5, -13}}) {
        canvas.paint(disc(apple, 1.3), palette['e']);
    }
}

void paintCottage(const Canvas& canvas, const Palette& palette) {
    canvas.paint(box({6, -30}, {10, -18}), palette['N'], palette['9']);
    canvas.paint(box({-13, -14}, {13, 0}), gradient({palette['s'], palette['$']}, -15, -9), palette['9']);
    const Shape roof = polygon({{-17, -14}, {-10, -25}, {10, -25}, {17, -14}});
    canvas.paint(roof, gradient({palette['e'], palette['R'], palette['r']}, -26, -14), palette['1']);
    canvas.paint(box({-8, -9}, {-3, 0}), palette['T'], palette['9']);
    canvas.paint(box({3, -9}, {9, -4}), palette['c'], palette['9']);
}

// The origin is the middle of the flower.
void paintSunflower(const Canvas& canvas, const Palette& palette) {
    // The stem is 50 long so that it runs off the foot of the screen: the flower at y 192 with
    // scale 1.1 ends near 247, past 240.
    canvas.paint(stroke(curve({{0, 0}, {2, 20}, {0, 50}}), 2.2), palette['G'], palette['4']);
    const Shape leaf = blob({{2, 24}, {6, 17}, {15, 15}, {11, 22}});
    canvas.paint(leaf, palette['G'], palette['4']);
    // Mirroring about x 2 brings the leaf's root from x 2 to x 0, still on the stem and 6 units
    // lower than its partner.
    canvas.at({2, 6}).mirrored().paint(leaf, palette['G'], palette['4']);
    for (int degrees = 0; degrees < 360; degrees += 36) {
        canvas.at({}, 1, degrees).paint(ellipse({8.5, 0}, 4.5, 2.4), palette['Y'], palette['o']);
    }
    canvas.paint(disc({}, 5), rounded(disc({}, 5), {palette['9'], palette['t'], palette['T']}, 7),
                 palette['9']);
}

void paintMeadow(const Canvas& canvas, const Palette& palette) {
    const Ramp& grass = palette.ramp("meadow");
    paintGround(canvas, {{0, 180}, {40, 174}, {110, 190}, {200, 180}, {262, 166}, {320, 178}},
                palette.ramp("farHills"), 30);
    paintGround(canvas, {{0, 206}, {60, 196}, {150, 210}, {250, 194}, {320, 190}}, grass, 60);
    paintCottage(canvas.at({253, 203}), palette);
    paintTree(canvas.at({280, 200}), palette);
    paintTree(canvas.at({78, 205}, 0.9), palette);
    paintGround(canvas, {{0, 216}, {70, 222}, {160, 214}, {250, 222}, {320, 212}}, grass, 32);

    // Roots start at y 224, just below the lowest skyline point of the nearest hill, 222, so no
    // tuft stands in the air.
    for (const Point root : scatter(36, {{0, 224}, {sceneWidth, sceneHeight}}, 3)) {
        canvas.at(root).paint(stroke({{-2, -3}, {0, 0}, {2, -4}}, 1.1), grass[1]);
    }
    for (int i = 0; i < 11; ++i) {
        // The middles start from x 72 to 262 before the random shift, which leaves the sides to
        // the sunflowers.
        const Point centre{72 + 19 * i + 8 * chance(i), 223 + 13 * chance(i, 1)};
        canvas.paint(star(centre, 5, 2.6, 1).grown(0.9), palette[i % 3 == 0 ? 'i' : 'W'], grass[1]);
        canvas.paint(disc(centre, 1.2), palette['O']);
    }
}

}  // namespace

void paintSunnyHills(const Canvas& canvas, const Palette& palette) {
    paintSky(canvas, palette);
    paintSun(canvas.at(sunCentre, 1, -6), palette);
    paintCloud(canvas.at({298, 119}, 0.75), palette);
    paintCloud(canvas.at({243, 110}, 0.55), palette);
    paintMeadow(canvas, palette);
    paintSunflower(canvas.at({19, 192}, 1.1, -5), palette);
    paintSunflower(canvas.at({48, 208}, 0.95, 6), palette);
    paintSunflower(canvas.at({302, 210}, 1, 5), palette);
}

}  // namespace fribb
