#pragma once

#include <map>
#include <string>

#include "tools/art/palette.h"
#include "tools/art/picture.h"

namespace tools {

using Grids = std::map<std::string, Picture>;

// Reads pictures drawn as text, one letter of the palette's legend a pixel. A line "= name" starts a picture;
// with several names, that many pictures stand side by side:
//
//     = dot  dash
//     .k.    ....
//     kWk    kkkk
Grids readGrids(const std::string& source, const Palette& palette);

}  // namespace tools
