/*
 * Makes DOS calls fail on drive A and checks the box that asks whether to retry or cancel, then
 * checks the wording of the messages on its own. tryDriveA starts a call that waits inside the
 * box, so a test can look at the screen and answer before the result is recorded. The drive
 * becomes ready when its directory is created. The handler also keeps the last error until it is
 * taken.
 */
#include "platform/dos/directories.h"
#include "sample_application.h"
#include "windowing/dialogs/error_messages.h"
#include "windowing/library.h"
#include "windowing/printing/printer_output.h"

namespace windowing::sample {
namespace {

using platform::ErrorLocus;

constexpr std::string_view notReady = "Drive not ready (15h) - Drive A";

bool reachDriveA() { return platform::currentDirectory('A').has_value(); }

class ErrorBox : public ApplicationTest {
protected:
    void tryDriveA() {
        // The result is added only once the call returns, so reached stays empty for as long as
        // the box waits for an answer.
        perform([this] { reached.push_back(reachDriveA()); });
    }

    std::vector<bool> reached;
};

TEST_F(ErrorBox, RetryAsksAgainUntilTheDriveIsReady) {
    const platform::Page before = screen();
    tryDriveA();
    EXPECT_TRUE(showsAt(195, 222, notReady));
    EXPECT_TRUE(showsAt(239, 277, "Retry"));
    EXPECT_TRUE(showsAt(368, 277, "Cancel"));
    // The drive is still missing, so this retry fails in turn and the box must come back.
    type("r");
    EXPECT_TRUE(shows(notReady));

    std::filesystem::create_directory(drive('A'));
    clickOn("Retry");
    EXPECT_THAT(reached, ElementsAre(true));
    // A retry that succeeds must leave no error behind from the failed attempts.
    EXPECT_EQ(criticalErrorHandler->takeLastError(), std::nullopt);
    EXPECT_TRUE(screenIs(before));
}

TEST_F(ErrorBox, CancelHasTheFocusAndLeavesTheErrorToBeTakenOnce) {
    for (const KeyCode code : {key::enter, key::escape}) {
        tryDriveA();
        press(code);
        // The box shows 15h for this failure but the handler gives 2, so the two numbers must not
        // be mixed up. Taking the error also clears it.
        EXPECT_EQ(criticalErrorHandler->takeLastError(), 2);
        EXPECT_EQ(criticalErrorHandler->takeLastError(), std::nullopt);
    }
    EXPECT_THAT(reached, ElementsAre(false, false));
}

TEST_F(ErrorBox, SilentModeAnswersUnaskedAndBadModesAreRefused) {
    EXPECT_TRUE(criticalErrorHandler->setSilent(DosAction::fail));
    // A refused mode must change nothing: the call further down still fails silently, as set
    // above.
    EXPECT_FALSE(criticalErrorHandler->setOneButton(ErrorButton{3}, DosAction::fail));
    EXPECT_FALSE(criticalErrorHandler->setTwoButtons(ErrorButton::ok, DosAction::fail, ErrorButton::retry,
                                                     DosAction{4}));
    tryDriveA();
    EXPECT_THAT(reached, ElementsAre(false));
    EXPECT_EQ(criticalErrorHandler->takeLastError(), 2);
}

TEST_F(ErrorBox, PointerShowsInTheBoxEvenIfItWasHidden) {
    perform(hideMouse);
    tryDriveA();
    EXPECT_TRUE(host.pointer.has_value());
    press(key::escape);
    EXPECT_FALSE(host.pointer.has_value());
    // One show is enough, which proves that the box left the count of hides as it found it.
    perform(showMouse);
    EXPECT_TRUE(host.pointer.has_value());
}

TEST_F(ErrorBox, SecondErrorWhileTheBoxIsUpFailsAtOnce) {
    tryDriveA();
    const platform::Page box = screen();
    tryDriveA();
    // This result belongs to the second call; the first is still waiting and adds its own after
    // the escape.
    EXPECT_THAT(reached, ElementsAre(false));
    EXPECT_TRUE(screenIs(box));
    press(key::escape);
    EXPECT_THAT(reached, ElementsAre(false, false));
}

TEST_F(ErrorBox, ErrorInTheRedrawAfterTheBoxFailsAtOnce) {
    struct DiskPicture : View {
        using View::View;
        // Closing the box redraws this view, which fails again. If that opened another box, the
        // program could never get out of it.
        void draw() override { reachDriveA(); }
    };
    perform([] { desktop->add<DiskPicture>({0, 0, 20, 20}, paper); });
    EXPECT_TRUE(shows(notReady));
    press(key::escape);
    EXPECT_FALSE(shows(notReady));
}

TEST_F(ErrorBox, ErrorWithoutAnApplicationFails) {
    // The sample application has to end first, so that the library then runs without one. An exit
    // status of 0 means that the drive was not reached.
    press(key::alt('x'));
    start([] {
        const Library library;
        return reachDriveA() ? 1 : 0;
    });
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(ErrorBox, PrintFailureBorrowsItWithOneButton) {
    perform(showPrintFailed);
    EXPECT_TRUE(shows("Printing NOT successful"));
    EXPECT_TRUE(showsAt(311, 277, "OK"));
    EXPECT_FALSE(shows("Cancel"));
    press(key::enter);
    // A new disk error must get its two buttons back after the print message has used the box with
    // one.
    tryDriveA();
    EXPECT_TRUE(shows("Retry"));
    EXPECT_FALSE(shows("OK"));
}

TEST(ErrorMessages, GoByLocusAndCode) {
    struct Case {
        ErrorLocus locus;
        int code;
        std::string text;
    };
    // The same code can read differently by locus, as 28 does. Codes are shown in hex, padded with
    // a blank to two places, so 16 gives 10h and 4 gives " 4h". The drive letter is passed each
    // time but appears only for some block device errors.
    const std::vector<Case> cases{
        {ErrorLocus::blockDevice, 16, "Can't remove current directory (10h) - Drive D"},
        {ErrorLocus::blockDevice, 4, "Too many open files ( 4h)"},
        {ErrorLocus::blockDevice, 28, "Disk Error (1Ch) - Drive D"},
        {ErrorLocus::serialDevice, 28, "Printer out of paper (1Ch)"},
        {ErrorLocus::serialDevice, 30, "Printer Error (1Eh)"},
        {ErrorLocus::network, 21, "Network Error (15h)"},
        {ErrorLocus::memory, 8, "Memory Error ( 8h)"},
        {ErrorLocus::unknown, 21, "Unknow Error (15h)"},
    };
    for (const Case& error : cases) {
        ErrorMessageBuffer buffer;
        EXPECT_EQ(formatErrorMessage({platform::DosError{error.code}, error.locus, 0, 'D'}, buffer),
                  centreMark + error.text);
    }
}

}  // namespace
}  // namespace windowing::sample
