#pragma once

#include <vector>

#include "fribb/drawing/display.h"

namespace fribb {

enum class ActorState { off, drawn, copiedOnly };

struct Actor {
    int sprite = 0;
    Point place;
    Point oldPlace;
    int speed = 0;
    ActorState state = ActorState::drawn;
};

// Sprites that move over whatever the screen showed when the list was made.
class ActorList {
public:
    explicit ActorList(Display& display) : display(display), backdropFrame(display.screen) {}

    void restoreActorBackgrounds();

    // Presents only the squares at each actor's place and old place.
    void drawActors();

    std::vector<Actor> actors;

private:
    Display& display;
    FrameBuffer backdropFrame;
};

}  // namespace fribb
