/*
 * Puts together the reading window: backdrop, scroll bar, story text and two buttons, all placed
 * by the size of the client area. The bar is made before the text view, which is given a pointer
 * to it and sets its range.
 */
#include "story/views/story_window.h"

#include <array>
#include <new>

#include "story/views/button_table.h"
#include "story/views/colours.h"
#include "story/views/commands.h"
#include "story/views/hints.h"

namespace story {

using namespace windowing;

namespace {

constexpr int buttonWidth = 112;
constexpr int buttonHeight = 32;

constexpr WrapperColours pageColours{.bevelLight = white, .bevelDark = white, .text = navy};
constexpr ScrollBarColours greenBarColours{.boxLight = green,
                                           .boxDark = darkGreen,
                                           .frameLight = green,
                                           .frameDark = darkGreen,
                                           .arrow = black,
                                           .arrowShade = white};

}  // namespace

StoryWindow::StoryWindow(const Bounds& bounds, const Backdrop& backdrop)
    : Window(bounds, grey, "", navyFrame) {
    options |= centred;
    const auto [right, bottom] = client->extent;

    addBackdrop(backdrop);
    auto& scrollBar = add<ScrollBar>({right - 22, 22, 14, bottom - 68}, white, greenBarColours);
    scrollBar.takeKeys();
    // The text starts at 71 and is right - 93 wide, so it ends at right - 22, exactly where the
    // bar begins. A change to one of these numbers needs the other changed too.
    storyView = &add<Wrapper>({71, 19, right - 93, bottom - 66}, white, pageColours, &scrollBar);

    const int buttonTop = bottom - 30;
    // The buttons lie symmetrically: in a client area 600 wide, Edit runs from 88 to 200 and Print
    // from 400 to 512, which leaves 88 on both sides.
    const std::array buttons{
        ButtonSpot{{2 * right / 3, buttonTop, buttonWidth, buttonHeight},
                   "~P~rint",
                   StoryCommand::printStory,
                   StoryHint::printStory},
        ButtonSpot{{right / 3 - buttonWidth, buttonTop, buttonWidth, buttonHeight},
                   "~E~dit",
                   StoryCommand::edit,
                   StoryHint::edit},
    };
    addButtons(*this, buttons);
}

// The story can be read without its picture, so memory that runs out for it leaves only the picture out.
void StoryWindow::addBackdrop(const Backdrop& backdrop) {
    // Only a lack of memory is forgiven; another exception still leaves the constructor.
    try {
        add<BackDropView>({0, 0, 1, 1}, grey, backdrop);
    } catch (const std::bad_alloc&) {
        // The window's own background shows instead.
    }
}

}  // namespace story
