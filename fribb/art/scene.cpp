/*
 * Draws the parts that the pictures share: shaded ground, cartoon eyes and the wooden rail.
 */
#include "fribb/art/scene.h"

namespace fribb {

using namespace tools;

void paintGround(const Canvas& canvas, const Path& skyline, const Ramp& ramp, double depth) {
    const Path crest = curve(skyline);
    Path corners = crest;
    corners.push_back({crest.back().x, sceneHeight});
    corners.push_back({crest.front().x, sceneHeight});
    const Shape edge = stroke(crest, 0);
    // The crest gives 1, and a point half of `depth` away from it gives 0.5.
    canvas.paint(polygon(corners), shaded(ramp, [&](Point p) { return 1 - edge.distance(p) / depth; }));
}

void paintEye(const Canvas& canvas, const Palette& palette, Point gaze) {
    const Shape ball = disc({}, 1);
    canvas.paint(ball, palette['m'], palette['k']);
    canvas.paint(ball & ball.moved({-0.1, -0.18}), palette['W']);
    canvas.paint(disc(gaze, 0.56), palette['k']);
    canvas.paint(disc(gaze + Point{-0.2, -0.22}, 0.2), palette['W']);
}

void paintBoardFrame(const Canvas& canvas, const Palette& palette) {
    // Both boxes start above the screen, so no top rail shows. The foot is 4.8 units thick, which
    // is 4 pixels of 1.2, to match the sides' 4.
    const Shape opening = box({99, -20}, {221, 193.2});
    const Shape rail = box({95, -20}, {225, 198}, 3) - opening;
    canvas.paint(rail, rounded(rail, palette.ramp("wood"), 4), palette['k']);
}

}  // namespace fribb
