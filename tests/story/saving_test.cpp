/*
 * Checks that saving and exporting write what they should, and that no failure, cancelled dialog
 * or lack of memory costs the user a story or an existing file. Each test launches with a story,
 * usually changes its first response so that it counts as unsaved, and then compares files byte
 * for byte with hatStory or capStory. Failures come from a hook on the screen's frames, a full
 * disk, a write-protected drive or a drive that disappears.
 */
#include <filesystem>
#include <new>
#include <utility>

#include "story_test.h"

namespace story {
namespace {

using Names = std::vector<std::string>;

const std::string capStory = "The Hat\r\n2\r\nA noun:\r\ncap\r\nA name:\r\nEd\r\nA |1| for |2|.";
const std::string unsaved = "Your story file has not been saved.";

class Saving : public StoryTest {
protected:
    // The key must change the screen.
    void runOutOfMemoryAt(platform::KeyCode code) {
        host.onFrame = [failed = false]() mutable {
            // The flag lives inside the lambda and lets it throw once only. Later frames are drawn
            // as usual, which the offer to save depends on.
            if (!std::exchange(failed, true)) {
                throw std::bad_alloc();
            }
        };
        press(code);
    }
};

TEST_F(Saving, SaveAsksForANameOnlyOnceAfterEachLoad) {
    launchWithStory();
    press(key::function(2));
    enterName("mine");
    EXPECT_EQ(stored("MINE.STT"), hatStory);

    changeFirstResponse("cap");
    // With the file gone, its return shows that Ctrl-S wrote under the name given earlier, without
    // asking for one.
    std::filesystem::remove(home() / "MINE.STT");
    press(key::ctrl('s'));
    EXPECT_EQ(stored("MINE.STT"), capStory);

    open("given.stt");
    press(key::ctrl('s'));
    EXPECT_TRUE(shows("Save Story File"));
    // Loading a story forgets the earlier name. Had it been kept, Ctrl-S would have put the hat
    // back over the cap here.
    EXPECT_EQ(stored("MINE.STT"), capStory);
}

TEST_F(Saving, ExistingFileIsReplacedOnlyOnYes) {
    const std::string question = "File \"OTHER\" already exists.";
    put("other.stt", "precious");
    launchWithStory();
    saveAs("other");
    EXPECT_TRUE(says(question));
    // "n" returns to the Save dialog for another name, while "c" below closes it as well. Neither
    // touches the file.
    type("n");
    EXPECT_TRUE(shows("Save Story File"));
    enterName("other");
    type("c");
    EXPECT_FALSE(shows("Save Story File"));
    EXPECT_EQ(stored("other.stt"), "precious");

    saveAs("other");
    type("y");
    EXPECT_EQ(stored("other.stt"), hatStory);
}

TEST_F(Saving, NameTypedIntoTheFileListByMistakeReplacesNothing) {
    put("FIRST.STT", "precious");
    launchWithStory();
    press(key::ctrl('s'));
    type("Sally\n");
    EXPECT_EQ(stored("FIRST.STT"), "precious");
}

TEST_F(Saving, RunningOutOfMemoryEndsTheProgramOnlyAfterTheOfferToSave) {
    const std::pair inDialog{key::ctrl('a'), key::tab};
    const std::pair inMenu{key::alt('f'), key::down};
    const std::pair inStory{key::tab, key::tab};
    // The shortage strikes in an open dialog, in an open menu and in the story window itself,
    // since the way back to the offer differs.
    for (const auto& [first, failing] : {inDialog, inMenu, inStory}) {
        SCOPED_TRACE(first);
        // A file left by the round before would bring up the question about replacing it, which
        // this test does not answer.
        std::filesystem::remove(home() / "MINE.STT");
        launchWithStory();
        changeFirstResponse("cap");
        press(first);
        runOutOfMemoryAt(failing);
        // Enter accepts the offer, so the Save dialog comes next.
        dismiss(unsaved);
        enterName("mine");
        EXPECT_EQ(stored("MINE.STT"), capStory);
        EXPECT_EQ(exitStatus(), 0);
        EXPECT_TRUE(output.str().starts_with("Mabrelle has run out of memory.\n"));
    }
}

TEST_F(Saving, RunningOutOfMemoryOnTheWayOutKeepsTheStoryOpen) {
    launchWithStory();
    changeFirstResponse("cap");
    press(key::alt('x'));
    type("y");
    // This strikes in the Save dialog that the exit has opened. The exit is given up, and the
    // story can still be saved from the running program.
    runOutOfMemoryAt(key::tab);
    saveAs("mine");
    EXPECT_EQ(stored("MINE.STT"), capStory);
}

TEST_F(Saving, EmptyNameSavesNothingAndLeavesTheDialogOpen) {
    launchWithStory();
    // A name of blanks counts as empty, and neither Enter nor the button's own key gets past it.
    saveAs("  ");
    press(key::alt('s'));
    EXPECT_TRUE(shows("Save Story File"));
    EXPECT_EQ(support::namesIn(home()), (Names{"GIVEN.STT", "MABRELLE.CFG"}));
}

TEST_F(Saving, ExportLeavesTheStoryItsOwnNameAndDirectory) {
    launchWithStory();
    saveAs("mine");
    changeFirstResponse("cap");
    chooseFromMenu('f', 't');
    enterPath("h:");
    enterName("text");
    EXPECT_EQ(support::readBytes(drive('H') / "TEXT.TXT"), "A cap for Ed.\r\n");

    press(key::ctrl('c'));
    // The story is still called MINE after the export to TEXT, and the export does not count as a
    // save.
    EXPECT_TRUE(says("Your story file, \"MINE,\" has not been saved."));
    type("c");
    press(key::ctrl('s'));
    EXPECT_EQ(stored("MINE.STT"), capStory);
    // The Ctrl-S above went to the story's own directory, so H: holds nothing but the exported
    // text.
    EXPECT_EQ(support::namesIn(drive('H')), Names{"TEXT.TXT"});
}

TEST_F(Saving, FullDiskLeavesTheOldFilesWholeAndSaysSo) {
    put("GIVEN.TXT", "old text");
    launchWithStory();
    changeFirstResponse("cap");
    // Neither the story nor the exported text fits within 5, so both writes fail after the user
    // has agreed to replace the old files.
    const support::FullDisk full(5);
    saveAs("given");
    type("y");
    EXPECT_TRUE(shows("File Error!"));
    dismiss("File \"GIVEN\" not saved!");
    chooseFromMenu('f', 't');
    type("\ny");
    dismiss("File \"GIVEN\" not saved!");

    EXPECT_EQ(stored("GIVEN.STT"), hatStory);
    EXPECT_EQ(stored("GIVEN.TXT"), "old text");
    // The listing also shows that the failed writes left no partial files behind.
    EXPECT_EQ(support::namesIn(home()), (Names{"GIVEN.STT", "GIVEN.TXT", "MABRELLE.CFG"}));
    press(key::alt('x'));
    EXPECT_TRUE(says(unsaved));
}

TEST_F(Saving, FailedSaveOnTheWayOutKeepsTheProgramRunning) {
    launchWithStory();
    changeFirstResponse("cap");
    press(key::alt('x'));
    type("y");
    // This moves the dialog to drive D, which refuses the write, as the message below shows.
    press(key::alt('r'));
    enterName("mine");
    dismiss("Disk write-protected (13h) - Drive D");
    dismiss("File \"MINE\" not saved!");
    EXPECT_TRUE(shows("A cap for Ed."));

    press(key::alt('x'));
    type("y");
    // A failed save is not remembered, so the dialog starts in the home directory again and not on
    // D:.
    EXPECT_TRUE(showsPath("C:\\QUARNELL\\MABRELLE\\"));
    enterName("mine");
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(stored("MINE.STT"), capStory);
}

TEST_F(Saving, DriveThatCouldNotBeAskedAboutTheFileIsNotWrittenTo) {
    support::writeBytes(drive('A') / "MINE.STT", "precious");
    launchWithStory();
    press(key::ctrl('a'));
    enterPath("a:");
    // Renaming takes the drive away just while the program looks for an existing MINE.STT.
    std::filesystem::rename(drive('A'), drive('B'));
    enterName("mine");
    // The drive is back before the message is dismissed, so a write from here on could succeed.
    // The old contents show that none was made.
    std::filesystem::rename(drive('B'), drive('A'));
    dismiss("Drive not ready (15h) - Drive A");
    dismiss("File \"MINE\" not saved!");
    EXPECT_EQ(support::readBytes(drive('A') / "MINE.STT"), "precious");
}

TEST_F(Saving, LargestStoryWithModernLineEndsOpensAgainOnceSaved) {
    // Top, End and the line feeds make 24,998 bytes, the most a text may have. Saving turns each
    // line feed into two bytes, and the much larger file must still load.
    launchWithStory("Tall\n0\nTop" + std::string(24'992, '\n') + "End");
    saveAs("tall");
    open("tall.stt");
    press(key::end);
    EXPECT_TRUE(shows("End"));
}

TEST_F(Saving, CloseButtonAsksEveryQuestionThatEscAndExitWould) {
    launchWithStory();
    changeFirstResponse("cap");
    press(key::ctrl('e'));
    respond("wig");
    press(key::enter);
    closeWindow();
    // The open answers ask first, and only then does the story. "wig" is given up at the first
    // question, so Escape at the second returns to the cap.
    dismiss("Return to story without updating the responses?");
    EXPECT_TRUE(says(unsaved));
    press(key::escape);
    EXPECT_TRUE(shows("A cap for Ed."));

    closeWindow();
    type("n");
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(stored("GIVEN.STT"), hatStory);
}

}  // namespace
}  // namespace story
