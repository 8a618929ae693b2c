/*
 * Plays a user who opens, fills in, closes and reopens stories, and checks the screen, the
 * printouts and the files left behind. Each test puts files on the test drives, launches the
 * program and then sends keys or clicks. A .STT file holds title, prompts, responses and text
 * together. An older story is a .STY with title and text beside a .FIL with the prompts, and a
 * .TLR holds the name of such a pair and the responses to it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "short_memory.h"
#include "story_test.h"
#include "windowing/dialogs/dialog.h"

namespace story {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string viewAsIs = "Would you like to view the story as is before filling in the blanks?";
const std::string someUnfilled = "Some of the blanks have not been filled in yet.";
const std::string noMemory = "Not enough free memory to load this data file.";

class Opening : public StoryTest {
protected:
    // In this older form the markers have no closing bar, line ends within the text only separate
    // words, and two bars make a break.
    void putOlderStory() {
        put("ZOO.FIL", "2\r\nAn animal:\r\nA verb:\r\n");
        put("ZOO.STY", "At the Zoo\r\nWe saw a\r\n|1 that could |2.\r\nIt did.||\r\nThe end.\r\n");
    }

    void expectFailedLoad() {
        dismiss("Error reading data files.");
        EXPECT_TRUE(shows(intro));
        // Ctrl-S does nothing without a story, so a Save dialog that stays away shows that the
        // failed load left none open.
        press(key::ctrl('s'));
        EXPECT_FALSE(shows("Save Story File"));
    }
};

TEST_F(Opening, NewUserFillsPrintsSavesAndFindsTheDirectoryRemembered) {
    support::writeBytes(drive('D') / "AAA.STT", "First\n2\nA noun:\n\nA name:\n\nA |1| for |2|.\n");
    launch();
    press(key::ctrl('n'));
    EXPECT_TRUE(showsPath("D:\\"));
    press(key::enter);
    EXPECT_TRUE(says(someUnfilled));
    EXPECT_FALSE(showsAt(146, 240, "Se"));
    type("n");
    respond("egg");
    press(key::down);
    respond("Ann");
    press(key::alt('o'));
    EXPECT_TRUE(shows("An egg for Ann."));

    // The click must start the printout that is checked next, and the second of waiting lets it
    // finish.
    click(480, 427);
    wait(std::chrono::seconds{1});
    EXPECT_EQ(printouts(), std::vector<std::string>{"\r    An egg for Ann.\n\r\f"});
    press(key::ctrl('s'));
    enterPath("h:");
    enterName("mine");
    press(key::alt('x'));
    EXPECT_EQ(exitStatus(), 0);
    // The file was read with bare line feeds, but saving ends each line with a carriage return and
    // a line feed.
    EXPECT_EQ(support::readBytes(drive('H') / "MINE.STT"),
              "First\r\n2\r\nA noun:\r\negg\r\nA name:\r\nAnn\r\nA |1| for |2|.\r\n");
    // One directory to a line: for new stories, for opening and for saving. Only the last has
    // changed, because the story was saved to H:.
    EXPECT_EQ(stored("MABRELLE.CFG"), "D:\r\nC:\\QUARNELL\\MABRELLE\r\nH:\r\n");

    // A second launch must read that file back, so the Save dialog now starts in H:.
    launchWithStory();
    press(key::ctrl('s'));
    EXPECT_TRUE(showsPath("H:\\"));
}

TEST_F(Opening, StoryWithALongNameAndModernLineEndsOpensFromTheHomeFolder) {
    support::writeBytes(drive('H') / "My stories/A day out.stt", "A Day Out\n1\nPlace:\nParis\nOff to |1|!");
    launch();
    press(key::function(3));
    clickOn("H:");
    type("\n\n");
    EXPECT_TRUE(shows("A Day Out"));
    EXPECT_TRUE(shows("Off to Paris!"));
}

TEST_F(Opening, CancellingTheFirstAnswersStillShowsTheStory) {
    launchWithStory("T\n1\nA noun:\n\nA |1| fell.");
    // Escape at the opening question leads on to the blanks, and only the second Escape gives
    // those up. Nothing was changed, so Ctrl-C closes the story without a question.
    press(key::escape);
    EXPECT_TRUE(shows("FILL IN THE BLANKS"));
    press(key::escape);
    EXPECT_TRUE(shows("A <Word #1> fell."));
    press(key::ctrl('c'));
    EXPECT_TRUE(shows(intro));
}

TEST_F(Opening, MissingFileIsNamedAndTheDialogStays) {
    launch();
    open("none.stt");
    dismiss("Couldn't find file: C:\\QUARNELL\\MABRELLE\\NONE.STT");
    EXPECT_TRUE(shows("Load Story File"));
}

TEST_F(Opening, OlderStoryAlwaysAsksAndCountsAsUnsaved) {
    putOlderStory();
    launch();
    open("zoo.sty");
    // A .STY brings no responses at all, so the message about some blanks being unfilled would be
    // out of place, and only the question itself appears.
    EXPECT_FALSE(says(someUnfilled));
    dismiss(viewAsIs);
    EXPECT_TRUE(shows("At the Zoo"));
    // The lines of the file are joined here, with one blank after a word and two after the full
    // stop.
    EXPECT_TRUE(shows("We saw a <Word #1> that could <Word #2>.  It did."));
    press(key::ctrl('c'));
    // The older story counts as unsaved from the start, though nothing has been changed since it
    // was loaded.
    EXPECT_TRUE(says("Your story file has not been saved."));
}

TEST_F(Opening, OlderStoryReadsTheSameAtFirstAfterAnEditAndOnceSaved) {
    // The blank before the first line end comes from the two bars in the file. It has to survive
    // the conversion on loading, a refill after an edit, and a save as .STT, hence three exports
    // of the same text.
    const std::string text = "We saw an owl that could ski.  It did. \r\nThe end.\r\n";
    putOlderStory();
    put("MINE.TLR", "zoo\r\n2\r\nowl\r\nski");
    launch();
    open("mine.tlr");
    EXPECT_EQ(exportedText(), text);
    // Entering the response it already has leaves the words as they were but makes the program
    // fill the story again.
    changeFirstResponse("owl");
    EXPECT_EQ(exportedText(), text);
    saveAs("copy");
    open("copy.stt");
    EXPECT_EQ(exportedText(), text);
}

TEST_F(Opening, DamagedFilesFailWithTheirMessagesAndLeaveNoStoryOpen) {
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<std::string> lines;  // of the first message, if there is one
    };
    putOlderStory();
    put("BARE.FIL", "0\n");
    put("EMPTY.FIL", "0\n");
    put("SHORT.FIL", "2\nOnly one:\n");
    launch();
    // One run of the program takes all the cases, so each failure must also leave it fit to open
    // the next file. SHORT.FIL promises two prompts and holds one, BARE has prompts but no text,
    // ZOO has two prompts and not the three that A.TLR claims, and a name with a path in it is
    // refused.
    for (const Case& each : {
             Case{"A.STT", "", {}},
             Case{"A.STT", "T\n2\nOne:\nx\n", {"Error in story file."}},
             Case{"A.STT", "T\n0\n" + std::string(25'000, 'x'), {noMemory}},
             Case{"A.STT", std::string(2'000'000, 'x'), {noMemory}},
             Case{"NOFIL.STY", "T\ntext", {}},
             Case{"EMPTY.STY", "", {}},
             Case{"SHORT.STY", "T\ntext", {"Error in question data file."}},
             Case{"A.TLR", "GONE\n0\n", {"Could not open file:", "GONE.FIL"}},
             Case{"A.TLR", "BARE\n0\n", {"Could not open file:", "BARE.STY"}},
             Case{"A.TLR", "ZOO\n3\n", {"An error occured", "while accessing file:", "ZOO.FIL"}},
             Case{"A.TLR", "..\\MABRELLE\\ZOO\n2\n", {}},
         }) {
        SCOPED_TRACE(each.name + ": " + each.bytes.substr(0, 20));
        put(each.name, each.bytes);
        open(each.name);
        for (const std::string& line : each.lines) {
            EXPECT_TRUE(says(line)) << line;
        }
        // Enter closes the specific message. Where a case has none, the general one is already
        // showing, and expectFailedLoad needs it to be there still.
        type(each.lines.empty() ? "" : "\n");
        expectFailedLoad();
    }
}

TEST_F(Opening, NoMemoryForAnOopsEndsTheProgramOnceTheLoadHasFailed) {
    put("A.TLR", "GONE\n0\n");
    launch();
    // The Load dialog is opened before the shortage begins, so that nothing it allocates on
    // opening can be what is refused.
    press(key::ctrl('o'));
    {
        const ShortMemory oops(sizeof(windowing::Dialog));
        enterName("a.tlr");
        // The missing GONE.FIL calls for a message of its own, and the dialog for that is what
        // gets no memory. The general message still appears, and the program ends only after it is
        // dismissed.
        EXPECT_TRUE(oops.hasStruck());
    }
    dismiss("Error reading data files.");
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_TRUE(output.str().starts_with("Mabrelle has run out of memory.\n"));
}

TEST_F(Opening, ReadFaultIsReportedOnce) {
    putOlderStory();
    put("MINE.TLR", "ZOO\n2\n");
    // putOlderStory has already written a plain ZOO.FIL, which must make way for the unreadable
    // one.
    std::filesystem::remove(home() / "ZOO.FIL");
    support::makeUnreadableFile(home() / "ZOO.FIL");
    launch();
    open("mine.tlr");
    // The general message must follow this one directly, with no second report about the file in
    // between.
    dismiss("Read fault (1Eh) - Drive C");
    expectFailedLoad();
}

TEST_F(Opening, ShortMemoryRefusesTheStoryOrTheAnswerDialog) {
    launchWithStory();
    // Exactly 38,000 free bytes are still too few: the word records need more than that.
    equipment().freeHeapBytes = 38'000;
    press(key::ctrl('e'));
    dismiss("Not enough free memory to load edit window.");
    dismiss("Memory allocation error, can't load Edit Mode dialog.");
    EXPECT_TRUE(shows("A hat for Ed."));

    open("given.stt");
    dismiss(noMemory);
    // Unlike the refused edit, a refused load costs the user the story that was open, for the
    // opening screen is back.
    expectFailedLoad();
}

TEST_F(Opening, StoryThatGrowsTooLargeIsShownInPartButSavedWhole) {
    std::string file = "Big\r\n1\r\nWord:\r\n" + std::string(60, 'w') + "\r\n";
    // Each line takes 3 characters and its line end in the file but 61 characters once filled. 500
    // of them make 30,500, too many for the filled text, while the raw text stays small.
    for (int line = 0; line < 500; ++line) {
        file += "|1|\r\n";
    }
    launchWithStory(file);
    EXPECT_TRUE(shows("Oops!"));
    EXPECT_TRUE(shows("Accepts this dialog box."));
    dismiss("The story is too large to be");
    // Opening the answers and leaving them unchanged must not bring the complaint back.
    press(key::ctrl('e'));
    press(key::escape);
    EXPECT_FALSE(shows("Oops!"));
    saveAs("whole");
    // Saving writes the raw text with its markers, not the filled text that was cut short on the
    // screen.
    EXPECT_EQ(stored("WHOLE.STT"), file);
}

TEST_F(Opening, CancelAndFailureChangeNoRememberedDirectory) {
    // An empty story file cannot be loaded, so opening this one is the failure the test needs.
    support::writeBytes(drive('H') / "BAD.STT", "");
    launchWithStory();
    changeFirstResponse("cap");
    press(key::ctrl('n'));
    // The first Ctrl-N is cancelled at the question about the unsaved story. The second gives the
    // changes up and reaches the dialog, which is then moved to H: and cancelled in turn.
    type("c");
    press(key::ctrl('n'));
    type("n");
    EXPECT_TRUE(showsPath("D:\\"));
    enterPath("h:");
    press(key::escape);
    press(key::ctrl('o'));
    enterPath("h:");
    type("\n\n");
    press(key::alt('x'));
    // H: must not appear, although both dialogs had been moved there.
    EXPECT_EQ(stored("MABRELLE.CFG"), "D:\r\nC:\\QUARNELL\\MABRELLE\r\nC:\\QUARNELL\\MABRELLE\r\n");
}

TEST_F(Opening, EveryStoryThatComesWithTheProgramLoadsAndFillsCompletely) {
    int stories = 0;
    launch();
    for (const std::string& name : support::namesIn(drive('D'))) {
        if (!name.ends_with(".STT") && !name.ends_with(".STY") && !name.ends_with(".TLR")) {
            continue;
        }
        SCOPED_TRACE(name);
        ++stories;
        press(key::ctrl('n'));
        enterName(name);
        if (name.ends_with(".TLR")) {
            // A .TLR brings responses with it, so the blanks are opened by hand. The other kinds
            // ask first whether to view the story as is, and "n" leads to the blanks.
            press(key::ctrl('e'));
        } else {
            type("n");
        }
        ASSERT_TRUE(shows("FILL IN THE BLANKS"));
        // Thirty rounds have to reach every blank of every story, or the checks for bars and <Word
        // below would fail.
        for (int blank = 0; blank < 30; ++blank) {
            respond("z");
            press(key::down);
        }
        press(key::alt('o'));
        const std::string text = exportedText();
        EXPECT_GT(text.size(), 500U);
        EXPECT_THAT(text, Not(HasSubstr("|")));
        EXPECT_THAT(text, Not(HasSubstr("<Word")));
        press(key::ctrl('c'));
        // The new responses are unsaved, so closing asks about them, and "n" lets the next story
        // begin afresh.
        type("n");
    }
    // Without this the test would pass on a drive with no stories at all.
    EXPECT_GE(stories, 10);
}

}  // namespace
}  // namespace story
