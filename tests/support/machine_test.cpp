/*
 * Builds a simulated machine on temporary drives and lets a test act as its user. Input is put
 * into the host's script, then the program's thread runs until it waits for more. Time is the
 * host's own clock, which moves only as the program sleeps or the test waits. The order of
 * stopping and rebuilding matters, because the program, the machine and the host refer to one
 * another.
 */
#include "support/machine_test.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "support/program_thread.h"

namespace support {

namespace fs = std::filesystem;
using platform::KeyCode;
using platform::MouseButton;
using platform::MouseClick;

MachineTest::MachineTest(std::string_view program) : programName(platform::upperCase(program)) {
    // A is left out, so it is mapped but its folder does not exist yet.
    for (const char letter : {'C', 'D', 'H'}) {
        fs::create_directory(drive(letter));
    }
    if (const fs::path files = fs::path(PROGRAM_FILES) / program; !program.empty() && fs::exists(files)) {
        fs::copy(files, drive('D'));
    }
    reboot();
}

// Defined here because the header only declares ProgramThread, and the unique_ptr needs the whole
// type to delete it.
MachineTest::~MachineTest() = default;

void MachineTest::TearDown() {
    // The picture is saved before stop(), so it shows what the test last saw.
    if (const fs::path folder = platform::environmentVariable("QUARNELL_TEST_PICTURES"); !folder.empty()) {
        const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test.test_suite_name()) + "." + test.name() + ".ppm";
        // Names of parameterized tests contain slashes, which would be taken for folders.
        std::ranges::replace(name, '/', '-');
        fs::create_directories(folder);
        savePicture(folder / name, host.picture, host.palette);
    }
    stop();
}

void MachineTest::start(std::function<int()> program) {
    // The old thread must be gone before the new one is made. Its destructor clears host.onSleep,
    // and if it ran later it would clear the new thread's handler.
    stop();
    thread = std::make_unique<ProgramThread>(host, std::move(program));
    settle();
}

bool MachineTest::isRunning() const { return thread && !thread->hasEnded(); }

std::optional<int> MachineTest::exitStatus() const { return thread ? thread->exitStatus() : std::nullopt; }

void MachineTest::stop() { thread.reset(); }

void MachineTest::reboot() {
    // The program has to be unwound while its machine still exists, as emplace destroys the old
    // one.
    stop();
    // Input that the last program did not take must not reach the next.
    host.script.clear();
    // The folders outlive the machine, so files survive a reboot, while changes to the equipment
    // are lost.
    machine.emplace(host, platform::Settings{
                              .programName = programName,
                              .drives = {{'A', {.folder = drive('A')}},
                                         {'C', {.folder = drive('C')}},
                                         {'D', {.folder = drive('D'), .writeProtected = true}},
                                         {'H', {.folder = drive('H')}}},
                              .printoutFolder = printoutFolder(),
                              .printQueue = {},
                          });
}

void MachineTest::press(KeyCode code, std::uint8_t shiftFlags) {
    perform(platform::KeyPress{{code, shiftFlags}});
}

void MachineTest::type(std::string_view text) {
    for (const char character : text) {
        press(character == '\n' ? platform::key::enter : platform::key::typing(character));
    }
}

void MachineTest::moveMouse(int x, int y) { perform(platform::MousePosition{x, y}); }

void MachineTest::mouseDown(int x, int y, MouseButton button) { perform(MouseClick{button, true, {x, y}}); }

void MachineTest::mouseUp(int x, int y, MouseButton button) { perform(MouseClick{button, false, {x, y}}); }

void MachineTest::click(int x, int y, MouseButton button) {
    queueClick(x, y, button);
    settle();
}

void MachineTest::clickOn(std::string_view text) {
    const auto spot = find(text);
    // On failure this leaves only clickOn(); the calling test goes on.
    ASSERT_TRUE(spot) << "the screen does not show \"" << text << '"';
    // Aims at the middle of the text: with glyphs 8 pixels wide, a word of four letters at x 100
    // is clicked at 116.
    click(spot->x + static_cast<int>(text.size()) * platform::glyphWidth / 2,
          spot->y + static_cast<int>(screenFont()) / 2);
}

void MachineTest::closeWindow() { perform(platform::CloseRequest{}); }

void MachineTest::queueKey(KeyCode code, std::uint8_t shiftFlags) {
    host.script.emplace_back(platform::KeyPress{{code, shiftFlags}});
}

void MachineTest::queueClick(int x, int y, MouseButton button) {
    // Both halves are in the script before the program runs again, so no time passes between them.
    host.script.emplace_back(MouseClick{button, true, {x, y}});
    host.script.emplace_back(MouseClick{button, false, {x, y}});
}

void MachineTest::settle() {
    if (thread) {
        thread->runUntilIdle();
    }
}

void MachineTest::wait(platform::Duration length) {
    const platform::Duration end = host.time + length;
    if (thread) {
        thread->runUntil(end);
    }
    // The program may have ended before then, or there may be none, but the clock must still reach
    // the end.
    host.time = end;
}

bool MachineTest::waitUntil(const std::function<bool()>& condition, platform::Duration limit) {
    // The condition is checked before any time passes and once more when the limit is reached, so
    // a limit of zero still gives it one chance.
    for (const platform::Duration end = host.time + limit; !condition(); wait(platform::tickLength)) {
        if (host.time >= end) {
            return false;
        }
    }
    return true;
}

std::optional<TextSpot> MachineTest::find(std::string_view text) const {
    return findText(screen(), text, screenFont());
}

bool MachineTest::showsAt(int x, int y, std::string_view text) const {
    return hasTextAt(screen(), x, y, text, screenFont());
}

fs::path MachineTest::drive(char letter) const { return disks.path() / std::string(1, letter); }

fs::path MachineTest::printoutFolder() const { return disks.path() / "printouts"; }

std::vector<std::string> MachineTest::printouts() const {
    std::vector<std::string> result;
    // The names come sorted, and the printouts are returned in that order.
    for (const std::string& name : namesIn(printoutFolder())) {
        result.push_back(readBytes(printoutFolder() / name));
    }
    return result;
}

void MachineTest::breakPrinter() {
    fs::remove_all(printoutFolder());
    // A plain file now has the folder's name, so no printout can be created inside it.
    writeBytes(printoutFolder(), "not a folder");
}

platform::Font MachineTest::screenFont() const {
    return screen().width() == 320 ? platform::Font::cell8x8 : platform::Font::cell8x16;
}

void MachineTest::perform(const platform::Input& input) {
    host.script.push_back(input);
    settle();
}

}  // namespace support
