/*
 * Paints the dust storm backdrop from back to front: sky, mesas, two dunes, wind, a grinning
 * whirlwind, then a hat, cacti and tumbleweeds. The helpers draw about a local origin with y
 * pointing down, and paintDustStorm places most of them with canvas.at, giving a position, a scale
 * and a turn in degrees. Later paint covers earlier paint, so the order of its calls decides what
 * stands in front.
 */
#include "fribb/art/scene.h"
#include "tools/art/noise.h"

namespace fribb {
namespace {

using namespace tools;

void paintSky(const Canvas& canvas, const Palette& palette) {
    canvas.fill(shaded(palette.ramp("dust"), [](Point p) {
        // Lines of equal drift climb to the right, about 58 units over the width of the scene, and
        // the noise bends them. Dividing drift by 9 but x by 70 stretches the dust into long, thin
        // streaks.
        const double drift = p.y + 0.18 * p.x + 22 * noise(p * 0.02);
        return 0.02 + p.y / 270 + 0.2 * noise({p.x / 70, drift / 9}) + 0.06 * noise({p.x / 30, drift / 3});
    }));
}

void paintMesa(const Canvas& canvas, const Palette& palette) {
    // The base lies at y 0. The calls put it a few units below the far dune's skyline, so the dune
    // hides the flat edge.
    const Shape rock = polygon({{-36, 0},
                                {-22, -13},
                                {-19, -33},
                                {-6, -35},
                                {8, -34},
                                {10, -22},
                                {14, -22},
                                {15, -31},
                                {20, -30},
                                {22, -12},
                                {38, 0}});
    canvas.paint(rock, shaded(palette.ramp("mesa"), [](Point p) {
                     // Before the noise this falls from 1.15 at the left edge to -0.08 at the
                     // right, so the light comes from the left. The noise changes far faster down
                     // than across, which gives level strata.
                     return 0.55 - p.x / 60 + 0.35 * noise({p.x / 40, p.y / 2});
                 }));
}

void paintCactus(const Canvas& canvas, const Palette& palette) {
    const Shape cactus = stroke(curve({{0, 0}, {0, -24}, {2, -46}}), 9) |
                         stroke(curve({{0, -16}, {-10, -19}, {-11, -33}}), 6.5) |
                         stroke(curve({{0, -23}, {11, -26}, {13, -38}}), 6.5);
    canvas.paint(cactus, rounded(cactus, {palette['4'], palette['g'], palette['G']}, 7), palette['k']);
    for (const Point spine : scatter(60, cactus.bounds, 2)) {
        // The points fill the whole bounding box; the cut with the cactus drops those between the
        // arms.
        canvas.paint(disc(spine, 0.6) & cactus, palette['h']);
    }
    canvas.paint(star({3, -51}, 5, 3, 1.4).grown(0.8), palette['P'], palette['8']);
}

void paintTumbleweed(const Canvas& canvas, const Palette& palette) {
    canvas.paint(ellipse({-2, 13}, 10, 1.8), palette.ramp("dune")[2]);
    for (int twig = 0; twig < 7; ++twig) {
        const Shape loop = ellipse({chance(twig), 0}, 9, 3 + 5 * chance(twig, 1));
        // Steps of 53 degrees give seven different slants: 0, 53, 106, 159, 32, 85 and 138,
        // leaving out half turns.
        canvas.at({}, 1, 53 * twig).paint(loop.rim(1), palette[twig < 4 ? '9' : 't']);
    }
}

void paintHat(const Canvas& canvas, const Palette& palette) {
    const Shape crown = blob({{-6, 0}, {-5, -9}, {0, -8}, {5, -9}, {6, 0}});
    canvas.paint(crown, palette['$'], palette['k']);
    canvas.paint(crown & box({-8, -3.5}, {8, 0}), palette['R']);
    canvas.paint(stroke(curve({{-12, -3}, {-7, 1}, {7, 1}, {12, -3}}), 2.6), palette['$'], palette['k']);
}

// Rings of dust, stacked from the ground up along a swaying line.
void paintWhirlwind(const Canvas& canvas, const Palette& palette) {
    const Ramp& dust = palette.ramp("dust");
    const Path spine = curve({{262, 206}, {274, 160}, {264, 110}, {275, 62}, {272, 18}});
    for (const Point centre : spine) {
        const double rise = (spine.front().y - centre.y) / (spine.front().y - spine.back().y);
        // Rise is 0 at the ground and 1 at the top. Squaring it keeps the foot narrow: half way up
        // the radius is 4 + 9.5 = 13.5 before the random part, against 42 at the top.
        const double radius = 4 + 38 * rise * rise + 3 * chance(static_cast<int>(centre.y));
        const auto light = [=](Point p) {
            return 0.84 - 0.22 * p.x / radius + 0.3 * (noise({p.x / 14 + centre.y, p.y / 1.5}) - 0.5);
        };
        canvas.at(centre, 1, -5).paint(ellipse({}, radius, 6 + radius / 7), shaded(dust, light), dust[6]);
    }
    canvas.at(spine.back(), 1, -5)
        .paint(ellipse({0, -1}, 34, 7), gradient({dust[4], dust[7], dust[10]}, -7, 6));

    const Canvas face = canvas.at({274, 52}, 1, -5);
    // Mirroring flips the gaze too, so both pupils turn towards the nose.
    for (const Canvas& side : {face, face.mirrored()}) {
        paintEye(side.at({9, 0}, 6.5), palette, {-0.2, 0.15});
        side.paint(taper(curve({{4, -10}, {10, -13}, {16, -11}}), 2.8, 1.6), palette['9']);
    }
    const Shape grin = blob({{-11, 11}, {0, 13}, {12, 9}, {7, 19}, {-4, 20}});
    face.paint(grin, palette['1'], palette['k']);
    // Taking away a copy 3.5 units lower leaves a strip of teeth under the upper lip.
    face.paint(grin - grin.moved({0, 3.5}), palette['W']);
    for (const Point puff : {Point{250, 208}, {274, 207}, {256, 203}, {268, 203}, {262, 209}}) {
        canvas.paint(disc(puff, 6), rounded(disc(puff, 6), {dust[11], dust[17], dust[19]}, 6), dust[9]);
    }
}

void paintWind(const Canvas& canvas, const Palette& palette) {
    const Ramp& dust = palette.ramp("dust");
    const Shape gust = taper(curve({{-34, 3}, {-16, 0}, {2, 1}, {11, -3}, {8, -8}, {4, -5}}), 0.6, 1.6);
    for (const Point place : {Point{70, 182}, {132, 212}, {300, 112}, {238, 92}, {214, 220}}) {
        canvas.at(place).paint(gust, dust.back());
    }
    for (const Point grain : scatter(170, {{0, 0}, {sceneWidth, sceneHeight}}, 8)) {
        canvas.paint(stroke({grain, grain + Point{3, -0.5}}, 0.9), dust[16]);
    }
}

}  // namespace

void paintDustStorm(const Canvas& canvas, const Palette& palette) {
    const Ramp& sand = palette.ramp("dune");
    paintSky(canvas, palette);
    paintMesa(canvas.at({62, 208}, 0.95), palette);
    paintMesa(canvas.at({304, 204}, 0.9), palette);
    paintMesa(canvas.at({180, 212}, 0.7), palette);
    paintGround(canvas, {{0, 200}, {70, 206}, {150, 207}, {230, 202}, {320, 199}}, sand, 44);
    paintGround(canvas, {{0, 218}, {60, 226}, {140, 217}, {230, 228}, {320, 216}}, sand, 30);
    // Wind comes before the whirlwind: the gust at x 300 begins at 266 and has to pass behind the
    // funnel.
    paintWind(canvas, palette);
    paintWhirlwind(canvas, palette);
    paintHat(canvas.at({300, 92}, 1, 25), palette);
    paintCactus(canvas.at({24, 232}), palette);
    paintCactus(canvas.at({302, 234}, 0.65), palette);
    paintTumbleweed(canvas.at({160, 221}), palette);
    paintTumbleweed(canvas.at({84, 226}, 0.7), palette);
}

}  // namespace fribb
