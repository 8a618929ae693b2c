/*
 * Draws frames into an SDL window of any size and shapes the pointer to match. `show` paints just
 * the changed area while the surface keeps its size, and falls back on `repaint` for the whole
 * picture otherwise. Both end in `paint`, which reads the last frame. A `Viewport` built from the
 * window's and the frame's sizes does the mapping, for pixels as well as for mouse positions.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/settings.h"

namespace platform {
namespace {

constexpr Size unscaled{640, 480};
constexpr int pointerSize = 16;
constexpr int trueColourBytes = sizeof(std::uint32_t);

int openingScale() {
    if (const auto chosen = windowScaleFromEnvironment()) {
        return *chosen;
    }
    // Zeroed first, so that a failed query leads to scale 1 below. A usable desktop of 1920x1040
    // gives min(3, 2) = 2, a window of 1280x960.
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return std::max(std::min(desktop.w / unscaled.width, desktop.h / unscaled.height), 1);
}

SDL_Window* createWindow(const std::string& title) {
    const int scale = openingScale();
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            unscaled.width * scale, unscaled.height * scale, SDL_WINDOW_RESIZABLE);
}

// As 0xAARRGGBB.
std::uint32_t pointerPixel(const PointerShape& shape, int x, int y) {
    // The highest bit of a mask row is the leftmost pixel. A bit in the cursor mask makes it
    // white; otherwise a clear bit in the screen mask makes it black, and a set one leaves it
    // transparent.
    const unsigned bit = 0x8000U >> x;
    if ((shape.cursorMask[y] & bit) != 0) {
        return 0xFFFFFFFF;
    }
    return (shape.screenMask[y] & bit) == 0 ? 0xFF000000 : 0;
}

SDL_Cursor* createCursor(const PointerShape& shape, int scale) {
    const int side = pointerSize * scale;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            pixels.push_back(pointerPixel(shape, x / scale, y / scale));
        }
    }
    // The surface borrows the vector's memory instead of copying it. The vector is declared first
    // and so outlives the surface.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * trueColourBytes,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    return SDL_CreateColorCursor(image.get(), shape.hotX * scale, shape.hotY * scale);
}

}  // namespace

// If SDL cannot create the window, the pointer is null and `isOpen` reports it.
SdlWindow::SdlWindow(const std::string& title) : window(createWindow(title), SDL_DestroyWindow) {}

void SdlWindow::show(const Frame& frame) {
    lastFrame = frame;
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    // After a resize the new surface lacks the rest of the picture, so painting the changed area
    // alone would not do.
    if (surface == nullptr || paintedSize != Size{surface->w, surface->h}) {
        repaint();
        return;
    }
    const Viewport view = viewport(paintedSize);
    const Area area = view.toWindow(frame.changed);
    paint(*surface, view, area);
    const SDL_Rect changed{area.x, area.y, area.width, area.height};
    SDL_UpdateWindowSurfaceRects(window.get(), &changed, 1);
}

void SdlWindow::repaint() {
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (surface == nullptr || !lastFrame) {
        return;
    }
    // Noted only once there is something to paint, so that `show` can tell whether the surface
    // still holds a complete picture.
    paintedSize = {surface->w, surface->h};
    const Viewport view = viewport(paintedSize);
    // Blackens what lies around the picture when the window has other proportions.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    paint(*surface, view, view.picture());
    SDL_UpdateWindowSurface(window.get());
}

void SdlWindow::showPointer(const std::optional<PointerShape>& shape) {
    if (shape) {
        // Whole multiples keep the pointer's pixels even: a picture 1600 wide gives 1600 / 640 =
        // 2. The scale is fixed here, so a later resize takes effect with the next call.
        const int scale = std::max(viewport(size()).picture().width / unscaled.width, 1);
        SDL_Cursor* next = createCursor(*shape, scale);
        // The new cursor is set before `reset` frees the old one, which is then no longer in use.
        SDL_SetCursor(next);
        cursor.reset(next);
    }
    SDL_ShowCursor(shape ? SDL_ENABLE : SDL_DISABLE);
}

MousePosition SdlWindow::toFrame(int x, int y) const {
    const Viewport view = viewport(size());
    return {view.frameX(x), view.frameY(y)};
}

Viewport SdlWindow::viewport(Size windowSize) const {
    // Until a frame arrives, the window is mapped as if it showed 640x480.
    return {windowSize, lastFrame ? Size{lastFrame->page->width(), lastFrame->page->height()} : unscaled};
}

Size SdlWindow::size() const {
    Size result;
    SDL_GetWindowSize(window.get(), &result.width, &result.height);
    return result;
}

void SdlWindow::paint(SDL_Surface& surface, const Viewport& view, const Area& area) const {
    // Converting the palette once leaves a table lookup for each pixel. `lastFrame` must be set
    // here; both callers see to that.
    std::array<std::uint32_t, std::tuple_size_v<Palette>> colours{};
    std::ranges::transform(*lastFrame->palette, colours.begin(), toTrueColour);
    std::vector<int> columns;
    for (int x = area.x; x < area.x + area.width; ++x) {
        columns.push_back(view.frameX(x));
    }

    // An enlarged row is worked out once, however many lines of the window show it.
    std::vector<std::uint32_t> line(columns.size());
    // No frame row is -1, so the first line gets worked out.
    int rowInLine = -1;
    for (int y = area.y; y < area.y + area.height; ++y) {
        if (view.frameY(y) != rowInLine) {
            rowInLine = view.frameY(y);
            const auto row = lastFrame->page->row(rowInLine);
            std::ranges::transform(columns, line.begin(), [&](int column) { return colours[row[column]]; });
        }
        // Lines are `pitch` bytes apart, which can be more than their pixels take up.
        auto* target = static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch +
                       area.x * surface.format->BytesPerPixel;
        SDL_ConvertPixels(area.width, 1, SDL_PIXELFORMAT_XRGB8888, line.data(), area.width * trueColourBytes,
                          surface.format->format, target, surface.pitch);
    }
}

}  // namespace platform
