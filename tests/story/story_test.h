#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/machine_test.h"

namespace story {

namespace key = platform::key;

// The whole program on a machine of its own, and a user who knows their way round it.
class StoryTest : public support::MachineTest {
public:
    StoryTest() : MachineTest("mabrelle") {}

protected:
    static constexpr std::string_view intro = R"(Select "New" from the "File" menu to begin,)";
    static constexpr std::string_view hatStory =
        "The Hat\r\n2\r\nA noun:\r\nhat\r\nA name:\r\nEd\r\nA |1| for |2|.";

    // Starts the program, and leaves the about box if this is the first run.
    void launch(const std::vector<std::string_view>& arguments = {});

    // The directory in which Open and Save start at first.
    std::filesystem::path home() const { return drive('C') / "QUARNELL/MABRELLE"; }
    void put(const std::string& name, std::string_view bytes) const {
        support::writeBytes(home() / name, bytes);
    }
    std::string stored(const std::string& name) const { return support::readBytes(home() / name); }

    // In the file dialog.
    void enterName(std::string_view name);
    void enterPath(std::string_view path);
    bool showsName(std::string_view name);
    bool showsPath(std::string_view path);

    void open(std::string_view name);
    void launchWithStory(std::string_view file = hatStory);
    void chooseFromMenu(char title, char item);
    void saveAs(std::string_view name);
    std::string exportedText();

    // In the answer dialog.
    void respond(std::string_view response);

    // Through the answer dialog and back.
    void changeFirstResponse(std::string_view response);

    // Whether a message box shows the text, over however many lines.
    bool says(std::string_view text) const;

    // Expects the message and confirms it.
    void dismiss(std::string_view text);

    std::ostringstream output;

private:
    bool fieldShows(int top, std::string_view text);
};

}  // namespace story
