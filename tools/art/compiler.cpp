/*
 * Turns an art folder into one output file. compileArt picks a recipe by the output's file name,
 * reads the palette and then the grids, runs the recipe, and writes its result. Errors travel as
 * std::runtime_error up to compileArt, which prints them and answers the exit status.
 */
#include "tools/art/compiler.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

namespace tools {
namespace {

namespace fs = std::filesystem;

template <typename Parser>
auto parseFile(const fs::path& path, Parser parse) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    try {
        return parse(std::string(std::istreambuf_iterator<char>(file), {}));
    } catch (const std::runtime_error& error) {
        // Adds the path to the parser's message. Other exception types pass through without it.
        throw std::runtime_error(path.string() + ", " + error.what());
    }
}

Artwork readArtwork(const fs::path& folder) {
    // The palette comes first because the grids are read through its legend.
    const auto palette = parseFile(folder / "palette.txt", [](const auto& text) { return Palette(text); });
    return {palette,
            parseFile(folder / "grids.txt", [&](const auto& text) { return readGrids(text, palette); })};
}

void replaceFile(const fs::path& path, const std::string& contents) {
    const fs::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << contents;
    // Closing flushes the last bytes, so the check below also catches a write that fails only
    // then. The rename comes last, and until it the old file stays intact.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + draft.string());
    }
    fs::rename(draft, path);
}

}  // namespace

const Picture& Artwork::grid(const std::string& name) const {
    // at() alone would throw std::out_of_range, which is no runtime_error and would slip past
    // compileArt.
    if (!grids.contains(name)) {
        throw std::runtime_error("no grid is called " + name);
    }
    return grids.at(name);
}

int compileArt(std::span<const char* const> arguments, const Recipes& recipes) {
    try {
        // The first of the three is the program's own name.
        if (arguments.size() != 3) {
            throw std::runtime_error("expected an art folder and the file to make");
        }
        const fs::path output = arguments[2];
        const auto recipe = recipes.find(output.filename().string());
        if (recipe == recipes.end()) {
            throw std::runtime_error("no recipe for " + output.string());
        }
        replaceFile(output, recipe->second(readArtwork(arguments[1])));
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace tools
