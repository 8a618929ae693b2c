#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A picture of palette indexes, row by row from the top. Nothing is ever read or written outside it.
class Page {
public:
    Page() = default;
    Page(int width, int height)
        : columns(width), rows(height), bytes(static_cast<std::size_t>(width * height)) {}

    int width() const { return columns; }
    int height() const { return rows; }
    bool contains(int x, int y) const { return x >= 0 && x < columns && y >= 0 && y < rows; }

    // Outside the page every pixel is 0.
    std::uint8_t pixel(int x, int y) const { return contains(x, y) ? bytes[offset(x, y)] : 0; }

    void setPixel(int x, int y, int colour) {
        if (contains(x, y)) {
            bytes[offset(x, y)] = static_cast<std::uint8_t>(colour);
        }
    }

    void fill(int x, int y, int width, int height, int colour);

    // Copies the block at (x, y) of `source`, which may be this page, to (toX, toY).
    void copy(const Page& source, int x, int y, int width, int height, int toX, int toY);

    std::span<std::uint8_t> pixels() { return bytes; }
    std::span<const std::uint8_t> pixels() const { return bytes; }
    std::span<std::uint8_t> row(int y) { return pixels().subspan(offset(0, y), columns); }
    std::span<const std::uint8_t> row(int y) const { return pixels().subspan(offset(0, y), columns); }

    bool operator==(const Page&) const = default;

private:
    std::size_t offset(int x, int y) const { return static_cast<std::size_t>(y) * columns + x; }

    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> bytes;
};

}  // namespace platform
