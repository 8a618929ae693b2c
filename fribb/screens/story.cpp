/*
 * Plays the opening and closing scenes as a series of still pictures, each with a caption that
 * waits for the player. The draw functions only build up the picture, and it appears when
 * showCaption or flickerCages presents it. Each scene therefore draws its figures first and
 * captions them after. Drawing the figures clears the whole screen, while cages are laid over what
 * is there, so cages come off by drawing everyone again.
 */
#include "fribb/screens/story.h"

#include <array>
#include <chrono>
#include <initializer_list>

#include "fribb/screens/effects.h"
#include "fribb/screens/input.h"
#include "fribb/screens/pacer.h"

namespace fribb {
namespace {

constexpr Point heroPlace{140, 50};

// In the order of their sprites.
constexpr std::array<Point, 7> friendPlaces{
    {{100, 80}, {120, 80}, {140, 80}, {160, 80}, {180, 80}, {200, 80}, {80, 80}}};

constexpr int cageMargin = 2;
// Two caption lines fit, at y 160 and 170. The prompt at y 190 lies below this band and is simply
// drawn again in the same place.
constexpr Rect captionArea{0, 150, screenWidth, 30};
constexpr int flickers = 20;
constexpr std::chrono::milliseconds flickerStep{50};

void drawHeroAlone(Display& display) {
    display.fill(wholeScreen);
    display.drawSprite(heroPlace, sprite::hero);
}

void drawEveryone(Display& display) {
    drawHeroAlone(display);
    // The sprites of the friends must have consecutive numbers, since the figure counts up with
    // the places: the first friend stands at x 100 and the seventh at x 80.
    int figure = sprite::firstFriend;
    for (const Point place : friendPlaces) {
        display.drawSprite(place, figure++);
    }
}

void drawCages(Display& display) {
    const auto drawCage = [&](Point figure) {
        // The cage starts two pixels up and to the left of its figure, so the hero's at {140, 50}
        // goes to {138, 48}.
        display.drawSprite({figure.x - cageMargin, figure.y - cageMargin}, sprite::cage);
    };
    drawCage(heroPlace);
    for (const Point place : friendPlaces) {
        drawCage(place);
    }
}

void showCaption(Display& display, std::initializer_list<Label> lines) {
    display.fill(captionArea);
    display.drawLabels(lines);
    display.drawShadowText({105, 190}, "Press Space", headingColour);
    display.presentFrame();
    waitKeyOrClick();
}

void flickerCages(Display& display) {
    // One pacer serves the whole flicker, so a late step is made up by later ones. The 20 rounds
    // of two 50 ms steps take 2 seconds.
    Pacer pacer;
    for (int flicker = 0; flicker < flickers; ++flicker) {
        drawEveryone(display);
        display.presentFrame();
        pacer.hold(flickerStep);
        drawCages(display);
        display.presentFrame();
        pacer.hold(flickerStep);
    }
}

}  // namespace

void showStory(Display& display) {
    drawHeroAlone(display);
    showCaption(display, {{{90, 160}, "This is Fribb."}});
    drawEveryone(display);
    showCaption(display, {{{30, 160}, "These are Fribb's friends."}});
    drawCages(display);
    showCaption(display,
                {{{5, 160}, "They have been captured and it's"}, {{35, 170}, "up to you to save them..."}});
    // Only the caption band is cleared, so the caged figures stay in view without being drawn
    // again.
    showCaption(display, {{{100, 160}, "GOOD LUCK!!!"}});
}

void showEnding(Stage stage) {
    Display& display = stage.display;
    drawEveryone(display);
    drawCages(display);
    showCaption(display, {{{80, 160}, "After much effort..."}});
    flickerCages(display);
    // The flicker ends on a caged picture, so the figures are drawn once more to leave them free.
    drawEveryone(display);
    showCaption(display, {{{80, 160}, "You have saved Fribb"}, {{96, 170}, "and his friends!"}});
    showCaption(display, {{{88, 160}, "CONGRATULATIONS!!!"}});
    dissolveScreen(stage);
}

}  // namespace fribb
