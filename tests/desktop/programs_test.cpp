// Each program's main road, as a user takes it: real keys and clicks in, real pixels and files out.

#include <gmock/gmock.h>

#include <map>

#include "desktop_test.h"
#include "platform/settings.h"
#include "support/screen_reading.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using platform::Font;
using testing::HasSubstr;

// QUARNELL_TEST_PROGRAMS names another folder than this build's, such as the release build's.
std::string executable(const std::string& name) {
    const std::string folder = platform::environmentVariable("QUARNELL_TEST_PROGRAMS");
    return fs::path(folder.empty() ? PROGRAMS : folder) / name;
}

// Runs one program and reads its screen back as a page of the program's own size, in which text
// can be searched for. The tests wait for the text that follows a key before they go on, so they
// do not depend on the machine's speed.
class RealProgram : public DesktopTest {
protected:
    void start(const std::string& name, platform::Size frameSize = {640, 480}) {
        frame = frameSize;
        // Parks the pointer near the lower right corner before the program draws.
        screen.moveMouse(600, 440);
        launch({executable(name)});
    }

    // The program's own pixels. Colours are numbered as they are met.
    platform::Page picture() {
        const Screenshot shot = screen.capture({0, 0, 640, 480});
        const platform::Viewport view({shot.width, shot.height}, frame);
        platform::Page page(frame.width, frame.height);
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // One screen pixel stands for each pixel of the frame, taken at the corner of the
                // area that it covers. A 320x200 frame is thus read back at its own size from the
                // larger screen.
                const platform::Area spot = view.toWindow({x, y, 1, 1});
                // A colour seen before keeps its number, and a new one gets the next, starting at
                // 0. The map lives as long as the test, so two pictures of one test can be
                // compared directly.
                page.setPixel(x, y,
                              colours.try_emplace(shot.at(spot.x, spot.y), colours.size()).first->second);
            }
        }
        return page;
    }

    // Waits for the text, and ends the test if it never comes.
    support::TextSpot see(std::string_view text) {
        std::optional<support::TextSpot> spot;
        // Takes a fresh picture at each try, and the spot keeps the result of the last one.
        if (!eventually([&] { return (spot = support::findText(picture(), text, font())).has_value(); })) {
            throw std::runtime_error("the screen never shows " + std::string(text));
        }
        return *spot;
    }

    void pressAndSee(std::string_view keys, std::string_view text) {
        screen.press(keys);
        see(text);
    }

    void type(std::string_view letters) {
        for (const char letter : letters) {
            // press takes key names such as Return, and a letter is its own name. A space would
            // have to be pressed as "space".
            screen.press({&letter, 1});
        }
    }

    void clickOn(std::string_view text) {
        const support::TextSpot spot = see(text);
        // The middle of the first character in an 8x16 font. The spot is used as a screen
        // position, which suits programs with a 640x480 frame.
        screen.click(spot.x + 4, spot.y + 8);
    }

    void closeAndExpectCleanEnd() {
        closeWindow();
        EXPECT_EQ(program->waitForExit(), 0) << program->errors();
    }

    fs::path dataFolder() const { return home.path() / ".local/share/quarnell"; }
    // The place of the program's drive C: in the home folder, so MABRELLE/ZOO.STT stands for
    // C:\QUARNELL\MABRELLE\ZOO.STT.
    fs::path stored(const std::string& name) const { return dataFolder() / "drive-c/QUARNELL" / name; }

private:
    Font font() const { return frame.width == 320 ? Font::cell8x8 : Font::cell8x16; }

    platform::Size frame;
    std::map<std::uint32_t, int> colours;
};

TEST_F(RealProgram, GrumbixRemovesAGroupAndUndoesIt) {
    start("grumbix");
    see("Welcome to Grumbix.");
    pressAndSee("space", "Scores");
    see(" 128");
    // Kept to check later that Undo brings back every pixel.
    const platform::Page dealt = picture();

    // Some block lies on one of its own colour in all but one deal in 700 million.
    std::optional<platform::MousePosition> block;
    for (int column = 1; column <= 16; ++column) {
        // Stops one short of the last row, since each block is compared with the one 20 pixels
        // below it. Columns sit 10 pixels lower from one to the next: column 1, row 1 is at 170,
        // 95 and column 2, row 1 at 190, 105. The last pair found is the one used.
        for (int row = 1; row < 8; ++row) {
            const platform::MousePosition centre{20 * column + 150, 20 * row + 10 * column + 65};
            if (dealt.pixel(centre.x, centre.y) == dealt.pixel(centre.x, centre.y + 20)) {
                block = centre;
            }
        }
    }
    // value() throws if no pair was found, which ends the test before a click goes astray.
    screen.click(block.value().x, block->y);
    screen.click(block->x, block->y);
    // The change has to be seen before Undo is clicked. Otherwise the comparison with the first
    // picture could succeed without anything having been removed.
    ASSERT_TRUE(eventually([&] { return !support::hasTextAt(picture(), 432, 112, " 128", Font::cell8x16); }));

    clickOn("Undo");
    EXPECT_TRUE(eventually([&] { return picture() == dealt; }));
    closeAndExpectCleanEnd();
}

