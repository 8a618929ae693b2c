#include "fribb/screens/pacer.h"

#include "platform/mouse.h"
#include "platform/waiting.h"

namespace fribb {

void Pacer::hold(platform::Duration step) {
    deadline += step;
    if (platform::now() < deadline) {
        platform::delayUntil(deadline);

        // No effect reads the mouse. A click left waiting would hold back the keys behind it, and then
        // dismiss the next screen unseen.
        platform::discardClicks();
    }
}

}  // namespace fribb
