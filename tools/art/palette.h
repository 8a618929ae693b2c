#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tools {

// Red, green and blue, each 0 to 255.
using Rgb = std::array<int, 3>;

// Palette indexes in order, usually from dark to light.
using Ramp = std::vector<int>;

// A palette made of named ramps, with the legend by which text grids call its colours. Its source has one
// ramp a line:
//
//     sky  32  b--B  102040 80c0ff
//
// That is the name, the first index, one legend letter (or `-`) for each colour, and RRGGBB colours to spread
// evenly over the ramp. Indexes that no ramp takes are black.
class Palette {
public:
    static constexpr int size = 256;

    explicit Palette(const std::string& source);

    Rgb rgb(int index) const { return colours.at(index).value_or(Rgb{}); }
    const Ramp& ramp(const std::string& name) const;

    // The index that a legend letter stands for; a point is transparent.
    int operator[](char letter) const;

private:
    void addRamp(const std::string& line);

    std::array<std::optional<Rgb>, size> colours;
    std::map<std::string, Ramp> ramps;
    std::map<char, int> legend;
};

}  // namespace tools
