/*
 * Paints the 100 by 100 logo from back to front: a glowing sky with twinkles, the branch, the owl
 * on it and the book before her. Owl and book are drawn about x 0, so a loop over the canvas and
 * its mirror image gives both halves from one set of shapes. Whatever differs between left and
 * right is painted after that loop.
 */
#include "story/art/scenes.h"
#include "tools/art/canvas.h"

// An owl who is enjoying her book. The answer dialog shows only rows 7 to 95, so she keeps within them.
namespace story {
namespace {

using namespace tools;

constexpr int logoSize = 100;

// The leaves come first so that the branch covers the ends of their stalks.
void paintBranch(const Canvas& canvas, const Palette& palette) {
    const Shape leaf = blob({{0, 0}, {5, -3.5}, {13, 0}, {5, 3.5}});
    for (const Canvas& stalk :
         {canvas.at({13, 91}, 1, -120), canvas.at({82, 88}, 1, -50), canvas.at({90, 88}, 0.8, -45)}) {
        stalk.paint(leaf, palette['G'], palette['k']);
        stalk.paint(leaf & leaf.moved({0, -3.5}), palette['h']);
    }
    const Shape branch = taper(curve({{-4, 93}, {22, 94}, {50, 92}, {78, 91}, {104, 87}}), 7, 4);
    canvas.paint(branch, palette['t'], palette['k']);
    canvas.paint(branch - branch.moved({0, 1.5}), palette['T']);
}

void paintOwl(const Canvas& canvas, const Palette& palette) {
    const Shape tufts = taper({{-17, -15}, {-27, -29}}, 15, 1) | taper({{17, -15}, {27, -29}}, 15, 1);
    // Joining head, belly and tufts before painting gives the owl a single outline, with no lines
    // where the parts overlap.
    const Shape body = ellipse({0, -2}, 30, 23) | ellipse({0, 22}, 28, 28) | tufts;
    canvas.paint(body, palette['v'], palette['k']);
    // Only the three pixels along the right-hand edges remain, as a soft shade.
    canvas.paint(body - body.moved({-3, 0}), veil(palette['b'], 0.5));
    canvas.paint(disc({-12, -1}, 15) | disc({12, -1}, 15) | ellipse({0, 7}, 24, 11), palette['T']);

    for (const Canvas& side : {canvas, canvas.mirrored()}) {
        side.paint(ellipse({16, 12}, 4, 2.2), palette['R']);
        side.paint(disc({12, -2}, 11), palette['Y'], palette['k']);
        side.paint(disc({12, -2}, 8.3), palette['W'], palette['k']);
        // The pupil sits inwards and lower than the centre of the eye at {12, -2}, which turns her
        // gaze to the book.
        side.paint(disc({10.5, -1}, 5), palette['k']);
        // The middle toe comes last, so its outline lies over both neighbours.
        for (const double toe : {7, 15, 11}) {
            side.paint(ellipse({toe, 50}, 2, 3), palette['Y'], palette['k']);
        }
    }
    // The glints are not mirrored, since light comes from one side: both lie 1.5 to the left of
    // their pupils, at -12 for -10.5 and at 9 for 10.5.
    canvas.paint(disc({-12, -3}, 1.8) | disc({9, -3}, 1.8), palette['W']);
    canvas.paint(polygon({{-4, 7}, {0, 4}, {4, 7}, {0, 14}}), palette['R'], palette['k']);
}

// It is open towards the owl, so that we see its covers.
void paintBook(const Canvas& canvas, const Palette& palette) {
    for (const Canvas& side : {canvas, canvas.mirrored()}) {
        side.paint(polygon(curve({{0, 2}, {5, -5}, {16, -8}, {27, -9}, {28, -6}, {28, 0}})), palette['W'],
                   palette['k']);
        side.paint(stroke(curve({{3, 1}, {9, -3}, {26, -6}}), 1), palette['N']);
        side.paint(polygon({{0, 2}, {31, -4}, {30, 18}, {0, 23}}), palette['r'], palette['k']);
        side.paint(polygon({{7, 4.5}, {27, 0.5}, {26.5, 15}, {7, 18.5}}).rim(1), palette['Y']);
        // This wing has the colour of the owl's body and overlaps the outer edge of the cover, so
        // that she seems to hold the book.
        side.paint(blob({{25, 6}, {29, 0}, {34, -5}, {37, 3}, {34, 12}, {28, 12}}), palette['v'],
                   palette['k']);
    }
    canvas.paint(box({-3, 2}, {3, 24}, 1.5), palette['R'], palette['k']);
    // The star belongs on one cover and the lines on the other, so they stay out of the loop.
    canvas.paint(star({16.5, 9.8}, 5, 6.6, 2.5), palette['Y']);
    canvas.paint(stroke({{-21, 6}, {-11, 8}}, 1.2) | stroke({{-21, 11}, {-11, 13}}, 1.2), palette['Y']);
}

}  // namespace

Picture paintLogo(const Artwork& art) {
    const Palette& palette = art.palette;
    Picture picture(logoSize, logoSize);
    const Canvas canvas(picture);
    // The tone is 1.5 at the centre and loses 1 every 42 pixels: it passes 1 at a distance of 21
    // and 0 at 63, shortly before the corners.
    const auto glow = [](Point p) { return 1.5 - (p - Point{50, 50}).length() / 42; };
    canvas.fill(shaded({palette['B'], palette['c']}, glow, 0.7));
    picture.stamp(art.grid("twinkle"), 6, 30);
    picture.stamp(art.grid("twinkle"), 86, 20);
    picture.stamp(art.grid("twinkle"), 87, 48);
    paintBranch(canvas, palette);
    paintOwl(canvas.at({50, 40}), palette);
    paintBook(canvas.at({50, 63}, 0.92), palette);
    return picture;
}

}  // namespace story
