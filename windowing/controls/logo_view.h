#pragma once

#include <string>
#include <string_view>

#include "windowing/controls/picture_view.h"
#include "windowing/controls/text_view.h"

namespace windowing {

// A picture that writes a caption into another view while the mouse holds it, or when its key toggles it.
class LogoView : public PictureView {
public:
    LogoView(const Bounds& bounds, Colour background, const BevelColours& palette, PixelRuns runs,
             TextView& captionView, std::string_view text, KeyCode toggleKey, BevelStyle style,
             int frameWidth);

    void handleEvent(Event& event) override;
    void showCaption() { setCaptionShown(true); }
    void hideCaption() { setCaptionShown(false); }

private:
    void setCaptionShown(bool shown);

    bool captionShown = false;
    KeyCode keyCode;
    TextView& caption;
    std::string captionText;
};

}  // namespace windowing
