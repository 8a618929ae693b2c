/*
 * Tests reading and replacing whole files through DOS paths, seen from both sides: the DOS result
 * and the bytes, names and permissions on the host. The main rule is that a save happens
 * completely or not at all, whether the disk is full, the folder is read-only or the process is
 * killed. The last tests install a hook that decides between failing and trying again when a drive
 * reports an error.
 */
#include "platform/dos/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "support/machine_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using support::namesIn;
using support::readBytes;
using support::writeBytes;
using testing::ElementsAre;
using Files = support::MachineTest;

// Reading turns CR LF into LF, keeps a lone CR and stops at the first Ctrl-Z. Writing turns LF
// into CR LF and adds nothing at the end.
TEST_F(Files, TextModeReadsBothLineEndsUpToCtrlZAndWritesCrLf) {
    writeBytes(drive('H') / "a.txt", "dos\r\nunix\nbare\r\x1A\x1Anot read");
    EXPECT_EQ(readFile("h:\\A.TXT", FileMode::text).bytes, "dos\nunix\nbare\r");
    EXPECT_EQ(readFile("h:\\A.TXT", FileMode::binary).bytes, "dos\r\nunix\nbare\r\x1A\x1Anot read");

    EXPECT_EQ(replaceFile("H:A.TXT", "one\ntwo", FileMode::text), DosError::none);
    EXPECT_EQ(readBytes(drive('H') / "a.txt"), "one\r\ntwo");
    // The file keeps its lower-case host name, and no A.TXT appears next to it.
    EXPECT_THAT(namesIn(drive('H')), ElementsAre("a.txt"));
}

TEST_F(Files, NewNamesAreUpperCaseAndShortAndNeverLeaveTheDrive) {
    // Going up stops at the root of the drive, and the name is cut to eight characters and three.
    EXPECT_EQ(replaceFile("C:\\..\\..\\long-story-name.text", "x", FileMode::binary), DosError::none);
    // In turn: a directory, a name with nothing before the dot, two devices, one of them with an
    // extension, a wildcard, two dots, a missing directory and an unknown drive.
    for (const char* path :
         {"C:\\", "C:\\.STT", "C:\\PRN", "C:\\nul.stt", "C:\\A*.STT", "C:\\A.B.C", "C:\\NO\\A", "Q:A"}) {
        EXPECT_NE(replaceFile(path, "x", FileMode::binary), DosError::none) << path;
    }
    EXPECT_THAT(namesIn(drive('C')), ElementsAre("LONG-STO.TEX"));
    // The long spelling is cut in the same way on opening, so it finds the file it created.
    EXPECT_TRUE(canOpenFile("C:\\long-story-name.text"));
}

TEST_F(Files, OnlyVisibleRegularFilesOpen) {
    writeBytes(drive('H') / "folder/.secret", "x");
    writeBytes(drive('H') / "big", std::string(101, 'x'));
    // Opening a pipe for reading waits until someone writes to it, so a pipe has to be refused
    // without such an open or the test would hang.
    mkfifo((drive('H') / "pipe").c_str(), 0666);
    EXPECT_EQ(readFile("H:\\MISSING", FileMode::text).error, DosError::fileNotFound);
    // The limit is inclusive: 101 bytes are too many for 100 but fit 101.
    EXPECT_EQ(readFile("H:\\BIG", FileMode::text, 100).error, DosError::notEnoughMemory);
    EXPECT_TRUE(readFile("H:\\BIG", FileMode::text, 101));
    for (const char* path : {"H:\\FOLDER", "H:\\FOLDER\\.secret", "H:\\PIPE", "H:\\CON"}) {
        EXPECT_FALSE(canOpenFile(path)) << path;
        EXPECT_NE(replaceFile(path, "y", FileMode::text), DosError::none) << path;
    }
}

TEST_F(Files, AReplacedFileKeepsItsPermissionsAndItsLinks) {
    writeBytes(drive('C') / "real", "old");
    fs::permissions(drive('C') / "real", fs::perms{0640});
    // The link is on drive H and its target on drive C. A new file simply renamed over the link
    // would replace the link itself and leave the target old.
    fs::create_symlink(drive('C') / "real", drive('H') / "link");

    EXPECT_EQ(replaceFile("H:\\LINK", "new", FileMode::binary), DosError::none);
    EXPECT_EQ(readBytes(drive('C') / "real"), "new");
    EXPECT_EQ(fs::status(drive('C') / "real").permissions(), fs::perms{0640});
    EXPECT_TRUE(fs::is_symlink(drive('H') / "link"));
}

