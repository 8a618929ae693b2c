#pragma once

#include "story/views/back_drop_view.h"
#include "story/views/wrapper.h"
#include "windowing/views/window.h"

namespace story {

// The window in which a story is read: its backdrop, its text, and the buttons Edit and Print.
class StoryWindow : public windowing::Window {
public:
    StoryWindow(const windowing::Bounds& bounds, const Backdrop& backdrop);

    Wrapper* storyView = nullptr;

private:
    void addBackdrop(const Backdrop& backdrop);
};

}  // namespace story