TEST_F(RealProgram, FribbRestoresFlipsAndSaves) {
    // Every number is followed by a space, also the last, as the saved file is compared byte for
    // byte.
    const auto zeros = [](int count) {
        std::string text;
        while (count-- > 0) {
            text += "0 ";
        }
        return text;
    };
    // Level 2, with periods so long that no row rises however slow the machine is.
    const std::string setting = "19 2 1 999 999 999 999 ";
    // The file holds 431 numbers: 300, then the 7 of the setting, then 4200 and 1, and 122 more.
    support::writeBytes(stored("FRIBB/BRICK.SAV"),
                        zeros(285) + "3 3 5 3 " + zeros(11) + setting + "4200 1 " + zeros(121) + "2 ");
    start("fribb", {320, 200});
    pressAndSee("space", "Game Choices");
    pressAndSee("r", "Game Restored");
    pressAndSee("space", "Level");
    screen.press("space");
    pressAndSee("space", "4300");
    pressAndSee("s", "Game Saved");

    const std::string shapeColour = zeros(3) + "1 " + zeros(96);
    const std::string counts = "1 " + zeros(7) + "1 " + zeros(11);
    // Of the first 300 numbers, the three 3s are gone and the 5 has moved one place on, to where
    // the last 3 stood, while 4200 has become 4300. The final 122 are now split into 100, 20 and
    // 2, so the total is still 431.
    EXPECT_EQ(support::readBytes(stored("FRIBB/BRICK.SAV")),
              zeros(288) + "5 " + zeros(11) + setting + "4300 1 " + shapeColour + counts + "1 2 ");
    closeAndExpectCleanEnd();
}

TEST_F(RealProgram, MabrelleOpensAnswersSavesAndPrintsAStory) {
    // The empty line after the prompt is where the answer goes. The story says "a |1|" and is
    // later expected to read "an owl", so the article has to follow the answer.
    support::writeBytes(home.path() / "my first story.stt",
                        "Zoo\n1\nEnter an animal:\n\nI met a |1| today.\n");
    start("mabrelle");
    clickOn("Continue");
    see("to begin,");
    pressAndSee("Control_L+o", "Load Story File");
    clickOn("H:");
    // The file lies in the home folder, which the program shows as drive H:, and its long name
    // with spaces appears in the short DOS form.
    see("MYFIRS~1.STT");
    pressAndSee("Return", "Confirmation");
    pressAndSee("n", "FILL IN THE BLANKS");
    pressAndSee("Return", "Enter/Edit Your Response");
    type("owl");
    screen.press("Return");
    pressAndSee("Alt_L+o", "I met an owl today.");

    screen.press("F5");
    // The message is waited for before the folder is read, and the next assertion guards the use
    // of the first name.
    ASSERT_TRUE(eventually([&] { return program->errors().starts_with("Printout stored in "); }));
    const auto printouts = support::namesIn(dataFolder() / "printouts");
    ASSERT_EQ(printouts.size(), 1U);
    // The first carriage return is the one with which testPrinter wakes the printer, and the form
    // feed at the end ejects the page.
    EXPECT_EQ(support::readBytes(dataFolder() / "printouts" / printouts[0]),
              "\r    I met an owl today.\n\r\f");

    // The close button must not drop the answer unasked.
    closeWindow();
    see("has not been saved");
    pressAndSee("y", "Save Story File");
    const support::TextSpot label = see("File:");
    // Right of the label, in the field for the name, and halfway down its 16 pixel row.
    screen.click(label.x + 90, label.y + 8);
    type("zoo");
    screen.press("Return");
    // The program ends by itself once the story is saved; the window is not closed a second time.
    EXPECT_EQ(program->waitForExit(), 0) << program->errors();
    // The answer now fills the empty line, and the lines end in CR LF although the file that was
    // opened had only LF.
    EXPECT_EQ(support::readBytes(stored("MABRELLE/ZOO.STT")),
              "Zoo\r\n1\r\nEnter an animal:\r\nowl\r\nI met a |1| today.\r\n");
    EXPECT_EQ(support::readBytes(stored("MABRELLE/MABRELLE.CFG")), "D:\r\nH:\r\nC:\\QUARNELL\\MABRELLE\r\n");
}

TEST(WithoutADisplay, EachProgramSaysSoAndMabrelleStillGivesItsVersion) {
    const support::TemporaryFolder home;
    // Only HOME is passed on. The display variable that launch would add is missing, which is the
    // point of this test.
    const std::vector<std::string> environment{"HOME=" + home.path().string()};
    for (const std::string game : {"fribb", "grumbix"}) {
        Process process({executable(game)}, environment);
        EXPECT_EQ(process.waitForExit(), 1);
        EXPECT_EQ(process.errors(), game + ": there is no display to open a window on\n");
    }

    Process mabrelle({executable("mabrelle")}, environment);
    EXPECT_EQ(mabrelle.waitForExit(), 1);
    // Unlike the two games, this program gives its complaint on standard output.
    EXPECT_EQ(mabrelle.output(), "This program requires a VGA video card and monitor to run\n\n");

    // The version must come out with status 0, so this switch has to be answered before a display
    // is needed.
    Process version({executable("mabrelle"), "/ver"}, environment);
    EXPECT_EQ(version.waitForExit(), 0);
    EXPECT_THAT(version.output(), HasSubstr("Version 2.01     (Rev 1)\n"));
}

}  // namespace
}  // namespace desktop