TEST_F(Files, AFullDiskOrAReadOnlyFileLeavesEverythingAsItWas) {
    writeBytes(drive('C') / "A", "old");
    {
        // A is an existing file and B a new one. Neither save may change the old bytes or leave a
        // new name behind.
        const support::FullDisk full(4);
        EXPECT_EQ(replaceFile("C:\\A", "too long", FileMode::binary), DosError::diskFull);
        EXPECT_EQ(replaceFile("C:\\B", "too long", FileMode::binary), DosError::diskFull);
    }
    // Renaming a file over another needs write permission for the folder, not for the file
    // replaced, so the file's own mode has to be respected separately.
    fs::permissions(drive('C') / "A", fs::perms{0444});
    EXPECT_EQ(replaceFile("C:\\A", "new", FileMode::binary), DosError::accessDenied);

    EXPECT_EQ(readBytes(drive('C') / "A"), "old");
    EXPECT_THAT(namesIn(drive('C')), ElementsAre("A"));
}

TEST_F(Files, AReadOnlyFolderLeavesEverythingAsItWas) {
    writeBytes(drive('C') / "A", "old");
    // Anyone may write the file, so only the folder can be the reason for the refusal. The parent
    // folder is opened too, so that another user can get through to it.
    fs::permissions(drive('C') / "A", fs::perms{0666});
    fs::permissions(drive('C').parent_path(), fs::perms{0755});
    fs::permissions(drive('C'), fs::perms{0555});

    // No folder is read-only to the superuser, who therefore tries as a nobody.
    const uid_t user = getuid();
    constexpr uid_t nobody = 65534;
    // The third argument keeps the first user as the saved one, without which the process couldn't
    // change back.
    ASSERT_EQ(setresuid(user == 0 ? nobody : user, user == 0 ? nobody : user, user), 0);
    // An EXPECT, since a failed ASSERT would leave the test before the user is changed back.
    EXPECT_EQ(replaceFile("C:\\A", "new", FileMode::binary), DosError::accessDenied);
    ASSERT_EQ(setresuid(user, user, user), 0);

    // Nothing in the folder could be deleted without write permission.
    fs::permissions(drive('C'), fs::perms{0755});
    EXPECT_EQ(readBytes(drive('C') / "A"), "old");
    EXPECT_THAT(namesIn(drive('C')), ElementsAre("A"));
}

TEST_F(Files, AProcessKilledWhileSavingLeavesOneWholeVersion) {
    // The versions differ in letter and length, so a mixed or shortened file equals neither.
    const std::array versions{std::string(300'000, 'a'), std::string(200'000, 'b')};
    writeBytes(drive('C') / "A", versions[0]);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child saves until it is killed, so it never goes on into the rest of the tests.
            // The first save writes version 1 over version 0.
            for (int save = 1;; ++save) {
                std::ignore = replaceFile("C:\\A", versions[save % 2], FileMode::binary);
            }
        }
        // The delay grows from 0 to 19.5 milliseconds, so the kill falls at different points of a
        // save. SIGKILL can't be caught, so the child gets no chance to tidy up.
        std::this_thread::sleep_for(std::chrono::microseconds{round * 500});
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes any more when the file is read.
        waitpid(saver, nullptr, 0);

        const std::string stored = readBytes(drive('C') / "A");
        ASSERT_TRUE(stored == versions[0] || stored == versions[1]) << stored.size() << " bytes";
    }
}

TEST_F(Files, CriticalErrorsGoToTheHookWhichMayFailThem) {
    std::vector<std::tuple<DosError, int, char>> raised;
    // Answers each error with fail, so the call returns the error to its caller.
    setCriticalErrorHook([&](const CriticalError& error) {
        raised.emplace_back(error.extendedError, error.deviceError, error.drive);
        return DosAction::fail;
    });
    support::makeUnreadableFile(drive('H') / "BAD");

    // A missing file is an ordinary result and doesn't reach the hook, so four calls raise three
    // errors. The plain name X goes to drive D, the current one.
    EXPECT_EQ(readFile("C:\\MISSING", FileMode::text).error, DosError::fileNotFound);
    EXPECT_EQ(readFile("A:\\X", FileMode::text).error, DosError::driveNotReady);
    EXPECT_EQ(replaceFile("X", "x", FileMode::text), DosError::writeProtected);
    EXPECT_EQ(readFile("H:\\BAD", FileMode::text).error, DosError::readFault);
    EXPECT_THAT(raised, ElementsAre(std::tuple(DosError::driveNotReady, 2, 'A'),
                                    std::tuple(DosError::writeProtected, 0, 'D'),
                                    std::tuple(DosError::readFault, 11, 'H')));
}

TEST_F(Files, RetrySucceedsOnceTheDiskIsIn) {
    int questions = 0;
    setCriticalErrorHook([&](const CriticalError&) {
        // The disk arrives during the third question, so two retries fail and the one after that
        // question finds the file.
        if (++questions == 3) {
            writeBytes(drive('A') / "X", "found");
        }
        return DosAction::retry;
    });
    EXPECT_EQ(readFile("A:\\X", FileMode::text).bytes, "found");
    EXPECT_EQ(questions, 3);
}

}  // namespace
}  // namespace platform
