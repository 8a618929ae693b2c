/*
 * Checks which typed file names and directories are accepted and how long paths are shortened.
 */
#include "story/model/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace story {
namespace {

TEST(FileNames, TypedFileNamesAreChecked) {
    struct Case {
        std::string name;
        bool toOpen;
        bool toSave;
    };
    // Each case is a copy because the check cuts blanks off the end of the name it is given,
    // turning "a.stt  " into "a.stt".
    for (Case each : {Case{"story", true, true}, Case{"it's-#1_", true, true}, Case{"story.stt", true, false},
                      Case{"a.stt  ", true, false}, Case{"a.text", false, false}, Case{"a.b.c", false, false},
                      Case{"my story", false, false}, Case{" a", false, false}, Case{"..\\a", false, false},
                      Case{"*", false, false}, Case{"caf\x82", false, false}}) {
        EXPECT_EQ(isValidFileName(each.name, Extensions::shown), each.toOpen) << each.name;
        // With extensions hidden a typed one is refused, even the .stt that is accepted above.
        EXPECT_EQ(isValidFileName(each.name, Extensions::hidden), each.toSave) << each.name;
        EXPECT_FALSE(each.name.ends_with(' '));
    }
}

TEST(FileNames, TypedDirectoriesAreChecked) {
    // A blank at the end is accepted, and so are a bare drive, a bare root and the tilde of a
    // short name.
    for (std::string path : {"c:\\my-own\\..\\a.b ", "H:", "\\", "docume~1"}) {
        EXPECT_TRUE(isValidDirName(path)) << path;
    }
    // The apostrophe is refused here although file names may have it. A drive is a single letter,
    // and a colon is allowed only behind it.
    for (std::string path : {":", "CD:\\", "C:\\A:", "C:\\MY OWN", "C:\\IT'S", "C:/A"}) {
        EXPECT_FALSE(isValidDirName(path)) << path;
    }
}

TEST(FileNames, PathsOfMoreThan33CharactersAreShortened) {
    // 3 + 3 * 9 + 3 = 33 characters, which just fits. One more D makes 34, and the directories
    // between the root and the last one turn into three dots.
    EXPECT_EQ(shortenPath("C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DD\\"),
              "C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DD\\");
    EXPECT_EQ(shortenPath("C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDD\\"), "C:\\...\\DDD\\");
}

}  // namespace
}  // namespace story
