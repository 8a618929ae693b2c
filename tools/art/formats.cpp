/*
 * Encodes pictures and palettes as PCX files, plain text or colour runs. The two PCX writers share
 * a layout, a header and a line encoder, and differ in how they turn pixels into line bytes.
 * runLength serves both the PCX lines and pixelRuns, each with its own limit. Pixels pass through
 * opaquePixel except in spriteText, which writes their numbers as they are.
 */
#include "tools/art/formats.h"

#include <cstddef>
#include <stdexcept>

namespace tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int planarColours = 16;
constexpr int planeCount = 4;

struct PcxLayout {
    int bitsPerPixel;
    int planes;
    int bytesPerLine;
};

// Rejects negative colours and those from colourCount up, so a caller may store the result in a
// byte, or in four bits when the count is 16.
int opaquePixel(const Picture& picture, int x, int y, int colourCount) {
    const int colour = picture.pixel(x, y);
    if (colour < 0 || colour >= colourCount) {
        throw std::runtime_error("pixel " + std::to_string(x) + ", " + std::to_string(y) +
                                 " is unpainted or outside the palette");
    }
    return colour;
}

void appendByte(std::string& file, int value) { file.push_back(static_cast<char>(value)); }

// The low byte goes first: 639 is written as 7F 02. The value must fit in 16 bits.
void appendWord(std::string& file, int value) {
    appendByte(file, value & 0xFF);
    appendByte(file, value >> 8);
}

void appendColours(std::string& file, const Palette& palette, int count) {
    for (int index = 0; index < count; ++index) {
        for (const int component : palette.rgb(index)) {
            appendByte(file, component);
        }
    }
}

// PCX lines hold an even number of bytes.
PcxLayout layoutFor(const Picture& picture, int bitsPerPixel, int planes) {
    // Rounds up to whole 16-bit units: 17 pixels of one bit give 32 / 16 * 2 = 4 bytes.
    return {bitsPerPixel, planes, (picture.width() * bitsPerPixel + 15) / 16 * 2};
}

std::string pcxHeader(const Picture& picture, const Palette& palette, const PcxLayout& layout) {
    constexpr int signature = 10;
    constexpr int version = 5;
    constexpr int runLengthCoded = 1;
    constexpr int dotsPerInch = 72;
    constexpr int inColour = 1;
    constexpr std::size_t headerSize = 128;

    std::string header;
    for (const int byte : {signature, version, runLengthCoded, layout.bitsPerPixel}) {
        appendByte(header, byte);
    }
    // The corners are inclusive, hence the - 1.
    for (const int word : {0, 0, picture.width() - 1, picture.height() - 1, dotsPerInch, dotsPerInch}) {
        appendWord(header, word);
    }
    // The fields are found by position, so their order and sizes must stay. These 48 bytes are
    // written for 256-colour files too, whose full palette follows the pixels.
    appendColours(header, palette, planarColours);
    appendByte(header, 0);
    appendByte(header, layout.planes);
    appendWord(header, layout.bytesPerLine);
    appendWord(header, inColour);
    // Fills the 70 bytes written so far with zeros up to 128.
    header.resize(headerSize);
    return header;
}

// Counts equal bytes from start, which must be a valid index. The answer is at least 1, so callers
// always advance.
int runLength(const Bytes& bytes, std::size_t start, int limit) {
    int length = 1;
    while (length < limit && start + length < bytes.size() && bytes[start + length] == bytes[start]) {
        ++length;
    }
    return length;
}

void appendPcxLine(std::string& file, const Bytes& line) {
    constexpr int runMark = 0xC0;
    constexpr int longestRun = 0x3F;
    for (std::size_t start = 0; start < line.size();) {
        const int length = runLength(line, start, longestRun);
        // A byte from 0xC0 up would be read as a count, so it needs a run mark even when it stands
        // alone. The bytes 5, 5, 5, 200 become C3 05 C1 C8.
        if (length > 1 || line[start] >= runMark) {
            appendByte(file, runMark + length);
        }
        appendByte(file, line[start]);
        start += length;
    }
}

}  // namespace

std::string pcx256(const Picture& picture, const Palette& palette) {
    constexpr int paletteMark = 12;
    const PcxLayout layout = layoutFor(picture, 8, 1);
    std::string file = pcxHeader(picture, palette, layout);
    for (int y = 0; y < picture.height(); ++y) {
        // The line starts as zeros, so a padding byte after an odd width is 0.
        Bytes line(layout.bytesPerLine);
        for (int x = 0; x < picture.width(); ++x) {
            line[x] = opaquePixel(picture, x, y, Palette::size);
        }
        appendPcxLine(file, line);
    }
    appendByte(file, paletteMark);
    appendColours(file, palette, Palette::size);
    return file;
}

std::string pcx16(const Picture& picture, const Palette& palette) {
    const PcxLayout layout = layoutFor(picture, 1, planeCount);
    std::string file = pcxHeader(picture, palette, layout);
    for (int y = 0; y < picture.height(); ++y) {
        for (int plane = 0; plane < planeCount; ++plane) {
            Bytes line(layout.bytesPerLine);
            for (int x = 0; x < picture.width(); ++x) {
                const int bit = (opaquePixel(picture, x, y, planarColours) >> plane) & 1;
                // The leftmost pixel takes the highest bit. Colour 5 at x = 3 sets 0x10 in the
                // first byte of planes 0 and 2.
                line[x / 8] |= bit << (7 - x % 8);
            }
            appendPcxLine(file, line);
        }
    }
    return file;
}

std::string paletteText(const Palette& palette) {
    // Drops the two low bits, so 255 becomes 63 and 128 becomes 32.
    const auto sixBits = [](int component) { return std::to_string(component >> 2); };
    std::string text;
    for (int index = 0; index < Palette::size; ++index) {
        const auto [red, green, blue] = palette.rgb(index);
        text += sixBits(red) + ' ' + sixBits(green) + ' ' + sixBits(blue) + '\n';
    }
    return text;
}

std::string spriteText(const std::vector<Picture>& sprites, int size) {
    std::string text;
    for (const Picture& sprite : sprites) {
        if (sprite.width() > size || sprite.height() > size) {
            throw std::runtime_error("a sprite is more than " + std::to_string(size) + " pixels across");
        }
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Smaller sprites are read beyond their edges here, so pixel() has to answer for
                // such places too.
                text += std::to_string(sprite.pixel(x, y)) + (x + 1 < size ? ' ' : '\n');
            }
        }
    }
    return text;
}

std::vector<std::uint8_t> pixelRuns(const Picture& picture) {
    constexpr int longestRun = 255;
    Bytes pixels;
    // Joins the rows from the bottom up before counting, so a run can continue from one row into
    // the next.
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            pixels.push_back(opaquePixel(picture, x, y, planarColours));
        }
    }
    Bytes runs;
    // runs.back() is the count just added, so the step skips the pixels it covers. With 300 pixels
    // of colour 7 the result is 7, 255, 7, 45.
    for (std::size_t start = 0; start < pixels.size(); start += runs.back()) {
        runs.push_back(pixels[start]);
        runs.push_back(runLength(pixels, start, longestRun));
    }
    return runs;
}

}  // namespace tools
