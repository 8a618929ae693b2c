/*
 * Starts the program on the real machine and turns start-up failures into an exit status. The
 * files are loaded before the screen is touched, so a missing one is reported while the old video
 * mode still stands. After the mode and the palette are set, play builds the display, the random
 * source and the score store, and lends them to the program until it ends.
 */
#include "fribb/run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "fribb/drawing/art_files.h"
#include "fribb/program.h"
#include "platform/clock.h"
#include "platform/mouse.h"
#include "platform/video.h"

namespace fribb {
namespace {

// Puts back, when it ends, the video mode that it found.
class VideoModeKeeper {
public:
    VideoModeKeeper() = default;
    ~VideoModeKeeper() { platform::setVideoMode(startupVideoMode); }
    VideoModeKeeper(const VideoModeKeeper&) = delete;
    VideoModeKeeper& operator=(const VideoModeKeeper&) = delete;

private:
    // Read as the object is made, so the keeper must exist before the mode is changed.
    platform::VideoMode startupVideoMode = platform::videoMode();
};

void report(const std::string& problem) { std::fprintf(stderr, "fribb: %s\n", problem.c_str()); }

void play(SpriteSheet sheet) {
    Display display(platform::videoPage(), std::move(sheet));
    Random random(static_cast<std::uint32_t>(std::chrono::system_clock::to_time_t(platform::wallClock())));
    HighScoreStore highScores;
    Program({display, random}, highScores).run();
    if (highScores.hasUnsavedChanges() && !highScores.saveHighScores()) {
        report("the high scores could not be saved");
    }
}

}  // namespace

int run() {
    const auto palette = loadPaletteFile();
    auto sheet = loadSpriteSheet();
    if (!palette || !sheet) {
        // If both failed to load, the palette is the one named.
        report(std::string(palette ? spriteSheetFileName : paletteFileName) + " is missing or damaged");
        return EXIT_FAILURE;
    }
    platform::resetMouse();
    const VideoModeKeeper keeper;
    if (!platform::setVideoMode(platform::VideoMode::vga320x200)) {
        report("there is no display to open a window on");
        return EXIT_FAILURE;
    }
    platform::setPalette(*palette);
    play(std::move(*sheet));
    return EXIT_SUCCESS;
}

}  // namespace fribb
