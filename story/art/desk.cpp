/*
 * Paints the 624 by 379 desk from back to front, so that later things cover earlier ones: wood,
 * notebook, spiral, doodles, and then the loose objects along the lower edge. Wood, notebook and
 * spiral use picture coordinates, while doodles and objects are drawn about their own origin and
 * are placed and turned by canvas.at. Highlights and thickness mostly come from cutting a shape
 * with a moved copy of itself, which keeps them true to its outline.
 */
#include <cmath>

#include "story/art/scenes.h"
#include "tools/art/canvas.h"
#include "tools/art/noise.h"

// A spiral notebook on a desk. The story view covers x 69 to 600 and y 19 to 330, and its scroll bar goes on
// to x 614; the view leaves a thin ring unpainted, so the page is plain white there. The buttons cover x 94
// to 205 and 414 to 525 from y 348 down.
namespace story {
namespace {

using namespace tools;

constexpr int deskWidth = 624;
constexpr int deskHeight = 379;

void paintWood(const Canvas& canvas, const Palette& palette) {
    const auto grain = [](Point p) {
        // A ring takes seven rows, and the noise bends it. Dividing x by 130 but y by 22 stretches
        // the bends along the grain.
        const double ring = p.y / 7 + 3.5 * noise({p.x / 130, p.y / 22});
        // The first term folds each ring into a wave without a jump at its ends: a fraction of 0
        // gives 1, 0.25 gives 0.5 and 0.5 gives 0. The second noise adds fine streaks, long in x
        // and thin in y.
        return 0.9 * std::abs(2 * (ring - std::floor(ring)) - 1) + 0.5 * noise({p.x / 40, p.y / 1.5}) - 0.35;
    };
    canvas.fill(shaded({palette['t'], palette['T']}, grain, 0.5));
}

// Call this before painting the shape itself, which then covers all but the lower right part of
// the shadow.
void paintShadow(const Canvas& canvas, const Palette& palette, const Shape& shape) {
    canvas.paint(shape.moved({2, 3}), veil(palette['n'], 0.5));
}

void paintNotebook(const Canvas& canvas, const Palette& palette) {
    const Shape cover = box({13, 5}, {622, 341}, 6);
    paintShadow(canvas, palette, cover);
    canvas.paint(cover, palette['b'], palette['k']);
    // What remains is a two-pixel edge at the top and left, which agrees with shadows that fall to
    // the lower right.
    canvas.paint(cover - cover.moved({2, 2}), palette['B']);

    const Shape page = box({19, 10}, {617, 334}, 3);
    // Two lower sheets peep out at the bottom and right, so they have to be painted before the top
    // page.
    canvas.paint(page.moved({2, 4}), palette['W'], palette['n']);
    canvas.paint(page.moved({1, 2}), palette['W'], palette['N']);
    canvas.paint(page, palette['W'], palette['N']);
    // The rules run from y 39 in steps of 16 to 327 and stop at x 66, short of the story view at x
    // 69.
    for (double y = 39; y < 330; y += 16) {
        canvas.paint(box({20, y}, {66, y + 1}), palette['c']);
    }
    canvas.paint(box({65, 10}, {66, 334}), palette['R']);
}

void paintSpiral(const Canvas& canvas, const Palette& palette) {
    // The wire starts in the hole at x 27, passes the cover's edge at x 13 and bends back at x 5,
    // over the wood.
    const Shape wire = stroke(curve({{27, 0}, {20, -4}, {10, -4}, {5, 0}, {7, 4}, {11, 5}}), 3);
    for (double y = 23; y < 330; y += 20) {
        const Canvas loop = canvas.at({0, y});
        // The hole comes first so that the wire seems to rise out of it. The loops repeat every 20
        // rows, from y 23 to 323.
        loop.paint(disc({27, 0}, 3.7), palette['b'], palette['n']);
        loop.paint(wire, palette['N'], palette['k']);
        loop.paint(wire - wire.moved({0.3, 1.3}), palette['W']);
    }
}

// The doodles are about the origin and reach some twelve pixels from it.

void doodleSun(const Canvas& canvas, const Palette& palette) {
    for (int degrees = 0; degrees < 360; degrees += 45) {
        // Each ray is the same stroke along the x axis on a turned canvas. It starts at 11, clear
        // of the face, whose radius is 7.6.
        canvas.at({}, 1, degrees).paint(stroke({{11, 0}, {13.5, 0}}, 2), palette['R']);
    }
    canvas.paint(disc({}, 7.6), palette['Y'], palette['R']);
    canvas.paint(box({-4, -3}, {-2, -1}) | box({2, -3}, {4, -1}), palette['k']);
    canvas.paint(stroke(curve({{-4, 1.5}, {0, 4}, {4, 1.5}}), 1.2), palette['k']);
}

void doodleRocket(const Canvas& canvas, const Palette& palette) {
    canvas.paint(taper({{0, 11}, {0, 19}}, 6, 1), palette['Y'], palette['R']);
    canvas.paint(polygon({{0, -4}, {9, 7}, {9, 12}, {0, 6}, {-9, 12}, {-9, 7}}), palette['R'], palette['k']);
    const Shape hull = blob({{0, -17}, {5, -7}, {5, 7}, {0, 9}, {-5, 7}, {-5, -7}});
    canvas.paint(hull, palette['W'], palette['k']);
    // The disc reaches down to y -9, so only the nose of the hull, which starts at -17, turns red.
    canvas.paint(hull & disc({0, -20}, 11), palette['R']);
    canvas.paint(disc({0, -2}, 2.4), palette['c'], palette['k']);
}

void doodleHeart(const Canvas& canvas, const Palette& palette) {
    // Two tapers run from the lobes to a shared point at {0, 8}.
    const Shape heart = taper({{-4.5, -3}, {0, 8}}, 11, 2) | taper({{4.5, -3}, {0, 8}}, 11, 2);
    canvas.paint(heart, palette['R'], palette['r']);
    canvas.paint(stroke(curve({{-7, -2}, {-6.5, -5}, {-4, -6}}), 1.6), palette['W']);
}

void doodleFish(const Canvas& canvas, const Palette& palette) {
    canvas.paint(polygon({{4, 0}, {12, -6}, {12, 6}}), palette['B'], palette['b']);
    canvas.paint(ellipse({-3, 0}, 9, 6.5), palette['c'], palette['b']);
    canvas.paint(disc({-7, -1.5}, 1.4) | stroke(curve({{-2, -4}, {-0.5, 0}, {-2, 4}}), 1), palette['b']);
    canvas.paint(disc({-10, -11}, 1.5) | disc({-6, -17}, 2.2), palette['W'], palette['B']);
}

void doodleStar(const Canvas& canvas, const Palette& palette) {
    canvas.paint(star({}, 5, 11, 5).grown(0.6), palette['Y'], palette['k']);
}

void doodleFlower(const Canvas& canvas, const Palette& palette) {
    canvas.paint(stroke(curve({{0, 0}, {1, 14}, {-1, 26}}), 2), palette['g']);
    canvas.paint(blob({{2, 21}, {5, 15}, {11, 13}, {8, 19}}), palette['h'], palette['g']);
    // Five petals, 72 degrees apart, reach inwards to 6.5 - 4 = 2.5 from the centre. The middle
    // disc of radius 3.4 is painted later and hides their inner ends.
    for (int degrees = 0; degrees < 360; degrees += 72) {
        canvas.paint(disc(polar(6.5, degrees - 90), 4), palette['v'], palette['k']);
    }
    canvas.paint(disc({}, 3.4), palette['Y'], palette['k']);
}

// With a reach of about twelve, doodles at x 48 span 36 to 60. That keeps them between the
// spiral's holes, which end near x 31, and the red margin line at x 65.
void paintDoodles(const Canvas& canvas, const Palette& palette) {
    doodleSun(canvas.at({48, 36}), palette);
    doodleRocket(canvas.at({48, 90}, 1, 15), palette);
    doodleHeart(canvas.at({48, 142}, 1, -12), palette);
    doodleFish(canvas.at({48, 196}, 1, 8), palette);
    doodleStar(canvas.at({48, 242}, 1, -10), palette);
    doodleFlower(canvas.at({48, 292}), palette);
}

// Pencil and crayon point left, with the tip at the origin.
void paintPencil(const Canvas& canvas, const Palette& palette) {
    const Shape wood = polygon({{0, 0}, {24, -6}, {150, -6}, {150, 6}, {24, 6}});
    const Shape rubber = box({150, -6}, {176, 6}, 3.5);
    paintShadow(canvas, palette, wood | rubber);
    canvas.paint(rubber, rounded(rubber, {palette['r'], palette['R'], palette['R']}, 4), palette['k']);
    canvas.paint(wood, palette['T'], palette['k']);
    // Two circles about the tip divide the pencil: lead within 9, bare wood from 9 to 24, and
    // yellow paint beyond.
    canvas.paint(wood & disc({}, 9), palette['k']);
    canvas.paint(wood - disc({}, 24), palette['Y']);
    canvas.paint(box({27, -4}, {150, -3}), palette['W']);
    canvas.paint(box({24, 2}, {150, 6}), veil(palette['t'], 0.5));
    // The metal band begins where wood and rubber meet, at x 150, and covers the joint.
    canvas.paint(box({150, -6}, {164, 6}), gradient({palette['W'], palette['N'], palette['n']}, -6, 7),
                 palette['k']);
    canvas.paint(box({153, -6}, {154, 6}) | box({160, -6}, {161, 6}), palette['n']);
}

// Wax and wrapper are palette colours, so one drawing serves both crayons. The wax colour is used
// again last, for the print on the wrapper.
void paintCrayon(const Canvas& canvas, const Palette& palette, int wax, int wrapper) {
    const Shape stick = taper({{1, 0}, {11, 0}}, 3, 7) | box({11, -4}, {68, 4}, 1);
    paintShadow(canvas, palette, stick);
    canvas.paint(stick, wax, palette['k']);
    canvas.paint(box({17, -4}, {63, 4}), wrapper, palette['k']);
    canvas.paint(box({20, -4}, {22, 4}) | box({58, -4}, {60, 4}) | ellipse({40, 0}, 11, 2.2), wax);
}

void paintRubber(const Canvas& canvas, const Palette& palette) {
    const Shape rubber = box({-20, -8}, {20, 8}, 3);
    paintShadow(canvas, palette, rubber);
    canvas.paint(rubber, palette['r'], palette['k']);
    // The lighter top stops three rows above the lower edge, and the darker strip left there gives
    // the rubber its thickness.
    canvas.paint(rubber & rubber.moved({0, -3}), palette['R']);
    // The box is larger than the rubber on purpose: the intersection takes the rounded corners
    // from the rubber itself.
    const Shape inkEnd = rubber & box({4, -9}, {21, 9});
    canvas.paint(inkEnd, palette['b']);
    canvas.paint(inkEnd & rubber.moved({0, -3}), palette['B']);
    canvas.paint(box({2, -8}, {4, 8}), palette['W']);
}

}  // namespace

Picture paintDesk(const Artwork& art) {
    const Palette& palette = art.palette;
    Picture picture(deskWidth, deskHeight);
    const Canvas canvas(picture);
    paintWood(canvas, palette);
    paintNotebook(canvas, palette);
    paintSpiral(canvas, palette);
    paintDoodles(canvas, palette);
    // The objects stay clear of the buttons at x 94 to 205 and 414 to 525. Rubber and ladybird lie
    // to the left, the pencil spans about 222 to 398 between them, and the crayons start at 540.
    paintRubber(canvas.at({30, 361}, 1, -10), palette);
    picture.stamp(art.grid("ladybird"), 66, 354);
    paintPencil(canvas.at({222, 364}, 1, -2), palette);
    paintCrayon(canvas.at({540, 355}, 1, -3), palette, palette['r'], palette['R']);
    paintCrayon(canvas.at({547, 367}, 1, 3), palette, palette['g'], palette['h']);
    return picture;
}

}  // namespace story
