#pragma once

#include <string>
#include <string_view>

#include "windowing/views/client.h"
#include "windowing/views/frame.h"

namespace windowing {

enum class WindowFlags { closeBox = 1, zoomBox = 2, resizable = 4, movable = 8 };

template <>
inline constexpr bool isFlagEnum<WindowFlags> = true;

// A frame and a client. What is inserted into a window goes into its client, in the client's coordinates.
class Window : public Group {
public:
    Window(const Bounds& bounds, Colour background, std::string_view caption,
           const FrameColours& frameColours);

    Point minSize() const override;
    Point minOrigin() const override;
    void handleEvent(Event& event) override;
    void setState(Flags<ViewState> bits, bool enable, Redraw redraw) override;

    // Destroys the window. One that runs modally is cancelled instead, since its caller still needs it.
    void close();
    void zoom();
    Rect getClientBounds() const { return client->boundsRect(); }

    std::string title;
    Flags<WindowFlags> windowFlags;
    Frame* frame = nullptr;
    Client* client = nullptr;

protected:
    void insertView(View& view) override;
    void removeView(View& view) override;

private:
    ViewPtr<Frame> createFrame(const FrameColours& frameColours);
    ViewPtr<Client> createClient() const;
    bool isOwnPart(const View& view) const { return &view == frame || &view == client; }

    int frameHeight = 0;
    Rect savedBounds;
};

}  // namespace windowing
