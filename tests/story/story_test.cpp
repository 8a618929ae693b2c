/*
 * Plays the user for the story tests, turning steps such as opening, saving or answering into keys
 * and clicks on the simulated machine. Each step returns once the program waits for input again,
 * so steps can follow one another directly. The file dialog is reached by fixed pixel positions,
 * so its helpers need that dialog to be open. Results are read back from the screen or from the
 * files on the drive.
 */
#include "story_test.h"

#include <algorithm>

#include "story/app/run.h"
#include "story/model/characters.h"
#include "story/model/wrapping.h"

namespace story {

namespace {

// Where the first letter of the file dialog's two fields lies.
constexpr int fieldLeft = 185;
constexpr int pathTop = 144;
constexpr int nameTop = 174;

}  // namespace

void StoryTest::launch(const std::vector<std::string_view>& arguments) {
    reboot();
    output.str("");
    // The program can outlive this call, so the lambda holds its own copy of the vector. The
    // views' characters are not copied and must outlive the program.
    start([this, arguments] { return run(arguments, output); });
    if (isRunning() && shows("About Mabrelle")) {
        press(key::escape);
    }
}

void StoryTest::enterName(std::string_view name) {
    click(fieldLeft, nameTop);
    press(key::ctrl('y'));
    type(std::string(name) + '\n');
}

void StoryTest::enterPath(std::string_view path) {
    click(fieldLeft, pathTop);
    press(key::ctrl('y'));
    type(std::string(path) + '\n');
}

bool StoryTest::showsName(std::string_view name) { return fieldShows(nameTop, name); }

bool StoryTest::showsPath(std::string_view path) { return fieldShows(pathTop, path); }

// The blinking cursor may lie on a letter for a moment.
bool StoryTest::fieldShows(int top, std::string_view text) {
    // The added space marks the end of the text: "given" does not match a field that holds
    // "given.stt".
    return waitUntil([&] { return showsAt(fieldLeft, top, std::string(text) + ' '); },
                     std::chrono::seconds{1});
}

void StoryTest::open(std::string_view name) {
    press(key::ctrl('o'));
    enterName(name);
}

void StoryTest::launchWithStory(std::string_view file) {
    put("GIVEN.STT", file);
    launch();
    open("given.stt");
}

void StoryTest::chooseFromMenu(char title, char item) {
    press(key::alt(title));
    press(key::typing(item));
}

void StoryTest::saveAs(std::string_view name) {
    press(key::ctrl('a'));
    enterName(name);
}

std::string StoryTest::exportedText() {
    // Without this, an export left from before could pass for the new one.
    std::filesystem::remove(home() / "EXPORT.TXT");
    chooseFromMenu('f', 't');
    enterName("export");
    return stored("EXPORT.TXT");
}

void StoryTest::respond(std::string_view response) { type('\n' + std::string(response) + '\n'); }

void StoryTest::changeFirstResponse(std::string_view response) {
    press(key::ctrl('e'));
    respond(response);
    press(key::alt('o'));
}

bool StoryTest::says(std::string_view text) const {
    constexpr int messageColumns = 36;
    // Each wrapped line is sought by itself anywhere on the screen, so their order is not checked.
    return std::ranges::all_of(wrapLines(std::string(text) + '\r', messageColumns), [this](std::string line) {
        trimSpaces(line);
        return shows(line);
    });
}

void StoryTest::dismiss(std::string_view text) {
    EXPECT_TRUE(says(text)) << text;
    press(key::enter);
}

}  // namespace story
