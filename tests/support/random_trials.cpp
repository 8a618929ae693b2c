#include "support/random_trials.h"

#include <array>
#include <string_view>

namespace support {
namespace {

using platform::MouseButton;
using platform::MouseClick;
using platform::MousePosition;
using namespace std::chrono_literals;

int numberFromEnvironment(const std::string& name, int usual) {
    const std::string text = platform::environmentVariable(name);
    return text.empty() ? usual : std::stoi(text);
}

class Dice {
public:
    int below(int limit) { return limit > 0 ? static_cast<int>(random() % limit) : 0; }
    bool oneIn(int chances) { return below(chances) == 0; }

    template <typename Choices>
    auto oneOf(const Choices& choices) {
        return choices[below(static_cast<int>(choices.size()))];
    }

private:
    std::mt19937 random = seededRandom();
};

class RandomHands {
public:
    explicit RandomHands(const RandomUser& habits) : user(habits) {}

    void act(MachineTest& test) {
        const int choice = dice.below(100);
        if (choice < 55) {
            test.queueKey(anyKey(), dice.oneIn(10) ? static_cast<std::uint8_t>(dice.below(16)) : 0);
        } else if (choice < 80 && !dragging) {
            const MousePosition spot = anySpot();
            test.queueClick(spot.x, spot.y, dice.oneIn(10) ? MouseButton::right : MouseButton::left);
        } else if (choice < 88) {
            dragging = !dragging;
            test.host.script.emplace_back(MouseClick{MouseButton::left, dragging, anySpot()});
        } else if (choice < 99 || !dice.oneIn(10)) {
            test.host.script.emplace_back(anySpot());
        } else {
            test.host.script.emplace_back(platform::CloseRequest{});
        }
    }

    // Input comes in bursts, in the middle of timed waits, and after pauses.
    void letTimePass(MachineTest& test) {
        const int choice = dice.below(200);
        if (choice < 120) {
            test.settle();
        } else if (choice < 150) {
            test.wait(dice.below(120) * 1ms);
        } else if (choice == 150) {
            test.wait(dice.below(25) * 1s);
        }
    }

private:
    platform::KeyCode anyKey() {
        if (!dice.oneIn(5)) {
            return dice.oneOf(user.favouriteKeys);
        }
        const auto character = static_cast<char>(dice.below(256));
        const auto letter = static_cast<char>('a' + dice.below(26));
        return dice.oneOf(std::array{platform::key::typing(character), platform::key::ctrl(letter),
                                     platform::key::alt(letter),
                                     platform::makeKeyCode(1 + dice.below(0xA6))});
    }

    MousePosition anySpot() {
        const platform::Area area = dice.oneIn(5) ? platform::Area{-20, -20, 680, 520} : user.favouriteArea;
        return {area.x + dice.below(area.width), area.y + dice.below(area.height)};
    }

    const RandomUser& user;
    Dice dice;
    bool dragging = false;
};

void damage(std::string& bytes, Dice& dice) {
    static constexpr std::array<std::string_view, 16> mischief{
        "\n", "\r\n", "\r",    " ",     "|",     "||",         "\"",          "\x1A",
        "-1", "0",    "32767", "32768", "65537", "2147483647", "99999999999", "..\\",
    };
    // Counts and headers lie at the start, so half of the blows land there.
    const int size = static_cast<int>(bytes.size());
    const std::size_t at = dice.below(dice.oneIn(2) ? std::min(size, 128) : size);
    const std::size_t length = 1 + dice.below(dice.oneIn(4) ? 2000 : 8);
    switch (dice.below(7)) {
    case 0:
        bytes.resize(at);
        break;
    case 1:
        bytes.erase(at, length);
        break;
    case 2:
        bytes.insert(at, bytes.substr(at, length));
        break;
    case 3:
        bytes.insert(at, length, static_cast<char>(dice.below(256)));
        break;
    case 4:
        bytes.replace(at, dice.below(3), dice.oneOf(mischief));
        break;
    default:
        bytes.replace(at, 1, 1, static_cast<char>(dice.below(256)));
        break;
    }
}

}  // namespace

std::mt19937 seededRandom() { return std::mt19937(numberFromEnvironment("QUARNELL_TEST_SEED", 1)); }

void playRandomly(MachineTest& test, const RandomUser& user) {
    RandomHands hands(user);
    const int count = numberFromEnvironment("QUARNELL_TEST_INPUTS", 3000);
    for (int input = 0; input < count && !testing::Test::HasFailure(); ++input) {
        if (!test.isRunning()) {
            test.reboot();
            test.start(user.program);
        }
        hands.act(test);
        hands.letTimePass(test);
        EXPECT_EQ(test.exitStatus().value_or(0), 0) << "after input " << input;
    }
}

void feedDamagedCopies(const std::string& sample, const std::function<void(const std::string&)>& read) {
    Dice dice;
    const int count = numberFromEnvironment("QUARNELL_TEST_FILES", 200);
    for (int copy = 0; copy < count && !testing::Test::HasFailure(); ++copy) {
        SCOPED_TRACE("damaged copy " + std::to_string(copy));
        std::string bytes = sample;
        for (int blows = 1 + dice.below(4); blows > 0; --blows) {
            damage(bytes, dice);
        }
        read(bytes);
    }
}

}  // namespace support
