/*
 * Builds named pictures from text, one source line at a time. A line starting with = sets the
 * current names, and each later line adds one row to each of those pictures until the next such
 * line. Any inconsistency throws, so a returned set has passed every check.
 */
#include "tools/art/grids.h"

#include <cstddef>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/art/source_lines.h"

namespace tools {
namespace {

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream words(line);
    return {std::istream_iterator<std::string>(words), {}};
}

Picture withRow(const Picture& above, const std::string& row, const Palette& palette) {
    const int width = static_cast<int>(row.size());
    // The first row sets the width, since a picture without rows accepts any.
    if (above.height() > 0 && width != above.width()) {
        throw std::runtime_error("a row differs in width from the one above");
    }
    // Makes a copy one row taller, carries the old rows over and fills the last one.
    Picture picture(width, above.height() + 1);
    picture.stamp(above, 0, 0);
    for (int x = 0; x < width; ++x) {
        picture.setPixel(x, above.height(), palette[row[x]]);
    }
    return picture;
}

}  // namespace

Grids readGrids(const std::string& source, const Palette& palette) {
    Grids grids;
    std::vector<std::string> names;
    forEachSourceLine(source, [&](const std::string& line) {
        if (line.starts_with('=')) {
            names = wordsOf(line.substr(1));
            for (const auto& name : names) {
                // Entering each name at once also catches a name repeated within the same line.
                if (!grids.emplace(name, Picture(0, 0)).second) {
                    throw std::runtime_error("the name " + name + " is taken");
                }
            }
            return;
        }
        const auto rows = wordsOf(line);
        // Rows before the first names fail here too, as names is still empty.
        if (rows.size() != names.size()) {
            throw std::runtime_error("each name needs one row");
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            grids.at(names[i]) = withRow(grids.at(names[i]), rows[i], palette);
        }
    });
    return grids;
}

}  // namespace tools
