#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "support/folders.h"
#include "support/screen_reading.h"
#include "support/scripted_host.h"

namespace support {

class ProgramThread;

// A machine on the scripted host with empty drives of its own, and a user who sits in front of it.
//
// After start() the program and the test take turns: each action of the user returns once the program has
// dealt with it and is waiting for more input. A program that is still running when the test ends is unwound
// by an exception out of its wait. With QUARNELL_TEST_PICTURES set to a folder, each test leaves its last
// screen there.
class MachineTest : public testing::Test {
public:
    // With a program's name, drive D starts as a copy of the files that come with it.
    explicit MachineTest(std::string_view program = {});
    ~MachineTest() override;

    // Runs until the program first waits for input, or ends.
    void start(std::function<int()> program);
    bool isRunning() const;
    std::optional<int> exitStatus() const;

    // Unwinds a running program. reboot() then also gives it a new machine with the same disks.
    void stop();
    void reboot();

    // What the user does. Positions are the picture's pixels.
    void press(platform::KeyCode code, std::uint8_t shiftFlags = 0);
    void type(std::string_view text);  // one key after the other; '\n' is Enter
    void moveMouse(int x, int y);
    void mouseDown(int x, int y, platform::MouseButton button = platform::MouseButton::left);
    void mouseUp(int x, int y, platform::MouseButton button = platform::MouseButton::left);
    void click(int x, int y, platform::MouseButton button = platform::MouseButton::left);  // both at once
    void clickOn(std::string_view text);
    void closeWindow();

    // Input that only arrives when the program next runs: for bursts, and for typing ahead.
    void queueKey(platform::KeyCode code, std::uint8_t shiftFlags = 0);
    void queueClick(int x, int y, platform::MouseButton button = platform::MouseButton::left);

    // Lets the program run until it waits for input.
    void settle();

    // Lets exactly that much time pass, wherever that leaves the program.
    void wait(platform::Duration length);

    // Lets time pass, a tick at a time, until the condition holds; false if it never does.
    bool waitUntil(const std::function<bool()>& condition,
                   platform::Duration limit = std::chrono::minutes{1});

    // What the user sees. Text is read in the 8x16 font, or the 8x8 one on a 320x200 screen.
    const platform::Page& screen() const { return host.picture; }
    int pixel(int x, int y) const { return host.picture.pixel(x, y); }
    std::optional<TextSpot> find(std::string_view text) const;
    bool shows(std::string_view text) const { return find(text).has_value(); }
    bool showsAt(int x, int y, std::string_view text) const;

    // The folders behind the drives: C, D and H exist; A is mapped, but not ready until its folder is made.
    std::filesystem::path drive(char letter) const;
    std::filesystem::path printoutFolder() const;
    std::vector<std::string> printouts() const;  // their bytes, oldest first
    void breakPrinter();

    platform::Equipment& equipment() { return machine->equipment; }

    ScriptedHost host;

protected:
    // Stops the program while a derived fixture's members still live.
    void TearDown() override;

private:
    platform::Font screenFont() const;
    void perform(const platform::Input& input);

    std::string programName;
    TemporaryFolder disks;
    std::optional<platform::Machine> machine;
    std::unique_ptr<ProgramThread> thread;
};

}  // namespace support
