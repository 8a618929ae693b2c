/*
 * Moves sprites over a kept copy of the screen without redrawing all of it. A frame is made by
 * moving the places, then restoring the backgrounds, then drawing. Restoring covers every active
 * actor before any is painted, so one actor's repair cannot erase another.
 */
#include "fribb/screens/actor_list.h"

#include <algorithm>

namespace fribb {
namespace {

constexpr int repairedSize = 20;

// Actors never touch the top row or the leftmost column.
constexpr Rect arena{1, 1, screenWidth - 1, screenHeight - 1};

// An actor at y = screenHeight gets top and bottom both at screenHeight, so its height is 0.
Rect partInArena(Point place) {
    const int left = std::max(place.x, arena.x);
    const int top = std::max(place.y, arena.y);
    const int right = std::clamp(place.x + spriteSize, arena.x, screenWidth);
    const int bottom = std::clamp(place.y + spriteSize, arena.y, screenHeight);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

void ActorList::restoreActorBackgrounds() {
    for (const Actor& actor : actors) {
        if (actor.state != ActorState::off) {
            for (const Point place : {actor.oldPlace, actor.place}) {
                copyArea(backdropFrame, {place.x, place.y, repairedSize, repairedSize}, display.composeFrame);
            }
        }
    }
}

void ActorList::drawActors() {
    for (const Actor& actor : actors) {
        if (actor.state == ActorState::drawn) {
            paintSprite(display.composeFrame, actor.place, display.spriteNumbered(actor.sprite), arena);
        }
    }
    // Presenting waits until all are painted, so overlapping actors appear complete.
    for (const Actor& actor : actors) {
        if (actor.state != ActorState::off) {
            Rect area = partInArena(actor.place);
            display.presentArea(area);
            area.x += actor.oldPlace.x - actor.place.x;
            area.y += actor.oldPlace.y - actor.place.y;
            display.presentArea(area);
        }
    }
}

}  // namespace fribb
