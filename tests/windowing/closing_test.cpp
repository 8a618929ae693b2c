#include "platform/dos/directories.h"
#include "sample_application.h"

namespace windowing::sample {
namespace {

bool userAgrees(std::string_view question) {
    return messageBox(question, MessageKind::confirmation, ButtonKind::yes | ButtonKind::no) == Command::yes;
}

// Asks before it lets itself be cancelled.
class GuardedDialog : public Dialog {
public:
    GuardedDialog() : Dialog(usualBounds, paper, "Guarded", frameColours) {}

    void handleEvent(Event& event) override {
        if (!event.isCommand(Command::cancel) || userAgrees("Discard?")) {
            Dialog::handleEvent(event);
        }
    }
};

class Closing : public ApplicationTest {
protected:
    const NumberedLines lines{100};
};

TEST_F(Closing, EndsTheProgramWhateverItIsDoing) {
    const auto openHelp = [&] { runDialog([&] { return makeHelp(lines.table()); }); };
    const auto hold = [&](std::string_view text) {
        mouseDown(find(text).value().x, find(text).value().y + 4);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> situations{
        {"idle", [] {}},
        {"menu bar", [&] { press(key::function(10)); }},
        {"nested menu", [&] { press(key::alt('f')), type("r"); }},
        {"held menu", [&] { hold("File"), moveMouse(30, 42); }},
        {"nested dialogs", [&] { ask("One?"), ask("Two?"); }},
        {"held button", [&] { ask("One?"), hold("Yes"); }},
        {"mouse drag", [&] { ask("One?"), hold("Confirmation"), moveMouse(100, 100); }},
        {"keyboard drag", [&] { ask("One?"), press(key::function(5)); }},
        {"held scroll arrow", [&] { openHelp(), mouseDown(504, 132); }},
        {"thumb drag", [&] { openHelp(), mouseDown(504, 144); }},
        {"printout", [&] { openHelp(), type("p"); }},
        {"error box", [&] { perform([] { platform::currentDirectory('A'); }); }},
    };
    for (const auto& [situation, arrange] : situations) {
        restart();
        arrange();
        closeWindow();
        EXPECT_EQ(exitStatus(), 0) << situation;
        EXPECT_THAT(answers, testing::Each(Command::cancel)) << situation;
        EXPECT_THAT(commands, IsEmpty()) << situation;
    }
    EXPECT_THAT(printouts(), ElementsAre(testing::EndsWith("\f")));
}

TEST_F(Closing, WorksInDialogsThatRunBeforeTheMainLoop) {
    beforeMainLoop = [] {
        userAgrees("Welcome?");
        userAgrees("And again?");
    };
    restart();
    closeWindow();
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(Closing, QuestionsThatItRaisesAreLeftToTheUser) {
    mayQuit = [] { return userAgrees("Really quit?"); };
    runDialog([] { return makeView<GuardedDialog>(); });
    closeWindow();
    waitTicks(50);
    EXPECT_TRUE(shows("Discard?"));
    type("y");
    waitTicks(50);
    EXPECT_TRUE(shows("Really quit?"));
    closeWindow();
    EXPECT_TRUE(shows("Really quit?")) << "a second request does not get round the question";
    type("y");
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(Closing, RefusalDropsTheRequest) {
    runDialog([] { return makeView<GuardedDialog>(); });
    closeWindow();
    type("n");
    EXPECT_FALSE(shows("Discard?"));
    press(key::escape);
    type("y");
    EXPECT_TRUE(isRunning());

    mayQuit = [] { return userAgrees("Really quit?"); };
    closeWindow();
    type("n");
    ask("Later?");
    EXPECT_TRUE(shows("Later?"));
}

}  // namespace
}  // namespace windowing::sample
