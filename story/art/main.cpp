/*
 * Turns the three painted pictures into two output files. The desk becomes a PCX backdrop, and
 * banner and logo become C++ source with their pixels as runs. The table in main gives compileArt
 * each file's name and the function that makes its contents.
 */
#include <cstddef>
#include <sstream>
#include <string>

#include "story/art/scenes.h"
#include "tools/art/compiler.h"
#include "tools/art/formats.h"

namespace {

using namespace tools;

std::string runImageDefinition(const std::string& name, const Picture& picture) {
    constexpr std::size_t bytesPerLine = 24;
    const auto runs = pixelRuns(picture);
    std::ostringstream code;
    code << "constexpr std::uint8_t " << name << "Runs[] = {";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // A new line starts at every 24th value. The cast makes the stream write numbers, where
        // bytes would come out as characters.
        code << (i % bytesPerLine == 0 ? "\n    " : " ") << static_cast<int>(runs[i]) << ',';
    }
    code << "\n};\n\n";
    code << "constinit const RunImage " << name << '{' << picture.width() << ", " << picture.height() << ", "
         << name << "Runs};\n\n";
    return code.str();
}

std::string builtInPictures(const Artwork& art) {
    return "// Generated from story/art.\n"
           "#include \"story/art/pictures.h\"\n\n"
           "namespace story {\n\n" +
           runImageDefinition("aboutBanner", story::paintBanner(art)) +
           runImageDefinition("storyLogo", story::paintLogo(art)) + "}  // namespace story\n";
}

std::string backdrop(const Artwork& art) { return pcx16(story::paintDesk(art), art.palette); }

}  // namespace

int main(int argc, char* argv[]) {
    return compileArt({argv, argv + argc}, {{"MABRELLE.BGD", backdrop}, {"pictures.cpp", builtInPictures}});
}
