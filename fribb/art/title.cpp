/*
 * Paints the title picture: an evening sky, the logo, a wall of bricks with guests on its steps,
 * the hero and a prompt. Two coordinate systems meet here. Canvas calls use scene units, 240 to
 * the height, while stamp calls use pixels, 200 to the height, so a y in units is 1.2 times the y
 * in pixels. The hero comes after the wall because the feet and the prompt panel overlap it.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "fribb/art/scene.h"
#include "tools/art/noise.h"

namespace fribb {
namespace {

using namespace tools;

// The glow, the body and the head all hang on this point, so they move together.
constexpr Point heroCentre{160, 164};

void paintEveningSky(const Canvas& canvas, const Palette& palette) {
    canvas.fill(shaded(palette.ramp("dusk"), [](Point p) {
        const Point fromGlow = p - heroCentre - Point{0, 26};
        const double beam = polar(1, fromGlow.angle() * 16).x > 0 ? 0.07 : 0;
        // Shrinking x by 0.62 makes the glow wider than high: the light drops by 1 over 195 units
        // up or down, but over about 315 sideways.
        return 1.02 - Point{fromGlow.x * 0.62, fromGlow.y}.length() / 195 + beam;
    }));
    for (const Point place : scatter(70, {{0, 0}, {sceneWidth, 130}}, 4)) {
        canvas.paint(disc(place, 0.7), palette['u']);
    }
    // Each is centred on a pixel, so that its arms come out even.
    for (const Point pixel : {Point{12, 11}, {306, 14}, {14, 83}, {302, 86}, {96, 94}, {226, 97}}) {
        // Pixel (12, 11) has its middle at (12.5, 11.5 * 1.2), which is (12.5, 13.8) in units.
        canvas.paint(star({pixel.x + 0.5, (pixel.y + 0.5) * pixelHeight}, 4, 7, 2), palette['*']);
    }
}

void paintLogo(const Canvas& canvas, const Palette& palette) {
    // The letters are drawn about their own middle, 54 units high between the ends of the strokes,
    // with one pen width for the whole logo.
    const auto pen = [](const Path& path) { return stroke(path, 15); };
    const Shape stem = pen({{-14, -27}, {-14, 27}});
    const Shape upperBowl = pen(curve({{-14, -27}, {3, -27}, {13, -21}, {13, -8}, {3, -1}, {-14, -1}}));
    const Shape lowerBowl = pen(curve({{-14, -1}, {4, -1}, {15, 7}, {15, 20}, {4, 26}, {-14, 27}}));
    const Shape bars = pen({{-7, -27}, {7, -27}}) | pen({{-7, 27}, {7, 27}});

    struct Letter {
        Shape shape;
        Point place;
        double tilt;
        std::string hue;
    };
    // The places and tilts follow an arch: the middle letter is highest and the outer ones lean 7
    // degrees outwards.
    const std::vector<Letter> letters{
        {stem | pen({{-14, -27}, {15, -27}}) | pen({{-14, 0}, {8, 0}}), {52, 56}, -7, "red"},
        {stem | upperBowl | pen({{0, 0}, {15, 27}}), {108, 50}, -3, "yellow"},
        {pen({{0, -27}, {0, 27}}) | bars, {157, 48}, 1, "green"},
        {stem | upperBowl | lowerBowl, {205, 50}, 3, "blue"},
        {stem | upperBowl | lowerBowl, {263, 56}, 7, "violet"},
    };
    // Joining the face with two shifted copies gives the letter its thickness. The shifts are
    // small beside the pen width of 15, so the copies leave no gaps.
    const auto solid = [](const Shape& face) { return face | face.moved({1, 3}) | face.moved({2, 6}); };
    // The white halos need a loop of their own: painted letter by letter, a halo could cover the
    // edge of the letter before it.
    for (const Letter& letter : letters) {
        const Canvas placed = canvas.at(letter.place, 1, letter.tilt);
        placed.paint(solid(letter.shape).grown(5.4), palette['W'], palette['7']);
    }
    for (const Letter& letter : letters) {
        const Ramp& hue = palette.ramp(letter.hue);
        const Canvas placed = canvas.at(letter.place, 1, letter.tilt);
        // Growing by 3.6 against the halo's 5.4 leaves 1.8 units of white outside the black.
        placed.paint(solid(letter.shape).grown(3.6), palette['k']);
        placed.paint(solid(letter.shape), hue[0]);
        placed.paint(letter.shape, rounded(letter.shape, hue, 7));
    }
}

void paintHeroBody(const Canvas& canvas, const Palette& palette) {
    const Ramp& skin = palette.ramp("green");
    const auto paintLimb = [&](const Canvas& side, const Shape& limb) {
        side.paint(limb, rounded(limb, skin, 5), palette['k']);
    };
    for (const Canvas& side : {canvas, canvas.mirrored()}) {
        const Shape hand = disc({41, 2}, 4.5) | stroke({{38, -5}, {41, 2}, {44, -6}}, 3.6) |
                           stroke({{41, 2}, {49, -1}}, 3.6);
        // Arm and hand are joined before painting, so the outline runs round both and does not
        // cross the wrist. The body is painted later and covers the shoulder.
        paintLimb(side, stroke(curve({{14, 18}, {31, 16}, {41, 3}}), 6.5) | hand);
    }
    const Shape body = ellipse({0, 26}, 21, 19);
    canvas.paint(body, rounded(body, skin, 10), palette['k']);
    canvas.paint(ellipse({0, 30}, 13, 12), gradient({palette['h'], palette['+']}, 16, 28));
    for (const Canvas& side : {canvas, canvas.mirrored()}) {
        paintLimb(side, ellipse({18, 43}, 11, 5) | disc({27, 44}, 4));
    }
    const Shape scarf =
        stroke(curve({{-19, 11}, {0, 17}, {19, 11}}), 7) | polygon({{-9, 18}, {11, 18}, {2, 30}});
    canvas.paint(scarf, rounded(scarf, palette.ramp("red"), 4), palette['k']);
}

void paintHeroHead(const Canvas& canvas, const Palette& palette) {
    const Shape head = ellipse({0, -7}, 32, 20) | disc({-15, -27}, 13) | disc({15, -27}, 13);
    canvas.paint(head, rounded(head, palette.ramp("green"), 11), palette['k']);
    // The eyes share their centres with the bumps of the head, whose radius of 13 leaves a green
    // rim of 3.5. The opposite gazes turn both pupils inwards.
    paintEye(canvas.at({-15, -27}, 9.5), palette, {0.18, 0.05});
    paintEye(canvas.at({15, -27}, 9.5), palette, {-0.18, 0.05});
    for (const Canvas& side : {canvas, canvas.mirrored()}) {
        side.paint(ellipse({24, -7}, 4.5, 3.2), palette['e']);
        side.paint(disc({3, -14}, 1), palette['4']);
    }
    // The wide ellipse removes the part above y -6 at the middle, which leaves a smile down to y
    // 8. The tongue is cut to the same shape.
    const Shape mouth = ellipse({0, -8}, 17, 16) - ellipse({0, -17}, 30, 11);
    canvas.paint(mouth, palette['1'], palette['k']);
    canvas.paint(ellipse({0, 7}, 10, 6.5) & mouth, palette['e']);
}

// A wall of bricks, lowest in the middle, with the friends standing on its steps. This is in pixels.
void stampWall(Picture& picture, const Artwork& art) {
    constexpr int brickSize = 8;
    constexpr std::array bricks{"redBrick",  "yellowBrick", "greenBrick",
                                "blueBrick", "violetBrick", "stoneBrick"};
    struct Step {
        int columns;
        int rows;
        const char* guest;
    };
    // The columns add up to 40, and 40 * 8 pixels fill the width of 320 exactly; a change to one
    // step needs a matching change in another. The wide step has no guest because the hero stands
    // there.
    constexpr std::array<Step, 8> steps{{
        {4, 9, "bunny"},
        {4, 7, "monster"},
        {4, 5, "chick"},
        {3, 3, "strawberry"},
        {13, 3, nullptr},
        {4, 5, "octopus"},
        {4, 7, "cat"},
        {4, 9, "robot"},
    }};
    int left = 0;
    for (const Step& step : steps) {
        const int right = left + step.columns * brickSize;
        const int top = picture.height() - step.rows * brickSize;
        for (int y = top; y < picture.height(); y += brickSize) {
            for (int x = left; x < right; x += brickSize) {
                // Counting from the nearer edge makes the colours mirror each other, and adding y
                // turns them into diagonals. At x 0, y 128 the index is 128 / 8 % 6 = 4, a violet
                // brick, and x 312 gives the same.
                const int fromEdge = std::min(x, picture.width() - brickSize - x);
                picture.stamp(art.grid(bricks[(fromEdge + y) / brickSize % bricks.size()]), x, y);
            }
        }
        if (step.guest != nullptr) {
            const Picture guest = art.grid(step.guest).enlarged();
            // The extra pixel lets the guest's lowest row overlap the bricks, so it does not
            // float.
            picture.stamp(guest, (left + right - guest.width()) / 2, top - guest.height() + 1);
        }
        left = right;
    }
}

}  // namespace

void paintTitle(Picture& picture, const Artwork& art) {
    const Canvas canvas(picture, pixelHeight);
    paintEveningSky(canvas, art.palette);
    paintLogo(canvas, art.palette);
    stampWall(picture, art);
    paintHeroBody(canvas.at(heroCentre), art.palette);
    paintHeroHead(canvas.at(heroCentre, 1, -4), art.palette);

    const Picture& prompt = art.grid("prompt");
    // In pixels this panel runs from row 185 to row 196, round the prompt stamped at row 188.
    // Moving one means converting for the other.
    canvas.paint(box({113, 222}, {207, 235.2}, 3), art.palette['k'], art.palette['W']);
    picture.stamp(prompt, (picture.width() - prompt.width()) / 2, 188);
}

}  // namespace fribb
