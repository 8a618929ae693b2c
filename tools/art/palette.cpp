/*
 * Reads a palette line by line, each line adding a ramp, its colours and its legend letters. An
 * index or letter can be taken only once. Bad input throws out of the constructor, so no half-read
 * palette remains.
 */
#include "tools/art/palette.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "tools/art/picture.h"
#include "tools/art/source_lines.h"

namespace tools {
namespace {

constexpr char noLetter = '-';

Rgb parseRgb(const std::string& text) {
    // Only lower-case digits pass. With the text checked, stoi cannot throw its own exception
    // types.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw std::runtime_error("a colour is six hex digits");
    }
    const int value = std::stoi(text, nullptr, 16);
    return {value >> 16, (value >> 8) & 0xFF, value & 0xFF};
}

Rgb blend(const std::vector<Rgb>& stops, int step, int stepCount) {
    const int last = static_cast<int>(stops.size()) - 1;
    // With 3 stops and 5 steps, step 1 lands at 1 * 2 / 4 = 0.5, halfway between the first two.
    // The max avoids dividing by 0 for a single step, which takes the first stop.
    const double position = static_cast<double>(step * last) / std::max(stepCount - 1, 1);
    const int before = static_cast<int>(position);
    const Rgb& from = stops[before];
    // The last step lands exactly on the last stop, which has none after it.
    const Rgb& to = stops[std::min(before + 1, last)];
    Rgb colour{};
    std::ranges::transform(from, to, colour.begin(), [&](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * (position - before)));
    });
    return colour;
}

}  // namespace

// The point is entered first, so no ramp can claim it as a letter.
Palette::Palette(const std::string& source) : legend{{'.', transparent}} {
    forEachSourceLine(source, [this](const std::string& line) { addRamp(line); });
}

const Ramp& Palette::ramp(const std::string& name) const {
    if (!ramps.contains(name)) {
        throw std::runtime_error("no ramp is called " + name);
    }
    return ramps.at(name);
}

int Palette::operator[](char letter) const {
    if (!legend.contains(letter)) {
        throw std::runtime_error(std::string("the legend has no letter ") + letter);
    }
    return legend.at(letter);
}

void Palette::addRamp(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    int first = 0;
    std::string letters;
    words >> name >> first >> letters;
    std::vector<Rgb> stops;
    for (std::string word; words >> word;) {
        stops.push_back(parseRgb(word));
    }
    // A missing or unreadable index stops all further reading, so it also ends up here with no
    // stops.
    if (stops.empty() || ramps.contains(name)) {
        throw std::runtime_error("a ramp needs a new name, an index, letters and colours");
    }

    const int count = static_cast<int>(letters.size());
    for (int step = 0; step < count; ++step) {
        const int index = first + step;
        if (index < 0 || index >= size || colours[index]) {
            throw std::runtime_error("index " + std::to_string(index) + " is not free");
        }
        // Colours marked with - are reached only through the ramp: "32 b--B" gives letters to 32
        // and 35 alone.
        if (letters[step] != noLetter && !legend.emplace(letters[step], index).second) {
            throw std::runtime_error(std::string("letter ") + letters[step] + " is taken");
        }
        colours[index] = blend(stops, step, count);
        ramps[name].push_back(index);
    }
}

}  // namespace tools
