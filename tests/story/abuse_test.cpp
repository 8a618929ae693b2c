/*
 * Drives the whole story program with random input and with damaged copies of its files, and
 * checks that it survives. SetUp lays out one story as a single file and another as three: B.STY
 * with the text, B.FIL with the prompts and B.TLR with the answers. feed overwrites a file with
 * one damaged copy after another, and openAndClose opens a story that depends on it. The intro
 * must show again afterwards, since the next copy starts from there.
 */
#include <array>

#include "story/app/run.h"
#include "story_test.h"
#include "support/random_trials.h"

namespace story {
namespace {

class Abuse : public StoryTest {
protected:
    void SetUp() override {
        put("A.STT",
            "A Title\r\n3\r\nA noun:\r\nowl\r\nA verb:\r\n\r\nA name:\r\nEd\r\nA |1| can |2|,\r\n\r\nsaid "
            "|3|.");
        put("B.FIL", "2\r\nAn animal:\r\nA verb:\r\n");
        put("B.STY", "At the Zoo\r\nWe saw a\r\n|1 that could |2.||\r\nThe end.\r\n");
        put("B.TLR", "B\r\n2\r\nowl\r\nski\r\n");
        launch();
    }

    // Whatever the file holds, Esc leads through its messages to a story or to none, and the program goes on.
    void openAndClose(std::string_view name) {
        open(name);
        for (int message = 0; message < 3; ++message) {
            press(key::escape);
        }
        // Closing may raise a question, which the n below answers with no.
        press(key::ctrl('c'));
        type("n");
        // ASSERT_TRUE leaves only this method when it fails, and it compiles only because the
        // method returns void.
        ASSERT_TRUE(showsAt(146, 240, intro));
    }

    void feed(const std::filesystem::path& damaged, std::string_view opened) {
        // The good bytes are read once, before the first damaged copy replaces them.
        support::feedDamagedCopies(support::readBytes(damaged), [&](const std::string& bytes) {
            support::writeBytes(damaged, bytes);
            openAndClose(opened);
        });
    }
};

TEST_F(Abuse, RandomUserNeverBreaksTheProgram) {
    // Enter stands here three times, so it comes up more often wherever keys are drawn evenly from
    // the list.
    constexpr std::array keys{
        key::enter,       key::enter,       key::enter,       key::escape,      key::tab,
        key::shiftTab,    key::up,          key::down,        key::left,        key::right,
        key::pageUp,      key::pageDown,    key::home,        key::end,         key::space,
        key::backspace,   key::ctrl('n'),   key::ctrl('o'),   key::ctrl('s'),   key::ctrl('e'),
        key::ctrl('p'),   key::alt('o'),    key::alt('f'),    key::function(9), key::function(10),
        key::typing('y'), key::typing('n'), key::typing('a'), key::typing('w'), key::typing('t'),
    };
    support::playRandomly(*this, {.favouriteKeys = keys,
                                  .favouriteArea = {80, 70, 480, 380},
                                  .program = [this] { return run({}, output); }});
    // Anything that the program wrote to output counts as a failure.
    EXPECT_EQ(output.str(), "");
}

TEST_F(Abuse, DamagedStoryFiles) { feed(home() / "A.STT", "a.stt"); }

TEST_F(Abuse, DamagedOlderTexts) { feed(home() / "B.STY", "b.sty"); }

// The prompts are read along with their text, so B.STY is the file to open.
TEST_F(Abuse, DamagedPromptFiles) { feed(home() / "B.FIL", "b.sty"); }

TEST_F(Abuse, DamagedAnswersFiles) { feed(home() / "B.TLR", "b.tlr"); }

TEST_F(Abuse, DamagedBackdrops) { feed(drive('D') / "MABRELLE.BGD", "b.tlr"); }

TEST_F(Abuse, DamagedConfigurations) {
    // The launch in SetUp has already written the configuration that is read here.
    support::feedDamagedCopies(stored("MABRELLE.CFG"), [this](const std::string& bytes) {
        // The damaged file must be in place before launch, because the program reads it as it
        // starts.
        put("MABRELLE.CFG", bytes);
        launch();
        press(key::ctrl('o'));
        for (int box = 0; box < 2; ++box) {
            press(key::escape);
        }
        press(key::alt('x'));
        EXPECT_EQ(exitStatus(), 0);
    });
}

}  // namespace
}  // namespace story
