/*
 * Plays the animations that close a level or wipe the screen, picking one by the level's
 * intermission type. The rising sprites go through an actor list, while the stamps, the melt and
 * the dissolve write straight to the screen. Each effect paces itself with its own Pacer and
 * returns only when it has finished or been skipped.
 */
#include "fribb/screens/effects.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "fribb/screens/actor_list.h"
#include "fribb/screens/input.h"
#include "fribb/screens/pacer.h"

namespace fribb {
namespace {

using namespace std::chrono_literals;

constexpr platform::Duration frameLength = platform::Duration{1s} / 60;

constexpr int risingActors = 15;
constexpr int risingFrames = 120;

constexpr int stampCount = 10'000;
constexpr int stampsPerFrame = 60;
constexpr std::chrono::milliseconds firstStampPause = 100ms;

constexpr platform::Duration meltLength = 4500ms;
constexpr int meltStartOdds = 20;

constexpr int dissolveDots = 240'000;
constexpr int dissolveFrames = 120;
constexpr platform::Duration darknessLength = 100ms;

// The old places stay below the screen, so the rows that an actor leaves are never presented again and make
// a trail.
void raiseSprites(Stage stage, int sprite) {
    ActorList list(stage.display);
    // The starts run from x = 30 to x = 240. Speeds are 2 to 5, so in 120 frames the slowest actor
    // climbs 240 pixels and the fastest 600.
    for (int number = 0; number < risingActors; ++number) {
        const Point start{30 + 15 * number, screenHeight};
        list.actors.push_back(
            {.sprite = sprite, .place = start, .oldPlace = start, .speed = 2 + stage.random.below(4)});
    }
    Pacer pacer;
    for (int frame = 0; frame < risingFrames; ++frame) {
        for (Actor& actor : list.actors) {
            actor.place.y -= actor.speed;
        }
        list.restoreActorBackgrounds();
        list.drawActors();
        pacer.hold(frameLength);
    }
}

// The pause between stamps shrinks to nothing, and from then on they come by the frameful.
void rainStamps(Stage stage, int sprite) {
    Pacer pacer;
    std::chrono::milliseconds pause = firstStampPause;
    bool skipped = false;
    for (int stamped = 1; stamped <= stampCount && !skipped; ++stamped) {
        paintSprite(stage.display.screen, stage.randomPoint(), stage.display.spriteNumbered(sprite));
        skipped = pollKey().has_value();
        // The pauses run 99, 98 and so on down to 1 ms, 4950 ms in all, and reach nothing at stamp
        // 100. The first stamp held for a whole frame is then number 120.
        pause = std::max(pause - 1ms, 0ms);
        if (pause > 0ms) {
            pacer.hold(pause);
        } else if (stamped % stampsPerFrame == 0) {
            pacer.hold(frameLength);
        }
    }
}

// Counts the failed draws before a chance of one in 20 comes up, about 19 on average. There is no
// upper limit, so the melt sizes itself by the largest result.
int randomStartingPass(Random& random) {
    int pass = 0;
    while (random.below(meltStartOdds) != 1) {
        ++pass;
    }
    return pass;
}

// The pixel at `top` stays as well as moving, so its colour is dragged down the screen.
void slideColumn(FrameBuffer& screen, int x, int top) {
    screen.setPixel(x, 0, shadowColour);
    // Going from the bottom up reads each pixel before it is overwritten. After the pass with top
    // at 3, rows 1 to 4 all hold the colour that row 1 began with.
    for (int y = screenHeight - 1; y > top; --y) {
        screen.setPixel(x, y, screen.pixel(x, y - 1));
    }
}

}  // namespace

void playIntermission(Stage stage, const Level& completed) {
    switch (completed.intermissionType) {
    case IntermissionType::rising:
        raiseSprites(stage, completed.intermissionSprite);
        break;
    case IntermissionType::stamps:
        rainStamps(stage, completed.intermissionSprite);
        break;
    case IntermissionType::melt:
        meltScreen(stage);
        break;
    case IntermissionType::dissolve:
        dissolveScreen(stage);
        break;
    case IntermissionType::none:
        break;
    }
}

// When each column starts is settled beforehand, so that the melt takes the same time however late the last.
void meltScreen(Stage stage) {
    std::array<int, screenWidth> startingPass{};
    std::ranges::generate(startingPass, [&] { return randomStartingPass(stage.random); });
    // The last column to start still needs screenHeight passes to reach the bottom. With 300
    // passes in all, each one holds for 15 ms.
    const int passes = std::ranges::max(startingPass) + screenHeight;

    Pacer pacer;
    bool skipped = false;
    for (int pass = 1; pass <= passes && !skipped; ++pass) {
        skipped = pollKey().has_value();
        for (int x = 0; x < screenWidth; ++x) {
            if (const int top = pass - startingPass[x]; top > 0 && top < screenHeight) {
                slideColumn(stage.display.screen, x, top);
            }
        }
        pacer.hold(meltLength / passes);
    }
}

void dissolveScreen(Stage stage) {
    FrameBuffer& screen = stage.display.screen;
    Pacer pacer;
    for (int frame = 0; frame < dissolveFrames; ++frame) {
        // That is 2000 dots a frame for 120 frames, or two seconds.
        for (int dot = 0; dot < dissolveDots / dissolveFrames; ++dot) {
            const Point point = stage.randomPoint();
            screen.setPixel(point.x, point.y, dissolvedColour);
        }
        pacer.hold(frameLength);
    }
    // Random points repeat and can miss some pixels, so the rest are filled here.
    screen.fill(0, 0, screenWidth, screenHeight, dissolvedColour);
    pacer.hold(darknessLength);
}

}  // namespace fribb
