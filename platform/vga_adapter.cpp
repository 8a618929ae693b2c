/*
 * Keeps the screen's pages and reports what changed since the last call as a `Frame`.
 * `takeChanges` compares the visible page with `shownPage`, its own copy of what it last handed
 * out, and then brings that copy up to date. The frame points into this copy, so drawing on the
 * pages does not disturb it, but the next call may.
 */
#include "platform/vga_adapter.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr Palette standardPalette{{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};

Page blankPage(VideoMode mode) {
    switch (mode) {
    case VideoMode::vga640x480:
        return {640, 480};
    case VideoMode::vga320x200:
        return {320, 200};
    case VideoMode::text:
        break;
    }
    // Text mode has no pixels and gets an empty page.
    return {};
}

// The smallest area that holds every pixel in which two pages of one size differ.
std::optional<Area> difference(const Page& page, const Page& before) {
    // The bounds start inside out, so the first row that differs sets them all. If rows differ at
    // columns 3 and 5, the first gives left 3 and right 4; the second keeps left and moves right
    // to 6, making the area 3 wide.
    int left = page.width();
    int right = 0;
    int top = page.height();
    int bottom = 0;
    for (int y = 0; y < page.height(); ++y) {
        const auto row = page.row(y);
        const auto old = before.row(y);
        if (std::memcmp(row.data(), old.data(), row.size()) == 0) {
            continue;
        }
        top = std::min(top, y);
        bottom = y + 1;
        // Only the columns outside those already known to differ can widen the area.
        if (std::memcmp(row.data(), old.data(), left) != 0) {
            left = static_cast<int>(std::mismatch(row.begin(), row.end(), old.begin()).first - row.begin());
        }
        if (std::memcmp(row.data() + right, old.data() + right, row.size() - right) != 0) {
            // Searching from the end finds the last differing column; its distance from `rend` is
            // one past that column.
            right =
                static_cast<int>(row.rend() - std::mismatch(row.rbegin(), row.rend(), old.rbegin()).first);
        }
    }
    // Still inside out, so no row differed.
    if (top >= bottom) {
        return std::nullopt;
    }
    return Area{left, top, right - left, bottom - top};
}

}  // namespace

void VgaAdapter::setMode(VideoMode newMode) {
    currentMode = newMode;
    for (Page& page : pages) {
        page = blankPage(newMode);
    }
    visualPage = 0;
    palette = standardPalette;
    // Forces a whole frame next time, as the old copy may have another size and could not be
    // compared.
    modeIsNew = true;
}

std::optional<Frame> VgaAdapter::takeChanges() {
    if (currentMode == VideoMode::text) {
        return std::nullopt;
    }
    const Page& page = pages[visualPage];
    // A new palette can recolour any pixel without changing a byte of the page, so it also calls
    // for the whole picture.
    if (modeIsNew || palette != shownPalette) {
        modeIsNew = false;
        shownPage = page;
        shownPalette = palette;
        return Frame{&shownPage, &shownPalette, {0, 0, page.width(), page.height()}};
    }
    // Choosing another visible page needs no special case: it shows up as differences from the
    // copy.
    const auto area = difference(page, shownPage);
    if (!area) {
        return std::nullopt;
    }
    // Copying the area is enough, since the pages agree everywhere outside it.
    shownPage.copy(page, area->x, area->y, area->width, area->height, area->x, area->y);
    return Frame{&shownPage, &shownPalette, *area};
}

}  // namespace platform
