#pragma once

#include <vector>

namespace tools {

constexpr int transparent = -1;

// Palette indexes, row by row from the top. It starts transparent, and is transparent beyond its edges.
class Picture {
public:
    Picture(int width, int height);

    int width() const { return columns; }
    int height() const { return rows; }

    int pixel(int x, int y) const { return contains(x, y) ? pixels[y * columns + x] : transparent; }
    void setPixel(int x, int y, int colour);

    // Draws all but the transparent pixels of `figure`.
    void stamp(const Picture& figure, int left, int top);

    // Twice the size, with the steps of diagonal edges rounded off.
    Picture enlarged() const;

private:
    bool contains(int x, int y) const { return x >= 0 && x < columns && y >= 0 && y < rows; }

    int columns;
    int rows;
    std::vector<int> pixels;
};

}  // namespace tools
