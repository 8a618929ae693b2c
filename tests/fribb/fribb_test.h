#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "board_sketch.h"
#include "support/machine_test.h"

namespace fribb {

using namespace std::chrono_literals;
namespace key = platform::key;

// Where the values stand in brick.sav.
namespace field {
constexpr int flipperRow = 300;
constexpr int flipperCol = 301;
constexpr int difficulty = 302;
constexpr int periods = 303;
constexpr int score = 307;
constexpr int level = 308;
constexpr int shapeColour = 309;
constexpr int counts = 409;
constexpr int total = 429;
constexpr int mode = 430;
}  // namespace field

using Fields = std::map<int, long long>;

// A Levels game at its first level on Normal, with the flipper at the bottom left, but for `changes`.
std::string savedGame(const Sketch& board, const Fields& changes = {});

// The contents of highchar.sav.
std::string storedNames(const std::vector<std::string>& names);

// The program with plain art, in which a pixel tells what was drawn: each sprite and picture is of one
// colour. Bricks and the flash are 8 pixels square, the flipper is a line along its top, and the rest are 16.
class FribbTest : public support::MachineTest {
public:
    static constexpr int inkOf(int sprite) { return 150 + sprite; }
    static constexpr int titleInk = 60;
    static constexpr int sunInk = 61;
    static constexpr int waterInk = 62;
    static constexpr int dustInk = 63;

    FribbTest();

    void launch();
    void openMenu();
    void play(const std::string& saved);
    void loseWith(long long score);
    void makeLastMatchOf(int level);

    // Takes the place of the text's shadow, as the layouts do.
    bool says(int x, int y, std::string_view text) const { return showsAt(x + 1, y - 1, text); }
    bool inMenu() const { return says(10, 10, "Game Choices"); }
    bool inGame() const { return says(12, 12, "Needed") && !says(102, 82, "Level"); }
    int pixelsOf(int colour) const;
    Board shownBoard() const;
    bool flipperIsAt(int row, int column) const;

    std::filesystem::path playerFile(std::string_view name) const {
        return drive('C') / "QUARNELL/FRIBB" / name;
    }
    std::string stored(std::string_view name) const { return support::readBytes(playerFile(name)); }
    void store(std::string_view name, std::string_view bytes) const {
        support::writeBytes(playerFile(name), bytes);
    }
};

}  // namespace fribb
