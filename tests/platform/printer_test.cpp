/*
 * Checks that what a program prints ends up as one file per printout or, through a Spooler, with
 * the lp command. Writes gather in an open printout until finishPrintout or finish ends it and
 * tells whether it succeeded. PATH leads only to the folder of drive H, so lp is missing until
 * installLp puts a script there.
 */
#include "platform/printer.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/machine_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Printer : public support::MachineTest {
protected:
    // The only lp within reach is ours: it notes its arguments and ends with the given status.
    void installLp(int status) {
        const fs::path lp = drive('H') / "lp";
        // The log lies beside the script and gets one argument per line, which shows where each
        // argument ends.
        support::writeBytes(lp,
                            "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.log\"\nexit " + std::to_string(status));
        fs::permissions(lp, fs::perms::owner_all);
    }

    void SetUp() override { setenv("PATH", drive('H').c_str(), 1); }
};

TEST_F(Printer, EachPrintoutIsAFileOfItsOwnWithItsBytesUnchanged) {
    testing::internal::CaptureStderr();
    // The s suffix keeps the zero byte, at which a plain literal would end when turned into a
    // string.
    EXPECT_TRUE(writePrinter("zero\0\n\r"s) && writePrinter("\f") && finishPrintout());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Printout stored in " + (printoutFolder() / "20010909-014640-000.txt").string() + "\n");
    EXPECT_TRUE(writePrinter("in the same instant") && finishPrintout());
    // Finishing with nothing written succeeds and leaves no file, as the two printouts below show.
    EXPECT_TRUE(finishPrintout());
    EXPECT_THAT(printouts(), ElementsAre("zero\0\n\r\f"s, "in the same instant"));
}

TEST_F(Printer, AFailedWriteFailsThatPrintoutOnly) {
    EXPECT_TRUE(writePrinter("fits"));
    {
        const support::FullDisk full(6);
        EXPECT_FALSE(writePrinter("does not"));
    }
    // The disk has room again, but the failure sticks until finishPrintout has reported it.
    EXPECT_FALSE(writePrinter("would fit"));
    EXPECT_FALSE(finishPrintout());
    EXPECT_TRUE(writePrinter("next") && finishPrintout());
    EXPECT_THAT(printouts(), ElementsAre("next"));

    breakPrinter();
    EXPECT_FALSE(writePrinter("x"));
}

TEST_F(Printer, ANamedQueueGetsTheFinishedFileWithoutAShell) {
    Spooler spooler(printoutFolder(), "den; rm $HOME");
    EXPECT_FALSE(spooler.write("no lp yet"));
    EXPECT_FALSE(spooler.finish());
    EXPECT_THAT(printouts(), IsEmpty());

    installLp(0);
    EXPECT_TRUE(spooler.write("page") && spooler.finish());
    // The queue name arrives as a single argument, with its blank, semicolon and dollar sign
    // unchanged.
    EXPECT_EQ(support::readBytes(drive('H') / "lp.log"),
              "-d\nden; rm $HOME\n" + (printoutFolder() / "20010909-014640-000.txt").string() + "\n");

    installLp(1);
    EXPECT_TRUE(spooler.write("refused"));
    EXPECT_FALSE(spooler.finish());
}

}  // namespace
}  // namespace platform
