/*
 * Shows or clears a caption in a separate text view, following the mouse while it is held down or
 * toggling on a key. Both ways go through setCaptionShown, which touches the other view only on a
 * change. That view is held by reference and has to outlive this one.
 */
#include "windowing/controls/logo_view.h"

#include "windowing/views/mouse_press.h"

namespace windowing {

LogoView::LogoView(const Bounds& bounds, Colour background, const BevelColours& palette, PixelRuns runs,
                   TextView& captionView, std::string_view text, KeyCode toggleKey, BevelStyle style,
                   int frameWidth)
    : PictureView(bounds, background, palette, runs, style, frameWidth),
      keyCode(toggleKey),
      caption(captionView),
      captionText(text) {
    setName("LogoView");
    acceptedEvents |= EventKind::key;
    options |= ViewOptions::earlyDispatch;
}

void LogoView::handleEvent(Event& event) {
    View::handleEvent(event);
    if (event.isMouse(MouseCondition::leftDown) && containsPoint(event.position)) {
        MousePress press(*this, event.position, MousePress::Style::leaveKeys);
        do {
            setCaptionShown(containsPoint(press.position()));
        } while (press.follow());
        // The release also clears a caption that the key had switched on.
        hideCaption();
    } else if (event.isKey(keyCode)) {
        setCaptionShown(!captionShown);
    } else if (event.kind != EventKind::mouse) {
        return;
    }
    markHandled(event);
}

void LogoView::setCaptionShown(bool shown) {
    if (std::exchange(captionShown, shown) != shown) {
        // Hiding writes an empty text, so whatever the view showed before the caption does not
        // come back.
        caption.setText(shown ? std::string_view(captionText) : "");
        caption.drawIfVisible();
    }
}

}  // namespace windowing
