/*
 * Runs the library while an allocation fails and checks what is left on the screen, in the
 * printout or in the library's globals. A Shortage lets a given number of allocations succeed,
 * refuses the next one and grants those after it. Where the number of allocations is unknown, a
 * loop grants one more each round until none is refused. A Shortage counts only for the thread
 * that made it, so it is made inside the action given to perform, or in the test itself once the
 * program has ended.
 */
#include <array>
#include <new>

#include "sample_application.h"
#include "shortage.h"
#include "windowing/controls/control_goup.h"
#include "windowing/controls/message_text.h"
#include "windowing/controls/picture_view.h"
#include "windowing/controls/radio_button.h"
#include "windowing/dialogs/critical_error_handler.h"
#include "windowing/input/event_queue.h"
#include "windowing/library.h"
#include "windowing/menus/menu_bar.h"
#include "windowing/printing/line_table_printing.h"

namespace windowing::sample {
namespace {

// Answers are queued in advance, so that the program never waits and only the library allocates.
using Memory = ApplicationTest;

void addOtherControls(Window& window) {
    static constexpr std::array<std::uint8_t, 2> runs{hot, 200};
    window.windowFlags = WindowFlags::closeBox | WindowFlags::zoomBox;
    window.add<PictureView>({0, 0, 20, 20}, paper, BevelColours{light, dark}, runs, BevelStyle::sunken, 2);
    window.add<ControlGoup>({0, 30, 250, 20}, paper, ink, ink, ink, "")
        .add<RadioButton>({0, 0, 250, 20}, paper, ToggleColours{}, "A ~l~abel too long to be inline", open);
    window.add<MessageText>({0, 60, 250, 54}, light, MessageColours{}, EditorSettings{3, 90}, 2)
        .setText("A text that is long enough to need a second line");
}

TEST_F(Memory, DrawingTypingAndTheErrorBoxNeedNone) {
    const NumberedLines lines(40);
    const Window& window = openWindow(addOtherControls);
    waitTicks(10);
    perform([&] {
        Dialog& help = desktop->insert(makeHelp(lines.table()));
        // Comes after the help window, so that building the window is not counted. With nothing
        // granted, the first throwing new from here on is refused.
        const Shortage shortage;
        application->draw();
        for (const KeyCode code : {key::down, key::up, key::pageDown, key::tab}) {
            Event event{.kind = EventKind::key, .keyCode = code};
            help.handleEvent(event);
        }
        destroyView(&help);
        // The cast is unchecked: the MessageText has to be the client's current view again once
        // the help window is gone.
        auto& editor = static_cast<Editor&>(*window.client->current);
        // The text set at the start has 48 characters, so at least twelve more are typed.
        while (lengthOf(editor.getText()) < 60) {
            editor.handleKey(key::typing('x'));
        }
        application->queueEvent(commandEvent(Command::yes));
        EXPECT_EQ(
            criticalErrorHandler->handle({platform::DosError{26}, platform::ErrorLocus::blockDevice, 0, 'A'}),
            DosAction::retry);
        // Also notices a refusal that the library caught and survived by itself.
        EXPECT_FALSE(shortage.hasStruck());
    });
}

TEST_F(Memory, MessageBoxThatCannotBeBuiltAnswersCancelUnseen) {
    const platform::Page before = screen();
    perform([] {
        // Queued once for all rounds. A box that cannot be built leaves it in the queue, and the
        // first one that can be built takes it as its answer.
        application->queueEvent(commandEvent(Command::yes));
        for (int granted = 0;; ++granted) {
            const Shortage shortage(granted);
            const Command answer = messageBox("Is there room for this question?", MessageKind::confirmation,
                                              ButtonKind::yes | ButtonKind::no);
            // A failed assertion returns from the lambda, which also ends the endless loop.
            ASSERT_EQ(answer, shortage.hasStruck() ? Command::cancel : Command::yes) << granted;
            if (!shortage.hasStruck()) {
                break;
            }
        }
    });
    EXPECT_TRUE(screenIs(before));
}

TEST_F(Memory, MenuStillWorksWhenItsBoxOrTheCopyOfItsBackgroundCannotBeMade) {
    for (const int granted : {0, 1}) {
        // Each round adds another menu bar to the application, so each needs a fresh program.
        restart();
        perform([granted] {
            auto title = appendToSubMenu(std::make_unique<SubMenuItem>("~W~ide", 0, HintContext::none),
                                         std::make_unique<MenuItem>(std::string(78, 'w'), open, 0, openHint));
            auto& bar =
                application->add<MenuBar>({0, 0, 640, 30}, std::move(title), barColour, MenuColours{});
            for (const KeyCode code : {key::alt('w'), key::alt('w'), key::enter}) {
                putKeyEvent(code, 0);
            }
            // The bar and the keys are ready by now, so the refused allocation falls within the
            // modal run.
            const Shortage shortage(granted);
            EXPECT_EQ(application->runModal(bar), open);
            EXPECT_TRUE(shortage.hasStruck());
        });
    }
}

TEST_F(Memory, PrintingGoesOnWithoutItsProgressWindow) {
    const NumberedLines lines(1);
    for (int granted = 0; granted < 6; ++granted) {
        perform([&] {
            Printout printout(*application);
            const Shortage shortage(granted);
            EXPECT_TRUE(printLineTable(printout, lines.table(), frameColours));
        });
        EXPECT_FALSE(shows("Press ESC"));
        waitTicks(1);
    }
    EXPECT_EQ(printouts(), std::vector(6, std::string(36, ' ') + "Line 0.\n\r\f"));
}

TEST_F(Memory, LibraryThatCannotBeBuiltLeavesNothingBehind) {
    // Ends the running program and with it the Library that runProgram holds, before the loop
    // builds others.
    press(key::alt('x'));
    for (int granted = 0;; ++granted) {
        try {
            const Shortage shortage(granted);
            const Library library;
            break;
        } catch (const std::bad_alloc&) {
            // Unwinding has already ended the shortage here, so the checks themselves may
            // allocate.
            EXPECT_EQ(criticalErrorHandler, nullptr);
            EXPECT_EQ(eventQueue, nullptr);
        }
    }
}

}  // namespace
}  // namespace windowing::sample
