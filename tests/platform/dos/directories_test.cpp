/*
 * Uses host folders as DOS drives and checks how DOS paths, search patterns and short names map to
 * what lies in them. Files are created from the host's side, with any case and length, and then
 * looked up through the DOS calls. The last two tests cover the aliases of names that DOS can't
 * spell, which must be unique and stay with their file.
 */
#include "platform/dos/directories.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/dos/files.h"
#include "support/machine_test.h"

namespace platform {
namespace {

using support::writeBytes;
using testing::ElementsAre;
using testing::IsEmpty;

class Directories : public support::MachineTest {
protected:
    Directories() : MachineTest("game") {}

    // The set puts the names in order, so results don't depend on the order of the search. It also
    // merges duplicates, so its size counts distinct names.
    static std::set<std::string> namesFound(std::string_view pattern, Search search = Search::files) {
        std::set<std::string> names;
        for (const FoundEntry& entry : findFiles(pattern, search)) {
            names.insert(entry.name);
        }
        return names;
    }
};

TEST_F(Directories, EachDriveHasACurrentDirectoryOfItsOwn) {
    EXPECT_EQ(programPath(), "D:\\GAME.EXE");
    EXPECT_EQ(fullPath("x"), "D:\\X");

    // The path has no backslash after the colon, so it starts from the current directory of C,
    // still the root. The second attempt fails because the directory exists, and drive D accepts
    // no new one.
    EXPECT_TRUE(makeDirectory("c:quarnell"));
    EXPECT_FALSE(makeDirectory("C:\\QUARNELL"));
    EXPECT_FALSE(makeDirectory("D:\\NEW"));
    EXPECT_TRUE(changeDirectory("C:QUARNELL"));
    EXPECT_FALSE(changeDirectory("C:MISSING"));
    // Changing the directory of C doesn't make C the current drive, and the failed change before
    // this leaves C in QUARNELL.
    EXPECT_EQ(currentDrive(), 'D');
    EXPECT_EQ(currentDirectory('c'), "C:\\QUARNELL");

    EXPECT_TRUE(setCurrentDrive('c'));
    EXPECT_FALSE(setCurrentDrive('Q'));
    // Both kinds of slash count, "." and ".." are worked out and the last backslash goes, although
    // no directory A exists. Going up too often stops at the root.
    EXPECT_EQ(fullPath("a/./b\\..\\"), "C:\\QUARNELL\\A");
    EXPECT_EQ(fullPath("..\\..\\.."), "C:\\");
    EXPECT_EQ(fullPath("Q:\\"), std::nullopt);

    // Drive A is known but has no current directory, unlike Q, which isn't there at all.
    EXPECT_TRUE(isDriveMapped('A'));
    EXPECT_EQ(currentDirectory('A'), std::nullopt);
}

TEST_F(Directories, PatternsFindWhatDosWouldFind) {
    for (const char* name :
         {"sub/a.stt", "sub/AB.STT", "sub/b.txt", "sub/plain", "sub/.hidden", "sub/dir.stt/x"}) {
        // The last name also creates a directory called dir.stt, which matches *.stt but must not
        // turn up among files.
        writeBytes(drive('H') / name, "");
    }
    EXPECT_THAT(namesFound("H:\\SUB\\*.stt"), ElementsAre("A.STT", "AB.STT"));
    EXPECT_THAT(namesFound("H:\\SUB\\?.*"), ElementsAre("A.STT", "B.TXT"));
    // The pattern *.* also takes names without an extension, such as PLAIN. A name that begins
    // with a dot on the host stays unseen, and a root directory has no "." or "..".
    EXPECT_THAT(namesFound("H:\\SUB\\*.*", Search::filesAndDirectories),
                ElementsAre(".", "..", "A.STT", "AB.STT", "B.TXT", "DIR.STT", "PLAIN"));
    EXPECT_THAT(namesFound("H:\\*.*", Search::filesAndDirectories), ElementsAre("SUB"));
    EXPECT_THAT(namesFound("H:\\SUB"), IsEmpty());
    // A device name is found in a directory that exists, but PLAIN is a file, so nothing can be
    // below it.
    EXPECT_THAT(namesFound("C:\\NUL"), ElementsAre("NUL"));
    EXPECT_THAT(namesFound("H:\\SUB\\PLAIN\\NUL"), IsEmpty());
}

TEST_F(Directories, LongAndOddNamesOpenThroughUniqueAliases) {
    // Documents gets number 2 because another file is really called docume~1. Of two names that
    // differ only in case, the one already in capitals keeps its form. The letter é becomes a
    // single underscore although it takes two bytes, and con needs an alias because CON is a
    // device.
    const std::vector<std::pair<std::string, std::string>> aliases{
        {"Documents", "DOCUME~2"}, {"docume~1", "DOCUME~1"},   {"my story.v2.stt", "MYSTOR~1.STT"},
        {"TALE.STT", "TALE.STT"},  {"tale.stt", "TALE~1.STT"}, {"café.html", "CAF_~1.HTM"},
        {"con.stt", "CON~1.STT"},  {"a\\b", "A_B~1"},
    };
    for (const auto& [hostName, alias] : aliases) {
        // Each file contains its own host name, so reading through an alias shows which file was
        // opened.
        writeBytes(drive('H') / hostName, hostName);
    }
    for (const auto& [hostName, alias] : aliases) {
        EXPECT_EQ(readFile("H:\\" + alias, FileMode::binary).bytes, hostName);
    }
    EXPECT_EQ(readFile("H:\\documents", FileMode::binary).bytes, "Documents");
    EXPECT_THAT(namesFound("H:\\my story.v2.stt"), ElementsAre("MYSTOR~1.STT"));

    for (int number = 0; number < 120; ++number) {
        writeBytes(drive('C') / ("chapter number " + std::to_string(number)), "");
    }
    // The set holds 120 names, so no two files share an alias. For three-digit numbers the stem
    // shrinks to four letters to stay within eight characters.
    EXPECT_EQ(namesFound("C:\\*.*").size(), 120U);
    EXPECT_TRUE(canOpenFile("C:\\CHAP~120"));
}

TEST_F(Directories, AFileThatAppearsCannotTakeOverAnAlias) {
    writeBytes(drive('H') / "my story two.stt", "two");
    // This search hands out the alias. The file added next comes first in the alphabet and would
    // claim number 1 if aliases were worked out afresh, and the save would then overwrite the
    // wrong file.
    EXPECT_THAT(namesFound("H:\\*.STT"), ElementsAre("MYSTOR~1.STT"));
    writeBytes(drive('H') / "my story one.stt", "one");

    EXPECT_EQ(replaceFile("H:\\MYSTOR~1.STT", "saved", FileMode::text), DosError::none);
    EXPECT_EQ(support::readBytes(drive('H') / "my story two.stt"), "saved");
    EXPECT_EQ(support::readBytes(drive('H') / "my story one.stt"), "one");
}

}  // namespace
}  // namespace platform
