#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "tools/art/grids.h"
#include "tools/art/palette.h"

namespace tools {

// What an art folder holds as text: its palette.txt and its grids.txt.
struct Artwork {
    Palette palette;
    Grids grids;

    const Picture& grid(const std::string& name) const;
};

// How to make the contents of each file, by its name.
using Recipes = std::map<std::string, std::function<std::string(const Artwork&)>>;

// The main routine of a painter, whose arguments are its art folder and the file to make. Answers the exit
// status; a failure is reported on standard error and leaves no half-written file.
int compileArt(std::span<const char* const> arguments, const Recipes& recipes);

}  // namespace tools
