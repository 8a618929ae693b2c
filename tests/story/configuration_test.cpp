/*
 * Checks the three-line file in which the story program keeps its directories for new, opened and
 * saved stories. read calls initPaths as a start from drive D would, and that call reads the file
 * or creates it. A line is known only by its place, so one that is read in pieces would shift
 * those behind it.
 */
#include "story/model/configuration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/directories.h"
#include "support/machine_test.h"

namespace story {
namespace {

const std::string defaultDir = "C:\\QUARNELL\\MABRELLE";

class ConfigurationFile : public support::MachineTest {
protected:
    std::filesystem::path file() const { return drive('C') / "QUARNELL/MABRELLE/MABRELLE.CFG"; }

    static Configuration read() {
        Configuration configuration;
        configuration.initPaths("D:\\MABRELLE.EXE");
        return configuration;
    }
};

TEST_F(ConfigurationFile, FirstRunCreatesItWithTheDefaults) {
    EXPECT_TRUE(read().isFirstRun());
    EXPECT_EQ(support::readBytes(file()), "D:\r\n" + defaultDir + "\r\n" + defaultDir + "\r\n");
    // initPaths has also made the program's own directory the current one.
    EXPECT_EQ(platform::fullPath("."), "D:\\");
    // The first read left a file behind, and its presence ends the first run.
    EXPECT_FALSE(read().isFirstRun());
}

TEST_F(ConfigurationFile, LinesAreReadWholeAndMissingOnesTakeTheDefault) {
    struct Case {
        std::string contents;
        std::string openDir;
        std::string saveDir;
    };
    // All 300 letters must count as one line, or H:\B would no longer be the second. The last line
    // of that case has no line end and counts all the same.
    const std::string longLine(300, 'L');
    for (const Case& each :
         {Case{"", defaultDir, defaultDir}, Case{"H:\\A\r\nH:\\B\r\n", "H:\\B", defaultDir},
          Case{longLine + "\nH:\\B\nH:\\LAST", "H:\\B", "H:\\LAST"}}) {
        support::writeBytes(file(), each.contents);
        const Configuration configuration = read();
        // Not taken from the file: H:\A and the long line both give way to the drive that the
        // program started from.
        EXPECT_EQ(configuration.newStoryDir, "D:");
        EXPECT_EQ(configuration.openStoryDir, each.openDir);
        EXPECT_EQ(configuration.saveStoryDir, each.saveDir);
    }
}

TEST_F(ConfigurationFile, FullDiskLeavesTheOldFileWhole) {
    Configuration configuration = read();
    configuration.openStoryDir = "H:\\STORIES\\";
    configuration.saveStoryDir = "H:\\";
    configuration.writeConfig();
    {
        const support::FullDisk full(4);
        configuration.setDefaultDirs();
        configuration.writeConfig();
    }
    // Trailing backslashes are cut, even that of a root, and the defaults that did not fit on the
    // disk leave no trace.
    EXPECT_EQ(support::readBytes(file()), "D:\r\nH:\\STORIES\r\nH:\r\n");
}

}  // namespace
}  // namespace story
