/*
 * Finds runs of like bricks in the rows and columns and keeps count of them by shape and colour.
 * The scan reads the board without changing it, marking matched cells in a separate grid, so a
 * brick can belong to both a row and a column match. Shapes are numbered by direction and then
 * length, which lets indexes, lengths and points be worked out by arithmetic.
 */
#include "fribb/rules/matches.h"

#include <algorithm>
#include <numeric>

namespace fribb {
namespace {

constexpr int shortestMatch = 3;
constexpr int longestMatch = 5;
using MatchPoints = std::array<int, longestMatch - shortestMatch + 1>;
constexpr MatchPoints pointsByLength{100, 500, 1000};

int shapeIndex(MatchShape shape) { return static_cast<int>(shape) - 1; }
// Colours follow the shapes in the same array, so colour 1 sits at shapeCount.
int colourIndex(int colour) { return shapeCount + colour - 1; }

// One row or one column of the board.
struct Line {
    MatchShape shortestShape;
    int number;

    int length() const { return isRow(shortestShape) ? BoardGeometry::columns : BoardGeometry::rows; }

    // Taking the grid's type as a parameter lets the same line read the board and write the marks.
    auto& cell(auto& grid, int place) const {
        return isRow(shortestShape) ? grid[number][place] : grid[place][number];
    }

    MatchShape shapeOfRun(int run) const {
        // A run of 4 is one step past the shortest shape, so rowOf3 becomes rowOf4.
        return static_cast<MatchShape>(static_cast<int>(shortestShape) + run - shortestMatch);
    }
};

int runFrom(const Board& board, Line line, int start) {
    // A run is cut at five cells or at the end of the line. Eight alike therefore count as a five
    // and a three, and seven as a five with two left over.
    const int longest = std::min(longestMatch, line.length() - start);
    int run = 1;
    while (run < longest && line.cell(board, start + run) == line.cell(board, start)) {
        ++run;
    }
    return run;
}

void scanLine(const Board& board, Line line, MatchScan& scan) {
    for (int start = 0; start < line.length();) {
        const int colour = line.cell(board, start);
        const int run = runFrom(board, line, start);
        // Empty cells form runs too, and are passed over here.
        if (colour != emptyCell && run >= shortestMatch) {
            scan.matches.push_back({line.shapeOfRun(run), colour});
            for (int place = start; place < start + run; ++place) {
                line.cell(scan.markBoard, place) = true;
            }
        }
        start += run;
    }
}

// Counters stay at the limit once they reach it.
void countOne(int& counter) { counter = std::min(counter + 1, MatchCounters::limit); }

}  // namespace

bool isRow(MatchShape shape) { return shape <= MatchShape::rowOf5; }

int lengthOf(MatchShape shape) {
    const MatchShape shortest = isRow(shape) ? MatchShape::rowOf3 : MatchShape::columnOf3;
    // For columnOf5 this is 3 plus the two steps from columnOf3.
    return shortestMatch + shapeIndex(shape) - shapeIndex(shortest);
}

int matchPoints(MatchShape shape) { return pointsByLength[lengthOf(shape) - shortestMatch]; }

MatchScan scanForMatches(const Board& board) {
    MatchScan scan;
    for (int row = 0; row < BoardGeometry::rows; ++row) {
        scanLine(board, {MatchShape::rowOf3, row}, scan);
    }
    for (int column = 0; column < BoardGeometry::columns; ++column) {
        scanLine(board, {MatchShape::columnOf3, column}, scan);
    }
    return scan;
}

void MatchCounters::record(Match match) {
    countOne(counts[shapeIndex(match.shape)]);
    countOne(counts[colourIndex(match.colour)]);
    // Here the colour is used as it is, without taking off 1.
    countOne(shapeColour[shapeIndex(match.shape)][match.colour]);
}

void MatchCounters::updateTotal() {
    // Just the shape counts are added up. Each match is also counted under its colour, so the
    // whole array would count it twice.
    total = std::min(std::accumulate(counts.begin(), counts.begin() + shapeCount, 0), limit);
}

int MatchCounters::ofShape(MatchShape shape) const { return counts[shapeIndex(shape)]; }

int MatchCounters::ofColour(int colour) const { return counts[colourIndex(colour)]; }

int MatchCounters::ofBoth(MatchShape shape, int colour) const {
    return shapeColour[shapeIndex(shape)][colour];
}

}  // namespace fribb
