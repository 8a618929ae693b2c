#pragma once

#include "platform/clock.h"

namespace fribb {

// Times the steps of an effect from its start, so that it takes as long on a slow display as on a fast one.
class Pacer {
public:
    // Shows the screen until the step is over. A step that is over already is not shown, to catch up.
    void hold(platform::Duration step);

private:
    platform::Duration deadline = platform::now();
};

}  // namespace fribb
