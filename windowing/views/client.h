#pragma once

#include "windowing/views/group.h"

namespace windowing {

// The inside of a window: holds all that is inserted into it.
class Client : public Group {
public:
    Client(const Bounds& bounds, Colour background);

    void draw() override;
    void focusView(View* view, bool enable) override;

    View* defaultView = nullptr;

protected:
    void insertView(View& view) override;
    void removeView(View& view) override;
};

}  // namespace windowing
