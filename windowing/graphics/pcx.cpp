/*
 * Unpacks a PCX picture held in memory and sets its pixels on the active page. The header is
 * checked first, then the packed data is walked twice, once to see that it is complete and once to
 * draw. drawByte works out line, plane and column from a byte's running number alone, so unpack
 * has to count without gaps.
 */
#include <array>
#include <cstdint>

#include "platform/dos/files.h"
#include "windowing/graphics/images.h"

namespace windowing {
namespace {

// Offsets in the file's header.
namespace header {
constexpr std::size_t signature = 0;
constexpr std::size_t encoding = 2;
constexpr std::size_t bitsPerPixel = 3;
constexpr std::size_t corners = 4;
constexpr std::size_t palette = 16;
constexpr std::size_t planes = 65;
constexpr std::size_t bytesPerLine = 66;
constexpr std::size_t size = 128;
}  // namespace header

constexpr int pcxSignature = 0x0A;
constexpr int runLengthEncoding = 1;
constexpr int runMark = 0xC0;
constexpr int colourBits = 4;

// Goes through an unsigned type because char may be signed: 0xC1 could otherwise turn negative and
// never compare as a run mark.
int byteAt(std::string_view bytes, std::size_t offset) { return static_cast<std::uint8_t>(bytes[offset]); }

// The low byte comes first, so 0x40 0x01 gives 0x140, which is 320.
int wordAt(std::string_view bytes, std::size_t offset) {
    return byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8;
}

struct Layout {
    Rect area;
    int bitsPerPixel = 0;
    int planes = 0;
    int bytesPerLine = 0;  // of one plane

    int pixelsPerByte() const { return 8 / bitsPerPixel; }
    std::int64_t byteCount() const { return std::int64_t{bytesPerLine} * planes * area.height(); }
};

std::optional<Layout> readLayout(std::string_view bytes) {
    if (bytes.size() < header::size || byteAt(bytes, header::signature) != pcxSignature ||
        byteAt(bytes, header::encoding) != runLengthEncoding) {
        return {};
    }
    const auto corner = [&](std::size_t index) { return wordAt(bytes, header::corners + 2 * index); };
    const Layout layout{.area = {corner(0), corner(1), corner(2), corner(3)},
                        .bitsPerPixel = byteAt(bytes, header::bitsPerPixel),
                        .planes = byteAt(bytes, header::planes),
                        .bytesPerLine = wordAt(bytes, header::bytesPerLine)};
    const int depth = layout.bitsPerPixel * layout.planes;
    // The order matters: a bitsPerPixel of 0 makes the depth 0 and is refused before anything
    // divides by it. Four planes of 1 bit or one plane of 4 bits pass, but 3 bits in one plane do
    // not, as pixels would straddle bytes. The last test also rules out a bytesPerLine of 0, by
    // which drawByte divides.
    if (depth < 1 || depth > colourBits || 8 % layout.bitsPerPixel != 0 || layout.area.isEmpty() ||
        layout.bytesPerLine * layout.pixelsPerByte() < layout.area.width()) {
        return {};
    }
    return layout;
}

// Hands `take` the first `count` unpacked bytes, each with its number. False when the data ends too soon.
template <typename Take>
bool unpack(std::string_view data, std::int64_t count, Take take) {
    std::size_t at = 0;
    for (std::int64_t done = 0; done < count; ++at) {
        int repeats = 1;
        // A byte from 0xC0 up is a count for the byte after it: 0xC5 0x07 gives five sevens. Any
        // other byte stands for itself once. A count of zero uses up both bytes and yields
        // nothing.
        if (at < data.size() && byteAt(data, at) >= runMark) {
            repeats = byteAt(data, at++) - runMark;
        }
        if (at >= data.size()) {
            return false;
        }
        // A run may cross from one line into the next. What goes beyond the wanted count is
        // dropped.
        for (; repeats > 0 && done < count; --repeats) {
            take(done++, byteAt(data, at));
        }
    }
    return true;
}

// A line's first plane replaces what the page held; the others add their bits to it.
void drawByte(const Layout& layout, Point topLeft, std::int64_t number, int value) {
    platform::Page& page = kit::page(kit::activePage());
    const int planeLine = static_cast<int>(number / layout.bytesPerLine);
    const int plane = planeLine % layout.planes;
    const int y = topLeft.y + planeLine / layout.planes;
    int column = static_cast<int>(number % layout.bytesPerLine) * layout.pixelsPerByte();
    // The highest bits are the leftmost pixel. Padding beyond the picture's width is left undrawn.
    for (int shift = 8 - layout.bitsPerPixel; shift >= 0 && column < layout.area.width();
         shift -= layout.bitsPerPixel) {
        const int x = topLeft.x + column++;
        const int bits = value >> shift & ((1 << layout.bitsPerPixel) - 1);
        // Relies on plane 0 of a line arriving before the others. At 1 bit per pixel, a set bit in
        // plane 2 adds 4 to the colour.
        page.setPixel(x, y, plane == 0 ? bits : page.pixel(x, y) | bits << plane * layout.bitsPerPixel);
    }
}

void loadPcxPalette(std::string_view bytes) {
    std::size_t offset = header::palette;
    // Brings components of 0 to 255 down to 0 to 63.
    const auto nextComponent = [&] { return static_cast<std::uint8_t>(byteAt(bytes, offset++) / 4); };
    std::array<platform::Rgb, 1 << colourBits> colours;
    for (platform::Rgb& colour : colours) {
        // Braces evaluate their items from left to right, which keeps the three reads in the
        // file's order.
        colour = {nextComponent(), nextComponent(), nextComponent()};
    }
    kit::loadPalette(colours);
}

}  // namespace

bool showPcx(std::string_view bytes, const PcxPlacement& placement) {
    const std::optional<Layout> layout = readLayout(bytes);
    if (!layout) {
        return false;
    }
    // A dry run first, so that a file that was cut short draws nothing at all.
    const std::string_view data = bytes.substr(header::size);
    if (!unpack(data, layout->byteCount(), [](std::int64_t, int) {})) {
        return false;
    }
    // Done after the dry run, so a file that is cut short leaves the palette alone too.
    if (!placement.keepPalette) {
        loadPcxPalette(bytes);
    }
    const Point topLeft = placement.topLeft.value_or(layout->area.topLeft());
    return unpack(data, layout->byteCount(),
                  [&](std::int64_t number, int value) { drawByte(*layout, topLeft, number, value); });
}

bool showPictureFile(std::string_view path, const PcxPlacement& placement) {
    return showPcx(platform::readFile(path, platform::FileMode::binary).bytes, placement);
}

}  // namespace windowing
