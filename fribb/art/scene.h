#pragma once

#include "tools/art/canvas.h"
#include "tools/art/compiler.h"

// The four full-screen pictures. They are painted in the 320 by 240 units that the screen has to the eye.
//
// During play the board hides x 100 to 220 down to y 192, the goal panel x 9 to 86 down to y 170, and the
// score x 237 to 304 from y 128 to 161. A backdrop therefore has its subject at the top right and its detail
// along the bottom.
namespace fribb {

constexpr double sceneWidth = 320;
constexpr double sceneHeight = 240;
constexpr double pixelHeight = 1.2;

void paintTitle(tools::Picture& picture, const tools::Artwork& art);

void paintSunnyHills(const tools::Canvas& canvas, const tools::Palette& palette);
void paintUnderWater(const tools::Canvas& canvas, const tools::Palette& palette);
void paintDustStorm(const tools::Canvas& canvas, const tools::Palette& palette);

// Rolling ground below a skyline through the given points, with the ramp's lightest colour along its crest
// and its darkest at that depth.
void paintGround(const tools::Canvas& canvas, const tools::Path& skyline, const tools::Ramp& ramp,
                 double depth);

// An eye of radius 1 about the origin, whose pupil is moved by `gaze`.
void paintEye(const tools::Canvas& canvas, const tools::Palette& palette, tools::Point gaze);

// A rail round the board's sides and foot. The top stays open: that is where the bricks spill out.
void paintBoardFrame(const tools::Canvas& canvas, const tools::Palette& palette);

}  // namespace fribb
